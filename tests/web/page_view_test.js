// End to end, in a real headless Chromium driven through the DevTools
// protocol with real input events, its pixels read back from the page's
// canvas: the page's view: device pixel ratios, sizes, touch, the strip, the
// caption, the languages.
//   SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test page_view_test.js
'use strict';

const {test} = require('node:test');
const path = require('node:path');
const {decodePng} = require('./png.js');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const {until} = require('./devtools.js');
const {
  assert, startSession, Black, Red, White, accessibleNodes, centreOf, drawn, fontHeight, openDrawnMap, openFolder, openPage, press, report, session,
} = require('./page_session.js');

startSession();

test('at a device pixel ratio of 2 markers stand at their device pixel, the disc grows, outlines stay one pixel', async () => {
  const page = await openPage({scale: 2});
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  const h = await fontHeight(page, 22);
  assert.ok(h > 13, `the font's height ${h}`);
  await drawn(page, 250, 680, Math.floor(h / 2));
  assert.deepEqual(await page.row(199, 670, 3), ['EFEFEF', Black, White]);
  await press(page, 'a');
  await drawn(page, 240, 680, Math.floor(h / 2));
});

test('the map survives resizing and zooming the page', async () => {
  const page = await openDrawnMap();
  await page.send('Emulation.setDeviceMetricsOverride', {width: 800, height: 600, deviceScaleFactor: 1, mobile: false});
  await until(() => page.evaluate('innerWidth === 800'), 'the smaller viewport');
  await page.send('Emulation.setDeviceMetricsOverride', {width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false});
  await until(() => page.evaluate('innerWidth === 1920'), 'the viewport again');
  await drawn(page, 250, 680);
  // Zoomed to 150 %, the same screen shows fewer, larger CSS pixels.
  await page.send('Emulation.setDeviceMetricsOverride', {width: 1280, height: 720, deviceScaleFactor: 1.5, mobile: false});
  await until(() => page.evaluate('devicePixelRatio === 1.5 && innerWidth === 1280'), 'the zoom');
  await drawn(page, 250, 680);
  await press(page, 'a');
  await drawn(page, 240, 680, Math.floor((await fontHeight(page, 17)) / 2)); // the font follows: 11 x 1.5, rounded
});

test('in a viewport smaller than the form, the view scrolls to show the button', async () => {
  const page = await openPage({width: 800, height: 600});
  await page.shown();
  const shown = await page.evaluate(`(() => {
    const box = document.querySelector('.form-button').getBoundingClientRect();
    const scroller = document.querySelector('.form-scroller');
    return {inView: box.top >= 0 && box.bottom <= scroller.clientHeight, scrolled: scroller.scrollTop > 0,
            barShows: scroller.scrollHeight > scroller.clientHeight};
  })()`);
  assert.deepEqual(shown, {inView: true, scrolled: true, barShows: true});
});

async function discColumn(page, y) {
  const row = await page.row(0, y, await page.evaluate("document.querySelector('.form-surface').width"));
  const first = row.indexOf(Red);
  return first < 0 ? null : (first + row.lastIndexOf(Red)) / 2;
}

test('on a phone the strip has keys to touch: a tap on d does nothing before the click, four after it move the map 40 device pixels, and one held repeats', async () => {
  const page = await openPage({width: 390, height: 844, scale: 3, touch: true});
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  const keys = await page.evaluate(`[...document.querySelectorAll('.pan-key')].map((key) => {
    const box = key.getBoundingClientRect();
    return {key: key.dataset.key, big: box.width >= 44 && box.height >= 44, tabbable: key.tabIndex === 0 && !key.disabled};
  })`);
  assert.deepEqual(keys, ['a', 'd', 'w', 's'].map((key) => ({key, big: true, tabbable: true})));
  const labels = (await accessibleNodes(page)).filter((node) => node.role === 'button' && /: the map moves/.test(node.name));
  assert.deepEqual(labels.map((node) => node.name[0]), ['a', 'd', 'w', 's']);
  const tapKey = async (key, options) => {
    const centre = await centreOf(page, `.pan-key[data-key=${key}]`);
    await page.tap(centre.x, centre.y, options);
  };
  await tapKey('d');
  const button = await page.buttonCentre();
  await page.tap(button.x, button.y);
  const r = Math.floor((await fontHeight(page, 33)) / 2);
  await drawn(page, 250, 680, r); // where it stands unmoved: the tap before the click did nothing
  for (let i = 0; i < 4; ++i) await tapKey('d');
  await drawn(page, 290, 680, r);
  assert.notEqual(await page.evaluate("document.activeElement.className"), 'pan-key', 'the keys take no focus');
  // Held, a repeats until it is let go; then the map stays where it is.
  await tapKey('a', {hold: true});
  await until(async () => (await discColumn(page, 680)) <= 290 - 1 - 30, 'three repeats', 15000);
  await page.lift();
  // Keys typed before the lift are drawn at the next frame: read after it.
  await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
  const x = await discColumn(page, 680);
  await press(page, 'w');
  await until(async () => (await discColumn(page, 675 - r)) === x, `the map at column ${x}, 10 pixels up, and not further left`);
});

test('on a small touch screen the client area scrolls by touch, as by its scroll bars', async () => {
  const page = await openPage({width: 320, height: 480, scale: 2, touch: true});
  await page.shown();
  const scrolled = () => page.evaluate("(() => { const s = document.querySelector('.form-scroller'); return [s.scrollLeft, s.scrollTop]; })()");
  const [left, top] = await scrolled();
  assert.ok((await page.evaluate("document.querySelector('.form-scroller').scrollWidth")) > 320, 'the form is wider than the screen');
  await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 250, y: 150}]});
  for (let x = 240; x >= 100; x -= 10) await page.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x, y: 150}]});
  await page.lift();
  await until(async () => (await scrolled())[0] > left, 'the view to scroll right');
  assert.equal((await scrolled())[1], top);
});

// The page's memory can grow to 2 GiB; a list of points may take half of
// what is left to grow by when it is made, less 64 MiB for the surfaces.
// What is left is seen while raion2.krd's first read waits, just before
// its list is made: the program is the same at every start, so the same
// at each of them.
test('"Open a folder…" stands in a strip of its own, below the client area, and covers nothing of the form', async () => {
  for (const [width, height] of [[800, 460], [640, 400], [1920, 1080]]) {
    const page = await openPage({width, height});
    await page.shown();
    const layout = await page.evaluate(`(() => {
      const scroller = document.querySelector('.form-scroller');
      const client = scroller.getBoundingClientRect();
      const strip = document.querySelector('.open-folder').getBoundingClientRect();
      const button = document.querySelector('.form-button').getBoundingClientRect();
      const y = button.y + button.height / 2;
      let covered = 0;
      for (let x = Math.max(0, Math.ceil(button.left)); x < Math.min(client.left + scroller.clientWidth, button.right); ++x)
        if (document.elementFromPoint(x, y) !== document.querySelector('.form-button')) ++covered;
      return {stripBelow: strip.top >= client.bottom, covered};
    })()`);
    assert.deepEqual(layout, {stripBelow: true, covered: 0}, `${width} x ${height}`);
    await page.send('Page.close');
  }
});

// The Linux program shows the button's 24-pixel caption in its 25-pixel
// button on rows 3 to 23, the main body of its letters on rows 7 to 20
// (MainWindow.ButtonCaptionShowsTheRowsItShowsOnEverySystem): the page
// shows the same rows.
test('the button shows its caption on the rows the Linux program shows it on', async () => {
  const page = await openPage();
  await page.shown();
  await page.evaluate('document.activeElement.blur()'); // no focus rectangle over the caption
  const box = await page.evaluate(`(() => { const b = document.querySelector('.form-button').getBoundingClientRect();
    return {x: b.left, y: b.top, width: b.width, height: b.height}; })()`);
  const {data} = await page.send('Page.captureScreenshot', {format: 'png', clip: {...box, scale: 1}});
  const {width, height, pixels} = decodePng(Buffer.from(data, 'base64'));
  const counts = [];
  for (let y = 0; y < height; ++y) {
    let teal = 0;
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      if (pixels[i + 1] > pixels[i] + 30 && pixels[i + 2] > pixels[i] + 30) ++teal;
    }
    counts.push(teal);
  }
  const inked = counts.flatMap((count, y) => (count > 0 ? [y] : []));
  const body = counts.flatMap((count, y) => (count > 150 ? [y] : []));
  assert.deepEqual([inked[0], inked.at(-1)], [3, 23], `teal pixels by row: ${counts.join(' ')}`);
  assert.deepEqual([body[0], body.at(-1)], [7, 20], `teal pixels by row: ${counts.join(' ')}`);
});

test("each text is marked with its language; the reports have the program's title, icon and room", async () => {
  const page = await openPage();
  await openFolder(page, path.join(session.work, 'missing'));
  await report(page);
  const looks = await page.evaluate(`(() => {
    const dialog = document.querySelector('dialog.error-box[open]');
    const body = dialog.querySelector('.error-box-body');
    return {page: document.documentElement.lang, form: document.querySelector('.form-window').closest('[lang]').lang,
            report: dialog.closest('[lang]').lang, strip: document.querySelector('.open-folder').closest('[lang]').lang,
            icon: dialog.querySelector('img').getAttribute('src'), padded: parseFloat(getComputedStyle(body).paddingLeft) > 0,
            okFocused: document.activeElement === dialog.querySelector('button') &&
                       getComputedStyle(dialog.querySelector('button')).outlineStyle === 'dotted'};
  })()`);
  assert.deepEqual(looks, {page: 'en', form: 'ru', report: 'en', strip: 'en', icon: 'stop.svg', padded: true, okFocused: true});
});

// WCAG's contrast of two colours given as 'RRGGBB'.
function contrastOf(a, b) {
  const luminance = (hex) => [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
    .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
    .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}

test('under a dark colour scheme the map takes the classic light colours, and its captions read at 4.5 : 1', async () => {
  const page = await openPage();
  await page.shown();
  // The program starts anew on the picked folder, under the dark scheme.
  await page.evaluate("document.documentElement.style.colorScheme = 'dark'");
  assert.equal(await page.evaluate("getComputedStyle(document.documentElement).colorScheme"), 'dark');
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  assert.equal(await page.at(10, 10), 'F0F0F0', "the form's background");
  let darkest = White;
  for (let y = 667; y < 680; ++y)
    for (const pixel of await page.row(253, y, 47)) if (contrastOf(pixel, White) > contrastOf(darkest, White)) darkest = pixel;
  assert.ok(contrastOf(darkest, White) >= 4.5, `region 1's caption at its darkest: ${darkest}`);
  assert.ok(contrastOf(darkest, 'F0F0F0') >= 4.5);
});

// The first printed page, at 30 dots an inch: the map (its red markers,
// its white polygons), not a black page.
function firstPrintedPage(pdf) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-print-'));
  try {
    fs.writeFileSync(path.join(folder, 'map.pdf'), pdf);
    execFileSync('pdftoppm', ['-r', '30', '-f', '1', '-l', '1', '-png', '-singlefile', path.join(folder, 'map.pdf'),
                              path.join(folder, 'page')]);
    return decodePng(fs.readFileSync(path.join(folder, 'page.png')));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

test('a print gives the map and leaves the screen as it was', async () => {
  const page = await openDrawnMap();
  const size = () => page.evaluate(`(() => { const c = document.querySelector('.form-surface');
    return [c.width, c.height, c.style.width, c.style.height, innerWidth, innerHeight]; })()`);
  const before = await size();
  const {data} = await page.send('Page.printToPDF', {});
  const {width, height, pixels} = firstPrintedPage(Buffer.from(data, 'base64'));
  let black = 0, red = 0, white = 0;
  for (let i = 0; i < width * height * 4; i += 4) {
    const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
    if (r < 40 && g < 40 && b < 40) ++black;
    if (r > 180 && g < 90 && b < 90) ++red;
    if (r > 245 && g > 245 && b > 245) ++white;
  }
  assert.ok(black < width * height / 20, `${black} of ${width * height} printed pixels black`);
  assert.ok(red > 0 && white > width * height / 4, `the map printed: ${red} red, ${white} white pixels`);
  assert.deepEqual(await size(), before, 'the canvas and the screen are as before');
  await press(page, 'a');
  await drawn(page, 240, 680);
  assert.deepEqual(await size(), before, 'and after a pan');
});

