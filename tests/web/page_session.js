// What every test of the page shares: one headless Chromium and the site
// on a local server for the test file's run, the region-file fixtures, and
// the page read back as a test sees it (its canvas's pixels, its reports,
// its accessible nodes). `startSession()` registers the run's before and
// after; `session` holds its origin and work folder once it has started.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before} = require('node:test');
const {Browser, until} = require('./devtools.js');
const {serve} = require('./site_server.js');

const siteDir = path.resolve(process.env.SITE_DIR ?? 'build/web/site');
const sampleMapDir = path.resolve(process.env.SAMPLE_MAP_DIR ?? 'data/mordovia');
const White = 'FFFFFF', Black = '000000', Red = 'FF0000';

const session = {server: null, origin: null, browser: null, work: null};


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

function startSession() {
  before(async () => {
    session.server = await serve(siteDir);
    session.origin = `http://127.0.0.1:${session.server.address().port}`;
    session.browser = await Browser.launch();
    session.work = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-page-'));
    makeFixture(path.join(session.work, 'map'));
    makeFixture(path.join(session.work, 'missing'));
    fs.rmSync(path.join(session.work, 'missing', 'raion7.krd'));
    // Files beside and below the region files are not the map's.
    fs.writeFileSync(path.join(session.work, 'missing', 'notes.txt'), 'not a region');
    fs.mkdirSync(path.join(session.work, 'missing', 'below'));
    fs.copyFileSync(path.join(session.work, 'map', 'raion1.krd'), path.join(session.work, 'missing', 'below', 'raion7.krd'));
  });

  after(async () => {
    await session.browser?.close();
    session.server?.closeAllConnections();
    session.server?.close();
    if (session.work) fs.rmSync(session.work, {recursive: true, force: true});
  });
}

// A page on the site (or on another origin's), recording every policy
// violation from its start.
async function openPage(options = {}) {
  const page = await session.browser.newPage();
  await page.send('Page.addScriptToEvaluateOnNewDocument', {
    source: "window.violations = []; document.addEventListener('securitypolicyviolation', " +
            "(e) => window.violations.push(e.violatedDirective + ' ' + e.blockedURI));",
  });
  if (options.beforeScripts) await page.send('Page.addScriptToEvaluateOnNewDocument', {source: options.beforeScripts});
  await page.open(options.url ?? `${options.origin ?? session.origin}/index.html`, options);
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

// A page on the fixture map, drawn by Space: region 1's disc at (250, 680).
async function openDrawnMap() {
  const page = await openPage();
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  return page;
}

// The sample map's region 1 marker, as its file gives it.
function sampleMapMarker() {
  return fs.readFileSync(path.join(sampleMapDir, 'raion1.krd'), 'latin1').split('\r\n')[2].split(' ').map(Number);
}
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

// The page as a screen reader is given it: the nodes it does not ignore.
async function accessibleNodes(page) {
  const {nodes} = await page.send('Accessibility.getFullAXTree');
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
    focused: (node.properties ?? []).some((property) => property.name === 'focused' && property.value.value),
  }));
}
// Where an element's centre is, in CSS pixels.
function centreOf(page, selector) {
  return page.evaluate(`(() => { const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2}; })()`);
}
module.exports = {
  Black, Red, White, accessibleNodes, assert, centreOf, closeReport, drawn, exactDiscAt, fontHeight, longWorkMs,
  makeFixture, openDrawnMap, openFolder, openPage, press, report, sampleMapDir, sampleMapMarker, session, siteDir, startSession,
};
