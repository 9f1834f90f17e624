// End to end, in a real headless Chromium driven through the DevTools
// protocol with real input events, its pixels read back from the page's
// canvas: the page as a screen reader is given it.
//   SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test page_access_test.js
'use strict';

const {test} = require('node:test');
const fs = require('node:fs');
const path = require('node:path');
const {until} = require('./devtools.js');
const {
  assert, startSession, accessibleNodes, openFolder, openPage, press, report, sampleMapDir, session,
} = require('./page_session.js');

startSession();

const focusedNode = async (page) => (await accessibleNodes(page)).find((node) => node.focused && node.role !== 'RootWebArea');

// A caption's bytes, as the map reads them: UTF-8 where they are, else Windows-1251.
function decodedCaption(bytes) {
  try {
    return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
  } catch {
    return new TextDecoder('windows-1251').decode(bytes);
  }
}

test('a screen reader is given the focused button, then the focused map, what moves it and its captions', async () => {
  const page = await openPage();
  await page.shown();
  const before = await accessibleNodes(page);
  assert.deepEqual(await focusedNode(page), {role: 'button', name: 'Нарисовать карту Мордовии', description: '', focused: true});
  assert.ok(before.some((node) => node.role === 'button' && node.name === 'Open a folder…'));
  assert.ok(!before.some((node) => node.role === 'StaticText' && node.name === 'Ардатовский'), 'no caption before the click');
  await page.key(' ', {code: 'Space', keyCode: 32});
  const captions = Array.from({length: 23}, (_, i) => {
    const lines = fs.readFileSync(path.join(sampleMapDir, `raion${i + 1}.krd`)).toString('latin1').split('\r\n');
    return decodedCaption(Buffer.from(lines[1], 'latin1'));
  });
  const shownCaptions = async () => {
    const nodes = await accessibleNodes(page);
    const list = nodes.findIndex((node) => node.role === 'list' && node.name === 'Подписи на карте');
    return list >= 0 && nodes.slice(list).filter((node) => node.role === 'StaticText').map((node) => node.name);
  };
  await until(async () => (await shownCaptions())?.length === 23, 'the captions');
  assert.deepEqual(await shownCaptions(), captions);
  const map = await focusedNode(page);
  assert.deepEqual({role: map.role, name: map.name}, {role: 'application', name: 'Карта Мордовии'});
  assert.match(map.description, /a, d, w и s/);
  await press(page, 'a');
  assert.deepEqual(await shownCaptions(), captions, 'a pan keeps them');
});

test('a screen reader is told a report as an alert with its message', async () => {
  const page = await openPage();
  await openFolder(page, path.join(session.work, 'missing'));
  await report(page);
  const alert = (await accessibleNodes(page)).find((node) => node.role === 'alertdialog');
  assert.deepEqual(alert && {name: alert.name, description: alert.description},
                   {name: 'mordovia-map', description: 'File not found.'});
  assert.deepEqual(await focusedNode(page), {role: 'button', name: 'OK', description: '', focused: true});
});

// The red run of the disc on row y, in device pixels: its middle column.
