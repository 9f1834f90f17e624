// End to end, in a real headless Chromium driven through the DevTools
// protocol with real input events, its pixels read back from the page's
// canvas: the page's button and keys: the click, the pan, the strip's
// button.
//   SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test page_keys_test.js
'use strict';

const {test} = require('node:test');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {until} = require('./devtools.js');
const {
  assert, startSession, Black, Red, White, centreOf, drawn, openDrawnMap, openFolder, openPage, press, session,
} = require('./page_session.js');

startSession();

for (const [way, act] of [
  ['a click', async (page) => { const c = await page.buttonCentre(); await page.click(c.x, c.y); }],
  ['Space', (page) => page.key(' ', {code: 'Space', keyCode: 32})],
  ['Enter', (page) => page.key('Enter', {code: 'Enter', keyCode: 13, text: '\r'})],
]) {
  test(`keys before it do nothing; ${way} draws the map exactly, once`, async () => {
    const page = await openPage();
    await openFolder(page, path.join(session.work, 'map'));
    await page.shown();
    for (const letter of 'aadw') await press(page, letter);
    await act(page);
    await drawn(page, 250, 680);
    assert.equal(await page.at(210, 670), White, 'the polygon is white');
    assert.deepEqual(await page.row(199, 670, 3), ['EFEFEF', Black, White], 'its outline one pixel at column 200');
    assert.equal(await page.buttonCentre(), null, 'the button is hidden');
    assert.notEqual(await page.evaluate("document.activeElement.className"), 'form-button');
  });
}

test('a, d, w and s pan by 10 pixels; other keys do nothing', async () => {
  const page = await openPage();
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key('Enter', {code: 'Enter', keyCode: 13, text: '\r'});
  await drawn(page, 250, 680);
  await press(page, 'a');
  await drawn(page, 240, 680);
  assert.notEqual(await page.at(249, 679), Red, 'the old place is cleared');
  await press(page, 'd');
  await press(page, 'd');
  await drawn(page, 260, 680);
  await press(page, 'w');
  await drawn(page, 260, 670);
  await press(page, 's');
  await press(page, 's');
  await drawn(page, 260, 690);
  // A, Ctrl+A, Alt+A, x and Left move nothing: once the w after them has moved the map, they have been handled.
  await page.key('A', {code: 'KeyA', keyCode: 65, modifiers: 8});
  await page.key('a', {code: 'KeyA', keyCode: 65, modifiers: 2});
  await page.key('a', {code: 'KeyA', keyCode: 65, modifiers: 1});
  await press(page, 'x');
  await page.key('ArrowLeft', {code: 'ArrowLeft', keyCode: 37, text: ''});
  await press(page, 'w');
  await drawn(page, 260, 680);
});

// A map of 23 outlines of 100 000 vertices each (bench/make_bench_map.py):
// region 1's marker (450, 550) shows at (200, 300) after the click. The
// frames in between are the page's to skip; where the map ends up is not.
test('on a detailed map, 20 presses of d sent at once move it exactly 200 pixels, an a after them 190', async () => {
  const detailed = path.join(session.work, 'detailed');
  if (!fs.existsSync(detailed))
    execFileSync('python3', [path.join(__dirname, '../../bench/make_bench_map.py'), 'noisy', detailed]);
  const page = await openPage();
  await openFolder(page, detailed);
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 200, 300);
  await Promise.all(Array.from({length: 20}, () => press(page, 'd')));
  await drawn(page, 400, 300);
  await press(page, 'a');
  await drawn(page, 390, 300);
});

test('a press on "Open a folder…" released over the map, and a chooser cancelled, leave the keys working', async () => {
  const page = await openDrawnMap();
  const label = await centreOf(page, '.open-folder');
  await page.send('Input.dispatchMouseEvent', {type: 'mousePressed', x: label.x, y: label.y, button: 'left', clickCount: 1});
  await page.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x: 600, y: 400, button: 'left'});
  await page.send('Input.dispatchMouseEvent', {type: 'mouseReleased', x: 600, y: 400, button: 'left', clickCount: 1});
  await press(page, 'd');
  await drawn(page, 260, 680);
  // The chooser's input took the focus and its chooser was cancelled.
  await page.evaluate("document.getElementById('folder').focus(); document.getElementById('folder').dispatchEvent(new Event('cancel'))");
  await press(page, 'd');
  await drawn(page, 270, 680);
  // A click on the map after the focus went to nothing.
  await page.evaluate('document.activeElement.blur()');
  await page.click(600, 400);
  await press(page, 'd');
  await drawn(page, 280, 680);
  // A key that comes while the focus is on nothing, before it is back.
  await page.evaluate(`document.activeElement.blur();
    document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'd', bubbles: true, cancelable: true}))`);
  await drawn(page, 290, 680);
});

test('"Open a folder…" is reached with Tab and used with Enter; the button shows its focus', async () => {
  const page = await openPage();
  await page.shown();
  assert.equal(await page.evaluate("getComputedStyle(document.activeElement).outlineStyle"), 'dotted', "the button's focus");
  await page.send('Page.setInterceptFileChooserDialog', {enabled: true});
  let chooser = null;
  page.browser.listeners.push((message) => {
    if (message.sessionId === page.sessionId && message.method === 'Page.fileChooserOpened') chooser = message.params;
  });
  await page.key('Tab', {code: 'Tab', keyCode: 9, text: ''});
  await until(() => page.evaluate("document.activeElement.id === 'folder'"), 'the focus on the chooser');
  assert.notEqual(await page.evaluate("getComputedStyle(document.querySelector('.open-folder')).outlineStyle"), 'none');
  await page.key('Enter', {code: 'Enter', keyCode: 13, text: '\r'});
  await until(() => chooser, 'the chooser to open');
});

test('the focused map shows its focus on the strip, outside its pixels', async () => {
  const focusShown = `(() => ({map: document.querySelector('.form-scroller').matches(':focus-visible'),
    strip: getComputedStyle(document.querySelector('.page-strip')).boxShadow !== 'none'}))()`;
  const page = await openPage();
  await page.shown();
  assert.deepEqual(await page.evaluate(focusShown), {map: false, strip: false}, 'the button has the focus');
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  assert.deepEqual(await page.evaluate(focusShown), {map: true, strip: true});
  const top = await page.evaluate("document.querySelector('.page-strip').getBoundingClientRect().top");
  const bottom = await page.evaluate("document.querySelector('.form-window').getBoundingClientRect().bottom");
  assert.ok(top >= bottom, `the strip (from ${top}) is below the map (to ${bottom})`);
});
