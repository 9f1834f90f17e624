// End to end, in a real headless Chromium driven through the DevTools
// protocol with real input events, its pixels read back from the page's
// canvas: the page's start: its policy, why it cannot start, offline, how it
// is served.
//   SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test page_start_test.js
'use strict';

const {test} = require('node:test');
const fs = require('node:fs');
const path = require('node:path');
const {serveChangedSite: serveSiteCopy} = require('./site_server.js');
const {until} = require('./devtools.js');
const {
  assert, startSession, drawn, openFolder, openPage, sampleMapMarker, session, siteDir,
} = require('./page_session.js');
const {failureShown, startFailure} = require('./page_probes.js');

startSession();

const expectedPolicy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
  "font-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'";

test('the page loads under its policy, titled Form1, and asks nothing of other origins', async () => {
  const page = await openPage();
  await page.shown();
  assert.equal(await page.evaluate('document.title'), 'Form1');
  assert.equal(await page.evaluate(
    "document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').getAttribute('content')"), expectedPolicy);
  assert.equal(await page.evaluate("document.activeElement.className"), 'form-button');
  await page.key(' ', {code: 'Space', keyCode: 32});
  const [x, y] = sampleMapMarker();
  await drawn(page, x - 250, y - 250);
  assert.deepEqual(await page.evaluate('window.violations'), []);
  assert.deepEqual(page.exceptions, []);
  const elsewhere = page.requests.filter((url) => !url.startsWith(`${session.origin}/`));
  assert.deepEqual(elsewhere, []);
  assert.ok(page.requests.some((url) => url.endsWith('/mordovia-map.wasm')));
});

// A copy of the site, changed by `change(folder)`, on a server of its own.
const serveChangedSite = (name, change) => serveSiteCopy(siteDir, session.work, name, change);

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

test('a page whose style sheet is missing says why it cannot start, in Russian and English', async () => {
  const site = await serveChangedSite('no-style', (copy) => fs.rmSync(path.join(copy, 'page.css')));
  try {
    const page = await openPage({origin: site.origin});
    // With no style sheet, no icon stands beside the text.
    assert.deepEqual(await startFailure(page), {...failureShown('style'), icons: [false, false]});
    assert.equal(await page.evaluate("document.getElementById('scripts-missing')"), null);
  } finally {
    site.close();
  }
});

test('a page whose two scripts are both missing says so, in Russian and English, and nothing else', async () => {
  const site = await serveChangedSite('no-scripts', (copy) => {
    for (const script of ['page.js', 'mordovia-map.js']) fs.rmSync(path.join(copy, script));
  });
  try {
    const page = await openPage({origin: site.origin});
    const shown = await until(() => page.evaluate(`(() => {
      const missing = document.getElementById('scripts-missing');
      if (!missing || getComputedStyle(missing).visibility !== 'visible') return null;
      return {title: missing.querySelector('.error-box-title').textContent,
              languages: [...missing.querySelectorAll('p')].map((p) => p.lang),
              says: missing.querySelector('p[lang=en]').textContent.includes('page.js and mordovia-map.js'),
              otherFailure: !document.getElementById('start-failure').hidden};
    })()`), 'the missing scripts said', 30000);
    assert.deepEqual(shown, {title: 'mordovia-map', languages: ['ru', 'en'], says: true, otherFailure: false});
  } finally {
    site.close();
  }
});

test('a page that starts shows no word of missing scripts', async () => {
  const page = await openPage();
  await page.shown();
  assert.equal(await page.evaluate("document.getElementById('scripts-missing')"), null);
});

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
    const [x, y] = sampleMapMarker();
    await drawn(page, x - 250, y - 250);
    assert.equal(await page.evaluate("document.getElementById('start-failure').hidden"), true);
  } finally {
    site.close();
  }
});

// The error report, once it shows: its title, text and language.
test('once visited, the page opens and works offline, a picked folder included, and keeps only its own files', async () => {
  const page = await openPage();
  await page.shown();
  await until(() => page.evaluate('!!navigator.serviceWorker.controller'), 'the service worker', 30000);
  await page.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await page.send('Page.reload');
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  const [x, y] = sampleMapMarker();
  await drawn(page, x - 250, y - 250);
  await openFolder(page, path.join(session.work, 'map'));
  await page.shown();
  await page.key(' ', {code: 'Space', keyCode: 32});
  await drawn(page, 250, 680);
  const kept = await page.evaluate(`(async () => {
    const urls = [];
    for (const name of await caches.keys()) for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
    return urls;
  })()`);
  assert.ok(kept.length > 0 && kept.every((url) => url.startsWith(`${session.origin}/`)), kept.join(' '));
  assert.ok(!kept.some((url) => url.endsWith('.krd')), 'no region file is kept');
  await page.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
});

test('the site is served with its policy and no sniffing, and a page of another origin cannot frame it', async () => {
  const response = await fetch(`${session.origin}/index.html`);
  assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
  assert.match(response.headers.get('content-security-policy'), /frame-ancestors 'none'/);
  const framing = await serveChangedSite('framing', (copy) =>
    fs.writeFileSync(path.join(copy, 'frame.html'), `<!DOCTYPE html><iframe src="${session.origin}/index.html"></iframe>`));
  try {
    const page = await openPage({url: `${framing.origin}/frame.html`});
    const child = await until(async () => {
      const {frameTree} = await page.send('Page.getFrameTree');
      return frameTree.childFrames?.[0]?.frame;
    }, 'the framed page');
    assert.notEqual(child.url, `${session.origin}/index.html`, 'the framed page must not load');
  } finally {
    framing.close();
  }
});
