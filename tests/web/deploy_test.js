// A deployed update reaches the page's users: on a server that tells the
// browser to keep every file for ten minutes, a new version of the site
// (another style sheet, script and module, and the service worker made
// anew for them) shows after at most two reloads, and no load ever runs
// one version's files beside another's.
//   SITE_DIR=build/web/site node --test deploy_test.js
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {Browser, until} = require('./devtools.js');
const {serve} = require('./site_server.js');
const {deploy, moduleVersion, styleAndScriptVersions, workerSettled} = require('./deploy_site.js');

const siteDir = path.resolve(process.env.SITE_DIR ?? 'build/web/site');

let work, site, server, origin, browser;

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-deploy-'));
  site = path.join(work, 'site');
  fs.cpSync(siteDir, site, {recursive: true});
  server = await serve(site, {'Cache-Control': 'max-age=600'});
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await Browser.launch();
});

after(async () => {
  await browser?.close();
  server?.closeAllConnections();
  server?.close();
  if (work) fs.rmSync(work, {recursive: true, force: true});
});

// The version of each of the load's files: its style sheet's, its script's
// and the module's that the page fetched, 1 or 2.
async function versions(page, moduleRequests) {
  const {style, script} = await page.evaluate(styleAndScriptVersions);
  const request = await until(() => moduleRequests.at(-1), 'the module');
  const {body, base64Encoded} = await until(() => page.send('Network.getResponseBody', {requestId: request}), 'its bytes');
  const bytes = Buffer.from(body, base64Encoded ? 'base64' : 'utf8');
  return {style, script, module: moduleVersion(bytes)};
}

test('a deploy shows within two reloads, and no load mixes two versions', async () => {
  const page = await browser.newPage();
  const moduleRequests = [];
  browser.listeners.push((message) => {
    if (message.method === 'Network.responseReceived' && message.params.response.url.endsWith('/mordovia-map.wasm'))
      moduleRequests.push(message.params.requestId);
  });
  await page.open(`${origin}/index.html`);
  const shown = () => until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the page', 30000);
  await shown();
  await until(() => page.evaluate('!!navigator.serviceWorker.controller'), 'the service worker', 30000);
  // A reload as a user makes it: the page shown, and the page's look for a
  // new version of the site done (the check, and the install of what it
  // found, a second or so), as a user's next reload comes after that. The
  // look the test waits for is the page's own: an update asked for while
  // one runs is that one.
  const settled = () => page.evaluate(workerSettled);
  const reload = async () => {
    const before = moduleRequests.length;
    await page.send('Page.reload');
    await until(() => moduleRequests.length > before, 'the module fetched');
    await shown();
    const seen = await versions(page, moduleRequests);
    await until(settled, "the worker's look for a new version", 30000);
    return seen;
  };
  assert.deepEqual(await reload(), {style: 1, script: 1, module: 1}, 'served by the worker, version 1');
  deploy(site);
  const seen = [];
  for (let load = 0; load < 2; ++load) {
    const now = await reload();
    seen.push(now);
    assert.ok(now.style === now.script && now.script === now.module, `one version a load: ${JSON.stringify(seen)}`);
    if (now.script === 2) break;
  }
  assert.equal(seen.at(-1).script, 2, `version 2 after at most two reloads: ${JSON.stringify(seen)}`);
});

// A hard reload (Ctrl+Shift+R) after a deploy, in a browser that has the
// old version in its HTTP cache: it bypasses the service worker, and the
// page runs the new version of every file, the module too.
test('a hard reload after a deploy runs the new version of every file, the module from the server', async () => {
  // A browser and a site of the test's own: version 1 only, so far.
  const hardSite = path.join(work, 'hard-site');
  fs.cpSync(siteDir, hardSite, {recursive: true});
  const hardServer = await serve(hardSite, {'Cache-Control': 'max-age=600'});
  const hardBrowser = await Browser.launch();
  try {
    const page = await hardBrowser.newPage();
    const moduleRequests = [], fromCache = [];
    hardBrowser.listeners.push((message) => {
      if (message.method !== 'Network.responseReceived' || !message.params.response.url.endsWith('/mordovia-map.wasm'))
        return;
      moduleRequests.push(message.params.requestId);
      if (message.params.response.fromDiskCache) fromCache.push(message.params.requestId);
    });
    await page.open(`http://127.0.0.1:${hardServer.address().port}/index.html`);
    const shown = () => until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the page', 30000);
    await shown();
    assert.deepEqual(await versions(page, moduleRequests), {style: 1, script: 1, module: 1});
    // The page left a while, as a user leaves it: its worker keeps the site.
    await until(() => page.evaluate('!!navigator.serviceWorker.controller'), 'the service worker', 30000);
    deploy(hardSite);
    const before = moduleRequests.length;
    await page.send('Page.reload', {ignoreCache: true});
    await until(() => moduleRequests.length > before, 'the module fetched');
    await shown();
    assert.deepEqual(await versions(page, moduleRequests), {style: 2, script: 2, module: 2}, 'one version, the new one');
    assert.ok(!fromCache.includes(moduleRequests.at(-1)), "the module is not the HTTP cache's");
  } finally {
    await hardBrowser.close();
    hardServer.closeAllConnections();
    hardServer.close();
  }
});

// A first visit, served as the README says: the worker keeps the files the
// page has just loaded where they are its version's, and asks the server
// again for none of them.
test('a first visit asks the server for each file once, the worker keeping what the page loaded', async () => {
  const served = [];
  const firstServer = await serve(siteDir, {'Cache-Control': 'max-age=600'}, {served});
  const firstBrowser = await Browser.launch();
  try {
    const page = await firstBrowser.newPage();
    await page.open(`http://127.0.0.1:${firstServer.address().port}/index.html`);
    await until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the page', 30000);
    await until(() => page.evaluate('!!navigator.serviceWorker.controller'), 'the service worker', 30000);
    const kept = await page.evaluate(`(async () => {
      const urls = [];
      for (const name of await caches.keys()) for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
      return urls.length;
    })()`);
    assert.ok(kept >= 13, `${kept} files kept`);
    const twice = served.filter((name, i) => served.indexOf(name) !== i);
    assert.deepEqual(twice, [], `asked twice, of ${served.length} requests: ${served.join(' ')}`);
  } finally {
    await firstBrowser.close();
    firstServer.closeAllConnections();
    firstServer.close();
  }
});

