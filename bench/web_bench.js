// The web page's figures, in headless Chromium on a 1920 x 1080 viewport:
// the site's size as sent raw and compressed, the time from navigation to
// the shown page and to the first drawn map, a pan step on the sample map
// (the key's handler, the present and the copy to the page's canvas)
// against the bare copy of the same area (putImageData), its floor here;
// the same step on a map with a zig-zag of 2 000 000 vertices, against the
// sample map's; and 20 presses of d sent at once, timed until the map shows
// 200 pixels further right, on a detailed map against plain squares
// (bench/make_bench_map.py), as bench/held_key_bench.sh does for the
// desktop programs.
//   node bench/web_bench.js SITE_DIR [ROUNDS]
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {Browser, until} = require('../tests/web/devtools.js');
const {serve} = require('../tests/web/site_server.js');

const siteDir = path.resolve(process.argv[2] ?? 'build/web/site');
const rounds = Number(process.argv[3] ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function siteSizes() {
  let raw = 0, gzip = 0;
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) { walk(file); continue; }
      if (entry.name.endsWith('.txt')) continue; // the notices are not fetched by the page
      const bytes = fs.readFileSync(file);
      raw += bytes.length;
      // Fonts are compressed already; a server sends them as they are.
      gzip += entry.name.endsWith('.woff2') ? bytes.length : zlib.gzipSync(bytes, {level: 9}).length;
    }
  };
  walk(siteDir);
  return {raw, gzip};
}

async function firstMap(browser, origin) {
  const page = await browser.newPage();
  const start = Date.now();
  await page.open(`${origin}/index.html`);
  await until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the page', 30000);
  const shown = Date.now() - start;
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(() => page.evaluate(`(() => { const d = document.querySelector('.form-surface').getContext('2d')
    .getImageData(0, 0, 1920, 1080).data; for (let i = 0; i < d.length; i += 4) if (d[i] === 255 && d[i + 1] === 0) return true; return false; })()`),
  'the map', 30000);
  const drawn = Date.now() - start;
  await page.send('Page.close');
  return {shown, drawn};
}

async function pageOn(browser, origin, folder) {
  const page = await browser.newPage();
  await page.open(`${origin}/index.html`);
  const shown = "!!document.querySelector('.form-window.shown')";
  await until(() => page.evaluate(shown), 'the page', 30000);
  if (folder) {
    await page.evaluate("document.querySelector('.form-window').dataset.before = 'yes'");
    await page.setFolder('#folder', folder);
    await until(() => page.evaluate("!!document.querySelector('.form-window.shown:not([data-before])')"), 'the map',
                120000);
  }
  return page;
}

const redAt = (page, x, y) => page.evaluate(`(() => { const d = document.querySelector('.form-surface')
  .getContext('2d').getImageData(${x}, ${y}, 1, 1).data; return d[0] === 255 && d[1] === 0 && d[2] === 0; })()`);

// From picking a folder to the button shown, and the memory the page holds
// then: its JavaScript heap and the program's memory.
async function openFolderTimed(browser, origin, folder) {
  const page = await pageOn(browser, origin, null);
  await page.send('Performance.enable');
  await page.evaluate("document.querySelector('.form-window').dataset.before = 'yes'");
  const start = Date.now();
  await page.setFolder('#folder', folder);
  await until(() => page.evaluate("!!document.querySelector('.form-window.shown:not([data-before])')"), 'the map', 600000);
  const elapsed = Date.now() - start;
  await page.send('HeapProfiler.collectGarbage');
  const {metrics} = await page.send('Performance.getMetrics');
  const jsHeap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasm = await page.evaluate("document.querySelector('#program > div').mordoviaHost.module.HEAPU8.length");
  await page.send('Page.close');
  return {elapsed, memory: jsHeap + wasm};
}

// Region 1's marker (450, 550) shows at (200, 300) after the click.
async function heldKeys(browser, origin, folder) {
  const page = await pageOn(browser, origin, folder);
  await page.key(' ', {code: 'Space', keyCode: 32});
  await until(() => redAt(page, 200, 300), 'the map', 120000);
  const start = Date.now();
  await Promise.all(Array.from({length: 20}, () => page.key('d', {code: 'KeyD', keyCode: 68})));
  while (!(await redAt(page, 400, 300)))
    if (Date.now() - start > 120000) throw new Error('the map never moved 200 pixels');
  const elapsed = Date.now() - start;
  await page.send('Page.close');
  return elapsed;
}

async function panStep(browser, origin, folder, {warm = 500, batches = 9, perBatch = 100} = {}) {
  const page = await pageOn(browser, origin, folder);
  await page.key(' ', {code: 'Space', keyCode: 32});
  const result = await page.evaluate(`(() => {
    const host = document.querySelector('#program > div').mordoviaHost;
    // The page's clock counts in steps of 0.1 ms: each figure is a batch's
    // mean, and the batches' median is taken.
    const batches = ${batches}, perBatch = ${perBatch}, step = [], floor = [];
    const key = (k) => host.keyDown({target: host.scroller, key: k, ctrlKey: false, metaKey: false, altKey: false,
                                     preventDefault() {}});
    const image = host.context.getImageData(0, 0, 1920, 1080);
    let pressed = 0;
    // Warm: the browser compiles hot WebAssembly functions again, optimized.
    for (; pressed < ${warm}; ++pressed) {
      key(pressed % 2 ? 'a' : 'd');
      host.tell('paint', 0);
    }
    for (let b = 0; b < batches; ++b) {
      let t = performance.now();
      for (let i = 0; i < perBatch; ++i) {
        key(pressed++ % 2 ? 'a' : 'd');
        host.tell('paint', 0);
      }
      step.push((performance.now() - t) / perBatch);
      t = performance.now();
      for (let i = 0; i < perBatch; ++i)
        host.context.putImageData(image, 0, 0, 0, 0, 1014, 760); // the sample map's bounds, old and new
      floor.push((performance.now() - t) / perBatch);
    }
    const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];
    return {step: median(step), floor: median(floor)};
  })()`);
  await page.send('Page.close');
  return result;
}

// The sample map with region 1's outline a zig-zag of 2 000 000 vertices
// between columns 300 and 900, over 500 rows.
function writeZigZagMap(folder, sample) {
  fs.mkdirSync(folder, {recursive: true});
  for (let k = 2; k <= 23; ++k)
    fs.copyFileSync(path.join(sample, `raion${k}.krd`), path.join(folder, `raion${k}.krd`));
  const count = 2000000, lines = ['Zig-zag', 'Zig-zag', '600 500', String(count), '0 0', '0 0', '0'];
  for (let i = 0; i < count; ++i) lines.push(`${i % 2 ? 1150 : 550} ${300 + Math.floor(i / 4000)}`);
  fs.writeFileSync(path.join(folder, 'raion1.krd'), lines.join('\r\n') + '\r\n');
}

(async () => {
  const server = await serve(siteDir);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await Browser.launch();
  try {
    const sizes = siteSizes();
    console.log(`site: ${(sizes.raw / 1024).toFixed(1)} KiB raw, ${(sizes.gzip / 1024).toFixed(1)} KiB as sent compressed`);
    const starts = [];
    for (let i = 0; i < rounds; ++i) starts.push(await firstMap(browser, origin));
    console.log(`navigation to shown page: median ${median(starts.map((s) => s.shown))} ms; ` +
                `to first drawn map (Space sent once shown): median ${median(starts.map((s) => s.drawn))} ms`);
    const pans = [];
    for (let i = 0; i < rounds; ++i) pans.push(await panStep(browser, origin));
    const step = median(pans.map((p) => p.step)), floor = median(pans.map((p) => p.floor));
    console.log(`pan step on the sample map: median ${(step * 1000).toFixed(0)} us; bare putImageData of its area ` +
                `${(floor * 1000).toFixed(0)} us; ratio ${(step / floor).toFixed(2)}`);
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-web-bench-'));
    try {
      const zigZag = path.join(work, 'zigzag');
      writeZigZagMap(zigZag, path.join(__dirname, '../data/mordovia'));
      const zigZagPans = [];
      for (let i = 0; i < rounds; ++i)
        zigZagPans.push(await panStep(browser, origin, zigZag, {warm: 10, batches: 5, perBatch: 10}));
      const zigZagStep = median(zigZagPans.map((p) => p.step));
      console.log(`pan step on a zig-zag of 2 000 000 vertices: median ${(zigZagStep * 1000).toFixed(0)} us; ` +
                  `${(zigZagStep / step).toFixed(2)}x the sample map's`);
      const held = {};
      for (const kind of ['squares', 'noisy']) {
        execFileSync('python3', [path.join(__dirname, 'make_bench_map.py'), kind, path.join(work, kind)]);
        const times = [];
        for (let i = 0; i < rounds; ++i) times.push(await heldKeys(browser, origin, path.join(work, kind)));
        held[kind] = median(times);
        console.log(`20 presses of d at once, ${kind}: median ${held[kind]} ms over ${rounds} runs`);
      }
      console.log(`noisy / squares: ${(held.noisy / held.squares).toFixed(2)}x`);
      // 23 files of 250 MB, each a valid head and outline and then junk the
      // loader never reads (sparse files: they take no disk), against the
      // sample map's folder.
      const junk = path.join(work, 'junk-tailed');
      fs.mkdirSync(junk);
      for (let k = 1; k <= 23; ++k) {
        const file = path.join(junk, `raion${k}.krd`);
        fs.copyFileSync(path.join(__dirname, '../data/mordovia', `raion${k}.krd`), file);
        fs.appendFileSync(file, 'junk that is no number\r\n');
        fs.truncateSync(file, 250 * 1024 * 1024);
      }
      const opened = {};
      for (const [name, folder] of [['sample map', path.join(__dirname, '../data/mordovia')], ['23 x 250 MB', junk]]) {
        const runs = [];
        for (let i = 0; i < rounds; ++i) runs.push(await openFolderTimed(browser, origin, folder));
        opened[name] = {elapsed: median(runs.map((r) => r.elapsed)), memory: median(runs.map((r) => r.memory))};
        console.log(`picking the ${name} folder to the button shown: median ${opened[name].elapsed} ms; ` +
                    `memory then ${(opened[name].memory / 1048576).toFixed(1)} MiB`);
      }
      console.log(`23 x 250 MB / sample map: ${(opened['23 x 250 MB'].elapsed / opened['sample map'].elapsed).toFixed(2)}x ` +
                  `the time, +${((opened['23 x 250 MB'].memory - opened['sample map'].memory) / 1048576).toFixed(1)} MiB`);
    } finally {
      fs.rmSync(work, {recursive: true, force: true});
    }
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
})();
