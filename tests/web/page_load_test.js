// End to end, in a real headless Chromium driven through the DevTools
// protocol with real input events, its pixels read back from the page's
// canvas: the page's load of a picked folder: missing, unreadable, huge and
// large region files.
//   SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test page_load_test.js
'use strict';

const {test} = require('node:test');
const fs = require('node:fs');
const path = require('node:path');
const {until} = require('./devtools.js');
const {
  assert, startSession, Red, closeReport, drawn, exactDiscAt, longWorkMs, makeFixture, openFolder, openPage, press, report, session,
} = require('./page_session.js');

startSession();

// The fixture map in a folder of its own, with region 2 claiming `count` points.
function folderWithManyPoints(name, count) {
  const folder = path.join(session.work, name);
  makeFixture(folder);
  fs.writeFileSync(path.join(folder, 'raion2.krd'), `Many\r\nMany\r\n340 300\r\n${count}\r\n`);
  return folder;
}

test('a folder without raion7.krd reports "File not found." before the form, then draws districts 1 to 6', async () => {
  const page = await openPage();
  await openFolder(page, path.join(session.work, 'missing'));
  const report = await until(() => page.evaluate(`(() => {
    const dialog = document.querySelector('dialog.error-box[open]');
    if (!dialog) return null;
    return {title: dialog.querySelector('.error-box-title').textContent, text: dialog.querySelector('p').textContent,
            icon: dialog.querySelector('img').getAttribute('src'),
            buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
            formShown: !!document.querySelector('.form-window.shown')};
  })()`), 'the error report');
  assert.deepEqual(report, {title: 'mordovia-map', text: 'File not found.', icon: 'stop.svg', buttons: ['OK'], formShown: false});
  const ok = await page.evaluate(`(() => { const b = document.querySelector('dialog[open] button').getBoundingClientRect();
    return {x: b.x + b.width / 2, y: b.y + b.height / 2}; })()`);
  await page.click(ok.x, ok.y);
  await page.shown();
  const centre = await until(() => page.buttonCentre(), 'the button');
  await page.click(centre.x, centre.y);
  await drawn(page, 250, 680);
  for (let k = 2; k <= 6; ++k) assert.equal(await page.at(300 + 40 * k - 251, 49), Red, `district ${k}`);
  for (let k = 7; k <= 23; ++k) assert.notEqual(await page.at(300 + 40 * k - 251, 49), Red, `district ${k}`);
});

test('folders picked one after another start the program each time, and nothing is logged as an error', async () => {
  const page = await openPage();
  for (let pick = 0; pick < 3; ++pick) await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  assert.deepEqual(page.exceptions, []);
  assert.deepEqual(page.consoleMessages, []);
});

// loader asks for, junk: the file is `size` bytes, most of it never read.
function makeJunkTailedFixture(folder, size) {
  makeFixture(folder);
  for (let k = 1; k <= 23; ++k) {
    const file = path.join(folder, `raion${k}.krd`);
    if (k > 1) fs.appendFileSync(file, '0 0\r\n0 0\r\n0\r\n'); // the lines their count of 0 still asks for
    fs.appendFileSync(file, 'junk \x01\x02 not a number\r\n');
    fs.truncateSync(file, size); // a sparse file: the rest reads as NUL bytes
  }
}

// The folder loads with no report, and the click draws district 1.
async function drawsWithNoReport(folder) {
  const page = await openPage();
  await openFolder(page, folder);
  await page.shown();
  assert.equal(await page.evaluate("!!document.querySelector('dialog.error-box[open]')"), false);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  return page;
}

test('region files are read only as far as the loader asks: 23 files of 300 MB open at once', async () => {
  const folder = path.join(session.work, 'junk-tailed');
  makeJunkTailedFixture(folder, 300 * 1024 * 1024);
  await drawsWithNoReport(folder);
});

// A read past the reader's block takes more at a time, up to 16 MiB: the
// file is the same whatever the size of the reads.
test('a region file whose first line is 40 MB long loads whole, and the map draws', async () => {
  const folder = path.join(session.work, 'long-line');
  makeFixture(folder);
  const file = path.join(folder, 'raion1.krd');
  const rest = fs.readFileSync(file).subarray('First'.length);
  fs.writeFileSync(file, '');
  fs.truncateSync(file, 40 * 1000 * 1000 + 7); // a sparse line of NUL bytes, at no block's edge
  fs.appendFileSync(file, rest);
  const page = await drawsWithNoReport(folder);
  assert.equal(await page.at(300 + 40 * 23 - 251, 49), Red, 'the files after it are read too');
});

// The picked files' reads wait until the test lets them go.
const holdReads = 'const read = Blob.prototype.arrayBuffer; let letGo; const held = new Promise((r) => { letGo = r; });' +
  'window.letReadsGo = () => letGo(); Blob.prototype.arrayBuffer = async function () { await held; return read.call(this); };';

test('while a folder is read the page shows that it works: a wait cursor and a word in the strip', async () => {
  const page = await openPage({beforeScripts: holdReads});
  await page.shown();
  await page.setFolder('#folder', path.join(session.work, 'map'));
  const busy = `(() => { const word = document.getElementById('busy');
    return {cursor: getComputedStyle(document.documentElement).cursor, word: word.textContent,
            shown: !word.hidden && getComputedStyle(word).visibility === 'visible'}; })()`;
  await until(async () => (await page.evaluate(busy)).shown, 'the word in the strip');
  assert.deepEqual(await page.evaluate(busy), {cursor: 'wait', word: 'Reading the map…', shown: true});
  await page.evaluate('window.letReadsGo()');
  await until(async () => !(await page.evaluate(busy)).shown, 'the word to go');
  await page.shown();
  assert.equal((await page.evaluate(busy)).cursor, 'auto');
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
});

test('an empty folder is a folder without region files: "File not found.", and a window without districts', async () => {
  const empty = path.join(session.work, 'empty');
  fs.mkdirSync(empty, {recursive: true});
  const page = await openPage();
  await openFolder(page, empty);
  assert.deepEqual(await report(page), {title: 'mordovia-map', text: 'File not found.'});
  await closeReport(page);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(async () => (await page.buttonCentre()) === null, 'the button to go');
  for (let k = 2; k <= 23; ++k) assert.notEqual(await page.at(300 + 40 * k - 251, 49), Red, `district ${k}`);
});

test('a folder named raion5.krd in the picked one is "File access denied.", as a directory is on Linux', async () => {
  const folder = path.join(session.work, 'folder-in-place');
  makeFixture(folder);
  fs.rmSync(path.join(folder, 'raion5.krd'));
  fs.mkdirSync(path.join(folder, 'raion5.krd'));
  fs.writeFileSync(path.join(folder, 'raion5.krd', 'inside.txt'), 'a file in the folder');
  const page = await openPage();
  await openFolder(page, folder);
  assert.deepEqual(await report(page), {title: 'mordovia-map', text: 'File access denied.'});
});

// 200 000 000 points need 1 600 MB: more than half of what the page's
// memory can grow to, which a list of points may take.
test('a vertex count beyond what the page can draw ends the load with "Out of memory.", and the map draws and pans', async () => {
  const folder = folderWithManyPoints('too-many', 200000000);
  const page = await openPage();
  await openFolder(page, folder);
  assert.deepEqual(await report(page), {title: 'mordovia-map', text: 'Out of memory.'});
  await closeReport(page);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  await press(page, 'a');
  await drawn(page, 240, 680);
  assert.equal(await page.evaluate("!!document.querySelector('dialog.error-box[open]')"), false);
});

test('a vertex count the page can hold loads, draws and pans with no report', async () => {
  const folder = folderWithManyPoints('many', 20000000);
  const page = await openPage();
  await openFolder(page, folder);
  await page.shown(longWorkMs);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(() => exactDiscAt(page, 250, 680), 'the map', longWorkMs);
  await press(page, 'a');
  await until(() => exactDiscAt(page, 240, 680), 'the pan', longWorkMs);
  assert.equal(await page.evaluate("!!document.querySelector('dialog.error-box[open]')"), false);
});

// The fixture map with region 2 listing `count` real vertex lines, each
// "0 0": the file as a survey's would be, its points read one by one.
function folderWithRealPoints(name, count) {
  const folder = folderWithManyPoints(name, count);
  const file = fs.openSync(path.join(folder, 'raion2.krd'), 'a');
  const lines = Buffer.from('0 0\r\n'.repeat(1 << 20));
  try {
    for (let left = count; left > 0; left -= 1 << 20)
      fs.writeSync(file, lines, 0, Math.min(left, 1 << 20) * 5);
  } finally {
    fs.closeSync(file);
  }
  return folder;
}

const watchRegion2 = `
  const slice = Blob.prototype.slice, read = Blob.prototype.arrayBuffer;
  Blob.prototype.slice = function (...args) { const part = slice.apply(this, args); part.file = this; return part; };
  window.heapAtRegion2 = [];
  Blob.prototype.arrayBuffer = function () {
    if (this.file?.name === 'raion2.krd' && !this.file.seen) {
      this.file.seen = true;
      window.heapAtRegion2.push(document.getElementById('program').firstChild.mordoviaHost.module.HEAPU8.length);
    }
    return read.call(this);
  };`;
const largestList = (heap) => Math.floor((2 ** 31 - heap - 64 * 2 ** 20) / 2 / 8);

test('the largest vertex count the page takes, every vertex on its line, loads, draws and pans; one more ends the load with "Out of memory.", keeping the districts before', async (t) => {
  const page = await openPage({beforeScripts: watchRegion2});
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  const [heap] = await page.evaluate('window.heapAtRegion2');
  const largest = largestList(heap);
  assert.ok(largest > 100000000, `${largest} points`);
  t.diagnostic(`the largest list: ${largest} points`);
  await openFolder(page, folderWithRealPoints('largest', largest));
  await page.shown(longWorkMs);
  assert.equal((await page.evaluate('window.heapAtRegion2')).at(-1), heap, 'the same start');
  assert.equal(await page.evaluate("!!document.querySelector('dialog.error-box[open]')"), false);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(() => exactDiscAt(page, 250, 680), 'the map', longWorkMs);
  await press(page, 'a');
  await until(() => exactDiscAt(page, 240, 680), 'the pan', longWorkMs);
  await openFolder(page, folderWithManyPoints('beyond-largest', largest + 1));
  assert.deepEqual(await report(page), {title: 'mordovia-map', text: 'Out of memory.'});
  assert.equal((await page.evaluate('window.heapAtRegion2')).at(-1), heap, 'the same start');
  await closeReport(page);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680); // district 1, read before
  await press(page, 'a');
  await drawn(page, 240, 680);
});

// Where an element's centre is, in CSS pixels.
