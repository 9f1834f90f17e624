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
const {Browser} = require('./devtools.js');
const {
  Black, Red, White, at, buttonCentre, drawn, exactDiscAt, fontHeight, longWorkMs, makeFixture, report, row, sampleMapDir,
  sampleMapMarker, shown, startedAnew,
} = require('./page_probes.js');
const {serve} = require('./site_server.js');

const siteDir = path.resolve(process.env.SITE_DIR ?? 'build/web/site');

const session = {server: null, origin: null, browser: null, work: null};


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
  page.shown = (deadlineMs) => shown(page, deadlineMs);
  page.row = (x, y, width) => row(page, x, y, width);
  page.at = (x, y) => at(page, x, y);
  page.buttonCentre = () => buttonCentre(page);
  return page;
}

// The picker set on a folder starts the program anew on it.
async function openFolder(page, folder) {
  await page.shown();
  await startedAnew(page, () => page.setFolder('#folder', folder));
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
