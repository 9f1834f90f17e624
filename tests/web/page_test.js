// End to end: the page in a real headless Chromium, driven through the
// DevTools protocol with real input events, its pixels read back from the
// page's canvas.
//   SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test page_test.js
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {Browser, until} = require('./devtools.js');
const {serve} = require('./site_server.js');
const {decodePng} = require('./png.js');

const siteDir = path.resolve(process.env.SITE_DIR ?? 'build/web/site');
const sampleMapDir = path.resolve(process.env.SAMPLE_MAP_DIR ?? 'data/mordovia');
const expectedPolicy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
  "font-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'";
const White = 'FFFFFF', Black = '000000', Red = 'FF0000';

let server, origin, browser, work;

// Region 1's marker (500, 930) shows at device (250, 680), where the button
// stood, and its left edge, x = 450, at column 200. The other regions are
// squares of no points with markers at (300 + 40k, 300), shown at row 50.
function makeFixture(folder) {
  fs.mkdirSync(folder, {recursive: true});
  fs.writeFileSync(path.join(folder, 'raion1.krd'),
    'First\r\nFirst\r\n500 930\r\n4\r\n0 0\r\n0 0\r\n0\r\n450 900\r\n550 900\r\n550 960\r\n450 960\r\n');
  for (let k = 2; k <= 23; ++k)
    fs.writeFileSync(path.join(folder, `raion${k}.krd`), `N${k}\r\nC${k}\r\n${300 + 40 * k} 300\r\n0\r\n`);
  return folder;
}

before(async () => {
  server = await serve(siteDir);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await Browser.launch();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-page-'));
  makeFixture(path.join(work, 'map'));
  makeFixture(path.join(work, 'missing'));
  fs.rmSync(path.join(work, 'missing', 'raion7.krd'));
  // Files beside and below the region files are not the map's.
  fs.writeFileSync(path.join(work, 'missing', 'notes.txt'), 'not a region');
  fs.mkdirSync(path.join(work, 'missing', 'below'));
  fs.copyFileSync(path.join(work, 'map', 'raion1.krd'), path.join(work, 'missing', 'below', 'raion7.krd'));
});

after(async () => {
  await browser?.close();
  server?.closeAllConnections();
  server?.close();
  if (work) fs.rmSync(work, {recursive: true, force: true});
});

// A page on the site (or on another origin's), recording every policy
// violation from its start.
async function openPage(options = {}) {
  const page = await browser.newPage();
  await page.send('Page.addScriptToEvaluateOnNewDocument', {
    source: "window.violations = []; document.addEventListener('securitypolicyviolation', " +
            "(e) => window.violations.push(e.violatedDirective + ' ' + e.blockedURI));",
  });
  if (options.beforeScripts) await page.send('Page.addScriptToEvaluateOnNewDocument', {source: options.beforeScripts});
  await page.open(options.url ?? `${options.origin ?? origin}/index.html`, options);
  page.shown = (deadlineMs) => until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the form', deadlineMs);
  page.row = (x, y, width) => page.evaluate(`(() => {
    const canvas = document.querySelector('.form-surface');
    const data = canvas.getContext('2d').getImageData(${x}, ${y}, ${width}, 1).data;
    const row = [];
    for (let i = 0; i < data.length; i += 4)
      row.push([data[i], data[i + 1], data[i + 2]].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase());
    return row;
  })()`);
  page.at = async (x, y) => (await page.row(x, y, 1))[0];
  // The button's place in CSS pixels, while it shows.
  page.buttonCentre = () => page.evaluate(`(() => {
    const button = document.querySelector('.form-button');
    if (!button || button.hidden) return null;
    const box = button.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  })()`);
  return page;
}

// How long a step may take that reads, fills or draws lists of a hundred
// million points: seconds on an idle machine, many times that beside a full
// test run on a slower one.
const longWorkMs = 60000;

// The picker set on a folder starts the program anew on it.
async function openFolder(page, folder) {
  await page.shown();
  await page.evaluate("document.querySelector('.form-window').dataset.before = 'yes'");
  await page.setFolder('#folder', folder);
  await until(() => page.evaluate("!!document.querySelector('.form-window:not([data-before])')"), 'the program started anew');
}

// The 13-pixel disc of a marker at device (x, y) stands exactly there:
// outline at x - 7 and x + 5, white beside it, red inside.
async function exactDiscAt(page, x, y, r = 6) {
  const row = await page.row(x - r - 2, y - 1, 2 * r + 3);
  return row[0] === White && row[1] === Black && row[r + 1] === Red && row[2 * r + 1] === Black &&
    row[2 * r + 2] === White;
}

async function drawn(page, x, y, r = 6) {
  return until(() => exactDiscAt(page, x, y, r), `the disc at (${x}, ${y})`).catch(async (error) => {
    throw new Error(`${error.message}; row ${y - 1}: ${(await page.row(x - r - 2, y - 1, 2 * r + 3)).join(' ')}`);
  });
}

// The cell height of the window font at that many device pixels.
function fontHeight(page, pixels) {
  return page.evaluate(`(() => { const c = document.createElement('canvas').getContext('2d');
    c.font = '${pixels}px "MS Sans Serif", "Mordovia Sans"'; const m = c.measureText('0');
    return Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent); })()`);
}

const keyCodes = {a: 65, d: 68, w: 87, s: 83, x: 88};
const press = (page, letter) => page.key(letter, {code: `Key${letter.toUpperCase()}`, keyCode: keyCodes[letter]});

test('the page loads under its policy, titled Form1, and asks nothing of other origins', async () => {
  const page = await openPage();
  await page.shown();
  assert.equal(await page.evaluate('document.title'), 'Form1');
  assert.equal(await page.evaluate(
    "document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').getAttribute('content')"), expectedPolicy);
  assert.equal(await page.evaluate("document.activeElement.className"), 'form-button');
  await page.key(' ', {code: 'Space', keyCode: 32});
  // The sample map's region 1 marker, as its file gives it.
  const [x, y] = fs.readFileSync(path.join(sampleMapDir, 'raion1.krd'), 'latin1').split('\r\n')[2].split(' ').map(Number);
  await drawn(page, x - 250, y - 250);
  assert.deepEqual(await page.evaluate('window.violations'), []);
  assert.deepEqual(page.exceptions, []);
  const elsewhere = page.requests.filter((url) => !url.startsWith(`${origin}/`));
  assert.deepEqual(elsewhere, []);
  assert.ok(page.requests.some((url) => url.endsWith('/mordovia-map.wasm')));
});

for (const [way, act] of [
  ['a click', async (page) => { const c = await page.buttonCentre(); await page.click(c.x, c.y); }],
  ['Space', (page) => page.key(' ', {code: 'Space', keyCode: 32})],
  ['Enter', (page) => page.key('Enter', {code: 'Enter', keyCode: 13, text: '\r'})],
]) {
  test(`keys before it do nothing; ${way} draws the map exactly, once`, async () => {
    const page = await openPage();
    await openFolder(page, path.join(work, 'map'));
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
  await openFolder(page, path.join(work, 'map'));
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
  const detailed = path.join(work, 'detailed');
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

test('a folder without raion7.krd reports "File not found." before the form, then draws districts 1 to 6', async () => {
  const page = await openPage();
  await openFolder(page, path.join(work, 'missing'));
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
  for (let pick = 0; pick < 3; ++pick) await openFolder(page, path.join(work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  assert.deepEqual(page.exceptions, []);
  assert.deepEqual(page.consoleMessages, []);
});

test('at a device pixel ratio of 2 markers stand at their device pixel, the disc grows, outlines stay one pixel', async () => {
  const page = await openPage({scale: 2});
  await openFolder(page, path.join(work, 'map'));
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
  const page = await openPage();
  await openFolder(page, path.join(work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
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

// A copy of the site, changed by `change(folder)`, on a server of its own.
async function serveChangedSite(name, change) {
  const copy = path.join(work, 'sites', name);
  fs.cpSync(siteDir, copy, {recursive: true});
  change(copy);
  const changed = await serve(copy);
  return {origin: `http://127.0.0.1:${changed.address().port}`, folder: copy,
          close: () => { changed.closeAllConnections(); changed.close(); }};
}

// The start failure's shown paragraphs, by language, once it shows: which
// of them has the stop icon, and whether a folder can still be picked.
async function startFailure(page) {
  return until(() => page.evaluate(`(() => {
    const failure = document.getElementById('start-failure');
    if (failure.hidden) return null;
    const shown = [...failure.querySelectorAll('p')].filter((p) => !p.hidden);
    return {why: [...new Set(shown.map((p) => p.dataset.why))], languages: shown.map((p) => p.lang),
            title: failure.querySelector('.error-box-title').textContent,
            icons: shown.map((p) => getComputedStyle(p).backgroundImage.includes('stop.svg')),
            folderPickable: !document.getElementById('folder').disabled};
  })()`), 'the start failure');
}

const failureShown = (why) => ({why: [why], languages: ['ru', 'en'], title: 'mordovia-map', icons: [true, false],
                                folderPickable: false});

for (const [what, why, change] of [
  ['WebAssembly file is missing', 'program', (site) => fs.rmSync(path.join(site, 'mordovia-map.wasm'))],
  ['WebAssembly file is cut short', 'program',
   (site) => fs.truncateSync(path.join(site, 'mordovia-map.wasm'), Math.floor(fs.statSync(path.join(site, 'mordovia-map.wasm')).size / 2))],
  ["program's script is missing", 'program', (site) => fs.rmSync(path.join(site, 'mordovia-map.js'))],
  ["program's script is cut short", 'program',
   (site) => fs.truncateSync(path.join(site, 'mordovia-map.js'), Math.floor(fs.statSync(path.join(site, 'mordovia-map.js')).size / 2))],
  ["own script is missing", 'page', (site) => fs.rmSync(path.join(site, 'page.js'))],
]) {
  test(`a page whose ${what} says why it cannot start, in Russian and English`, async () => {
    const site = await serveChangedSite(what.replace(/\W+/g, '-'), change);
    try {
      const page = await openPage({origin: site.origin});
      assert.deepEqual(await startFailure(page), failureShown(why));
    } finally {
      site.close();
    }
  });
}

test('a browser without WebAssembly is told so', async () => {
  const page = await openPage({beforeScripts: 'delete window.WebAssembly;'});
  assert.deepEqual(await startFailure(page), failureShown('webassembly'));
});

test('opened from file://, the page says to serve its folder, as the README does', async () => {
  const page = await openPage({url: `file://${siteDir}/index.html`});
  assert.deepEqual(await startFailure(page), failureShown('file'));
  assert.match(await page.evaluate("document.querySelector('#start-failure p[lang=en]:not([hidden])').textContent"),
               /python3 -m http.server --bind 127.0.0.1/);
});

test("without the bundled fonts the page starts in the browser's own face and draws the map", async () => {
  const site = await serveChangedSite('no-fonts', (copy) => fs.rmSync(path.join(copy, 'fonts'), {recursive: true}));
  try {
    const page = await openPage({origin: site.origin});
    await page.shown();
    await page.key(' ', {code: 'Space', keyCode: 32});
    const [x, y] = fs.readFileSync(path.join(sampleMapDir, 'raion1.krd'), 'latin1').split('\r\n')[2].split(' ').map(Number);
    await drawn(page, x - 250, y - 250);
    assert.equal(await page.evaluate("document.getElementById('start-failure').hidden"), true);
  } finally {
    site.close();
  }
});

// The error report, once it shows: its title, text and language.
function report(page) {
  return until(() => page.evaluate(`(() => {
    const dialog = document.querySelector('dialog.error-box[open]');
    if (!dialog) return null;
    return {title: dialog.querySelector('.error-box-title').textContent, text: dialog.querySelector('p').textContent};
  })()`), 'the error report', longWorkMs);
}

async function closeReport(page) {
  await page.evaluate("document.querySelector('dialog.error-box[open] button').click()");
  await page.shown();
}

// Region files of a valid head and outline and then, far past anything the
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
  const folder = path.join(work, 'junk-tailed');
  makeJunkTailedFixture(folder, 300 * 1024 * 1024);
  await drawsWithNoReport(folder);
});

// A read past the reader's block takes more at a time, up to 16 MiB: the
// file is the same whatever the size of the reads.
test('a region file whose first line is 40 MB long loads whole, and the map draws', async () => {
  const folder = path.join(work, 'long-line');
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
  await page.setFolder('#folder', path.join(work, 'map'));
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
  const empty = path.join(work, 'empty');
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
  const folder = path.join(work, 'folder-in-place');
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
  const folder = path.join(work, 'too-many');
  makeFixture(folder);
  fs.writeFileSync(path.join(folder, 'raion2.krd'), 'Many\r\nMany\r\n340 300\r\n200000000\r\n');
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
  const folder = path.join(work, 'many');
  makeFixture(folder);
  fs.writeFileSync(path.join(folder, 'raion2.krd'), 'Many\r\nMany\r\n340 300\r\n20000000\r\n');
  const page = await openPage();
  await openFolder(page, folder);
  await page.shown(longWorkMs);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(() => exactDiscAt(page, 250, 680), 'the map', longWorkMs);
  await press(page, 'a');
  await until(() => exactDiscAt(page, 240, 680), 'the pan', longWorkMs);
  assert.equal(await page.evaluate("!!document.querySelector('dialog.error-box[open]')"), false);
});

// The page as a screen reader is given it: the nodes it does not ignore.
async function accessibleNodes(page) {
  const {nodes} = await page.send('Accessibility.getFullAXTree');
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
    focused: (node.properties ?? []).some((property) => property.name === 'focused' && property.value.value),
  }));
}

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
  await openFolder(page, path.join(work, 'missing'));
  await report(page);
  const alert = (await accessibleNodes(page)).find((node) => node.role === 'alertdialog');
  assert.deepEqual(alert && {name: alert.name, description: alert.description},
                   {name: 'mordovia-map', description: 'File not found.'});
  assert.deepEqual(await focusedNode(page), {role: 'button', name: 'OK', description: '', focused: true});
});

// The red run of the disc on row y, in device pixels: its middle column.
async function discColumn(page, y) {
  const row = await page.row(0, y, await page.evaluate("document.querySelector('.form-surface').width"));
  const first = row.indexOf(Red);
  return first < 0 ? null : (first + row.lastIndexOf(Red)) / 2;
}

test('on a phone the strip has keys to touch: a tap on d does nothing before the click, four after it move the map 40 device pixels, and one held repeats', async () => {
  const page = await openPage({width: 390, height: 844, scale: 3, touch: true});
  await openFolder(page, path.join(work, 'map'));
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

test('the largest vertex count the page takes loads, draws and pans; one more ends the load with "Out of memory.", keeping the districts before', async (t) => {
  const page = await openPage({beforeScripts: watchRegion2});
  await openFolder(page, path.join(work, 'map'));
  await page.shown();
  const [heap] = await page.evaluate('window.heapAtRegion2');
  const largest = largestList(heap);
  assert.ok(largest > 100000000, `${largest} points`);
  t.diagnostic(`the largest list: ${largest} points`);
  for (const [name, count] of [['largest', largest], ['beyond-largest', largest + 1]]) {
    makeFixture(path.join(work, name));
    fs.writeFileSync(path.join(work, name, 'raion2.krd'), `Many\r\nMany\r\n340 300\r\n${count}\r\n`);
  }
  await openFolder(page, path.join(work, 'largest'));
  await page.shown(longWorkMs);
  assert.equal((await page.evaluate('window.heapAtRegion2')).at(-1), heap, 'the same start');
  assert.equal(await page.evaluate("!!document.querySelector('dialog.error-box[open]')"), false);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(() => exactDiscAt(page, 250, 680), 'the map', longWorkMs);
  await press(page, 'a');
  await until(() => exactDiscAt(page, 240, 680), 'the pan', longWorkMs);
  await openFolder(page, path.join(work, 'beyond-largest'));
  assert.deepEqual(await report(page), {title: 'mordovia-map', text: 'Out of memory.'});
  assert.equal((await page.evaluate('window.heapAtRegion2')).at(-1), heap, 'the same start');
  await closeReport(page);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680); // district 1, read before
  await press(page, 'a');
  await drawn(page, 240, 680);
});

// Where an element's centre is, in CSS pixels.
function centreOf(page, selector) {
  return page.evaluate(`(() => { const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2}; })()`);
}

test('a press on "Open a folder…" released over the map, and a chooser cancelled, leave the keys working', async () => {
  const page = await openPage();
  await openFolder(page, path.join(work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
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
  await openFolder(page, path.join(work, 'missing'));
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

test('once visited, the page opens and works offline, a picked folder included, and keeps only its own files', async () => {
  const page = await openPage();
  await page.shown();
  await until(() => page.evaluate('!!navigator.serviceWorker.controller'), 'the service worker', 30000);
  await page.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await page.send('Page.reload');
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  const [x, y] = fs.readFileSync(path.join(sampleMapDir, 'raion1.krd'), 'latin1').split('\r\n')[2].split(' ').map(Number);
  await drawn(page, x - 250, y - 250);
  await openFolder(page, path.join(work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  const kept = await page.evaluate(`(async () => {
    const urls = [];
    for (const name of await caches.keys()) for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
    return urls;
  })()`);
  assert.ok(kept.length > 0 && kept.every((url) => url.startsWith(`${origin}/`)), kept.join(' '));
  assert.ok(!kept.some((url) => url.endsWith('.krd')), 'no region file is kept');
  await page.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
});

test('the site is served with its policy and no sniffing, and a page of another origin cannot frame it', async () => {
  const response = await fetch(`${origin}/index.html`);
  assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
  assert.match(response.headers.get('content-security-policy'), /frame-ancestors 'none'/);
  const framing = await serveChangedSite('framing', (copy) =>
    fs.writeFileSync(path.join(copy, 'frame.html'), `<!DOCTYPE html><iframe src="${origin}/index.html"></iframe>`));
  try {
    const page = await openPage({url: `${framing.origin}/frame.html`});
    const child = await until(async () => {
      const {frameTree} = await page.send('Page.getFrameTree');
      return frameTree.childFrames?.[0]?.frame;
    }, 'the framed page');
    assert.notEqual(child.url, `${origin}/index.html`, 'the framed page must not load');
  } finally {
    framing.close();
  }
});
