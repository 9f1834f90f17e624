// End to end, in the engine ENGINE names (chromium, firefox or webkit),
// driven by its own standard driver through the tests' one interface
// (engines/engines.js): the page's behaviours as a user meets them in any
// browser, to the pixel: a marker's disc is 13 pixels across in each, half
// the window font's cell. A step the engine cannot be made to do is
// skipped, with why.
//   ENGINE=firefox SITE_DIR=build/web/site SAMPLE_MAP_DIR=data/mordovia node --test engine_behaviours_test.js
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {launchEngine} = require('./engines/engines.js');
const {deploy, styleAndScriptVersions, withModuleProbe, workerSettled} = require('./deploy_site.js');
const {
  Red, White, at, buttonCentre, drawn, failureShown, makeFixture, report, sampleMapMarker, shown, startFailure,
  startedAnew,
} = require('./page_probes.js');
const {differing, rgbAt, screenAndCanvas} = require('./screen_pixels.js');
const {serve, serveChangedSite} = require('./site_server.js');
const {until} = require('./until.js');

const engineName = process.env.ENGINE ?? 'chromium';
const siteDir = path.resolve(process.env.SITE_DIR ?? 'build/web/site');
let work, server, origin, engine;

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), `mordovia-${engineName}-`));
  const folders = path.join(work, 'folders');
  makeFixture(path.join(folders, 'map'));
  makeFixture(path.join(folders, 'missing'));
  fs.rmSync(path.join(folders, 'missing', 'raion7.krd'));
  fs.mkdirSync(path.join(folders, 'empty'));
  makeFixture(path.join(folders, 'folder-in-place'));
  fs.rmSync(path.join(folders, 'folder-in-place', 'raion5.krd'));
  fs.mkdirSync(path.join(folders, 'folder-in-place', 'raion5.krd'));
  fs.writeFileSync(path.join(folders, 'folder-in-place', 'raion5.krd', 'inside.txt'), 'a file in the folder');
  // The picked folders are served beside the site, for a driver that hands
  // the input a folder's files rather than the folder.
  server = await serve(siteDir, {}, {mounts: {'/picked': folders}});
  origin = `http://127.0.0.1:${server.address().port}`;
  engine = await launchEngine(engineName);
  console.log(`# ${engine.name} ${engine.version}`);
  const folderWhy = engine.cannot('folder');
  if (folderWhy) console.log(`# ${engine.name}, a picked folder: ${folderWhy}`);
});

after(async () => {
  await engine?.close();
  server?.closeAllConnections();
  server?.close();
  if (work) fs.rmSync(work, {recursive: true, force: true});
});

const sampleDisc = () => {
  const [x, y] = sampleMapMarker();
  return [x - 250, y - 250];
};

// A page of the site, its form shown, and the document focused, so that
// the keys typed next reach it.
async function openShown(where = origin, on = engine) {
  const page = await on.open(`${where}/index.html`);
  await shown(page, 30000);
  await until(() => page.evaluate('document.hasFocus()'), 'the focused document');
  return page;
}

async function pickFolder(page, name) {
  await startedAnew(page, () => page.pickFolder('#folder', path.join(work, 'folders', name), `${origin}/picked/${name}`));
}

// The page on a folder of the tests', its form shown.
async function openFolder(name) {
  const page = await openShown();
  await pickFolder(page, name);
  await shown(page, 30000);
  return page;
}

async function clickButton(page) {
  const centre = await until(() => buttonCentre(page), 'the button');
  await page.click(centre.x, centre.y);
}

const focusedClass = (page) => page.evaluate('document.activeElement.className');

for (const [way, act] of [
  ['a click', clickButton],
  ['Space', (page) => page.keys([' '])],
  ['Enter', (page) => page.keys(['Enter'])],
]) {
  test(`the page starts, titled Form1, its button focused; ${way} draws the map and the focus moves to the map`, async () => {
    const page = await openShown();
    assert.equal(await page.evaluate('document.title'), 'Form1');
    assert.equal(await focusedClass(page), 'form-button');
    await act(page);
    await drawn(page, ...sampleDisc());
    assert.equal(await buttonCentre(page), null, 'the button is hidden');
    assert.equal(await focusedClass(page), 'form-scroller');
  });
}

test('a, d, w and s pan by exactly 10 device pixels', async () => {
  const page = await openShown();
  await page.keys([' ']);
  const [x, y] = sampleDisc();
  await drawn(page, x, y);
  for (const [keys, dx, dy] of [[['a'], -10, 0], [['d', 'd'], 10, 0], [['w'], 10, -10], [['s', 's'], 10, 10]]) {
    await page.keys(keys);
    await drawn(page, x + dx, y + dy);
  }
});

// A map of 23 outlines of 100 000 vertices each (bench/make_bench_map.py):
// region 1's marker (450, 550) shows at (200, 300) after the click.
test('on a detailed map, 20 presses of d at once move it exactly 200 pixels, an a after them 190', async () => {
  execFileSync('python3', [path.join(__dirname, '../../bench/make_bench_map.py'), 'noisy', path.join(work, 'folders', 'detailed')]);
  const page = await openFolder('detailed');
  await page.keys([' ']);
  await drawn(page, 200, 300);
  await page.keys(Array(20).fill('d'));
  await drawn(page, 400, 300);
  await page.keys(['a']);
  await drawn(page, 390, 300);
});

test('"Open a folder…" on a folder of region files: the map from it', async () => {
  const page = await openFolder('map');
  await page.keys([' ']);
  await drawn(page, 250, 680);
  assert.equal(await at(page, 210, 670), White, 'the polygon is white');
});

test('a folder without raion7.krd: "File not found." before the form, then districts 1 to 6 drawn', async () => {
  const page = await openShown();
  await pickFolder(page, 'missing');
  assert.deepEqual(await report(page), {title: 'mordovia-map', text: 'File not found.'});
  await page.evaluate("document.querySelector('dialog.error-box[open] button').click()");
  await shown(page);
  await clickButton(page);
  await drawn(page, 250, 680);
  for (let k = 2; k <= 23; ++k)
    assert.equal(await at(page, 300 + 40 * k - 251, 49) === Red, k <= 6, `district ${k}`);
});

for (const [folder, text] of [['empty', 'File not found.'], ['folder-in-place', 'File access denied.']]) {
  test(`the folder "${folder}" is "${text}"`, async () => {
    const page = await openShown();
    await pickFolder(page, folder);
    assert.deepEqual(await report(page), {title: 'mordovia-map', text});
  });
}

for (const [what, file] of [['module', 'mordovia-map.wasm'], ["program's script", 'mordovia-map.js']]) {
  test(`a page whose ${what} is missing says why it cannot start, in Russian and English`, async () => {
    const site = await serveChangedSite(siteDir, work, `no-${file}`, (copy) => fs.rmSync(path.join(copy, file)));
    try {
      const page = await engine.open(`${site.origin}/index.html`);
      assert.deepEqual(await startFailure(page), failureShown('program'));
      assert.match(await page.evaluate("document.querySelector('#start-failure p[lang=en]:not([hidden])').textContent"),
                   /did not load/);
    } finally {
      site.close();
    }
  });
}

const controlled = (page) => until(() => page.evaluate('!!navigator.serviceWorker.controller'), 'the service worker', 30000);

test('once visited, the page opens and draws with its server gone, through its service worker', async () => {
  const site = await serveChangedSite(siteDir, work, 'offline', () => {});
  const page = await openShown(site.origin);
  await controlled(page);
  site.close();
  await startedAnew(page, () => page.reload(), 30000);
  await shown(page, 30000);
  await page.keys([' ']);
  await drawn(page, ...sampleDisc());
});

test('under max-age=600 a deploy shows within two reloads, and no load mixes two versions', async () => {
  const site = await serveChangedSite(siteDir, work, 'deploy', withModuleProbe, {'Cache-Control': 'max-age=600'});
  // The versions of a load: its style sheet's, its script's and its module's.
  const versions = async (page) => ({...await page.evaluate(styleAndScriptVersions),
                                     module: await page.evaluate('self.moduleVersion')});
  try {
    const page = await openShown(site.origin);
    await controlled(page);
    // A reload as a user makes it: after the page's look for a new version.
    const settled = () => page.evaluate(workerSettled);
    const reload = async () => {
      await startedAnew(page, () => page.reload(), 30000);
      await shown(page, 30000);
      const seen = await versions(page);
      await until(settled, "the worker's look for a new version", 30000);
      return seen;
    };
    assert.deepEqual(await reload(), {style: 1, script: 1, module: 1});
    deploy(site.folder);
    const seen = [];
    for (let load = 0; load < 2 && seen.at(-1)?.script !== 2; ++load) {
      seen.push(await reload());
      const now = seen.at(-1);
      assert.ok(now.style === now.script && now.script === now.module, `one version a load: ${JSON.stringify(seen)}`);
    }
    assert.equal(seen.at(-1).script, 2, `version 2 after at most two reloads: ${JSON.stringify(seen)}`);
  } finally {
    site.close();
  }
});

for (const ratio of [1.25, 1.5]) {
  test(`at a device pixel ratio of ${ratio} the screen shows the canvas's own pixels, and a moves them 10`, async (t) => {
    const why = engine.cannot('ratio');
    if (why) return t.skip(why);
    const scaled = await launchEngine(engineName, {ratio});
    try {
      const page = await openShown(origin, scaled);
      assert.equal(await page.evaluate('Math.round(devicePixelRatio * 100)'), Math.round(ratio * 100));
      await page.keys([' ']);
      const sharp = (shot) => differing(shot, (x, y) => rgbAt(shot.canvas, x, y)) === 0;
      const before = await until(async () => {
        const shot = await screenAndCanvas(page);
        return sharp(shot) && shot.canvas.width > 1000 && shot;
      }, "the canvas's pixels on the screen");
      await page.keys(['a']);
      await until(async () => {
        const shot = await screenAndCanvas(page);
        return sharp(shot) && differing({...shot, width: shot.width - 10}, (x, y) => rgbAt(before.screen, x + 10, y)) === 0;
      }, 'the map 10 device pixels to the left');
    } finally {
      await scaled.close();
    }
  });
}

test('a screen reader is given the button, then the map, by their roles and names', async () => {
  const page = await openShown();
  assert.deepEqual([await page.role('.form-button'), await page.label('.form-button')],
                   ['button', 'Нарисовать карту Мордовии']);
  await page.keys([' ']);
  await drawn(page, ...sampleDisc());
  assert.deepEqual([await page.role('.form-scroller'), await page.label('.form-scroller')],
                   ['application', 'Карта Мордовии']);
});

test("on a touch screen the strip's d does nothing before the click, four taps after it move the map 40 pixels", async (t) => {
  const why = engine.cannot('touch');
  if (why) return t.skip(why);
  const touched = await launchEngine(engineName, {touch: true, width: 390, height: 844});
  try {
    const page = await openShown(origin, touched);
    await pickFolder(page, 'map');
    await shown(page, 30000);
    const tapKey = async (key) => {
      const box = await page.evaluate(`(() => { const b = document.querySelector('.pan-key[data-key=${key}]').getBoundingClientRect();
        return b.width > 0 && {x: b.x + b.width / 2, y: b.y + b.height / 2}; })()`);
      assert.ok(box, `the key ${key} shows`);
      await page.tap(box.x, box.y);
    };
    await tapKey('d');
    const button = await buttonCentre(page);
    await page.tap(button.x, button.y);
    await drawn(page, 250, 680); // where it stands unmoved: the tap before the click did nothing
    for (let i = 0; i < 4; ++i) await tapKey('d');
    await drawn(page, 290, 680);
  } finally {
    await touched.close();
  }
});
