// The web page's figures, in headless Chromium on a 1920 x 1080 viewport:
// the site's size as sent raw and compressed, the time from navigation to
// the shown page and to the first drawn map, and a pan step on the sample
// map (the key's handler, the present and the copy to the page's canvas)
// against the bare copy of the same area (putImageData), its floor here.
//   node bench/web_bench.js SITE_DIR [ROUNDS]
'use strict';

const fs = require('node:fs');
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

async function panStep(browser, origin) {
  const page = await browser.newPage();
  await page.open(`${origin}/index.html`);
  await until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the page', 30000);
  await page.key(' ', {code: 'Space', keyCode: 32});
  return page.evaluate(`(() => {
    const host = document.querySelector('#program > div').mordoviaHost;
    // The page's clock counts in steps of 0.1 ms: each figure is a batch's
    // mean, and the batches' median is taken.
    const batches = 9, perBatch = 100, step = [], floor = [];
    const key = (k) => host.keyDown({target: host.scroller, key: k, ctrlKey: false, metaKey: false, altKey: false,
                                     preventDefault() {}});
    const image = host.context.getImageData(0, 0, 1920, 1080);
    let pressed = 0;
    // Warm: the browser compiles hot WebAssembly functions again, optimized.
    for (; pressed < 500; ++pressed) {
      key(pressed % 2 ? 'a' : 'd');
      host.call('_mordovia_form_paint', 0);
    }
    for (let b = 0; b < batches; ++b) {
      let t = performance.now();
      for (let i = 0; i < perBatch; ++i) {
        key(pressed++ % 2 ? 'a' : 'd');
        host.call('_mordovia_form_paint', 0);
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
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
})();
