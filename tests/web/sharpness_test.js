// End to end: at any device pixel ratio, emulated by DevTools as a zoom
// gives it or real as a screen's scale factor gives it, every pixel of the
// page's canvas shows on one device pixel of the screen, and a pan moves
// the map by exactly 10 device pixels.
//   SITE_DIR=build/web/site node --test sharpness_test.js
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {Browser, until} = require('./devtools.js');
const {serve} = require('./site_server.js');
const {differing, rgbAt, screenAndCanvas} = require('./screen_pixels.js');

const siteDir = path.resolve(process.env.SITE_DIR ?? 'build/web/site');
let server, origin;

before(async () => {
  server = await serve(siteDir);
  origin = `http://127.0.0.1:${server.address().port}`;
});

after(() => {
  server?.closeAllConnections();
  server?.close();
});

// The viewport the issue was seen at: not a whole number of device pixels
// at any of these ratios.
const viewport = {width: 1279, height: 799};

for (const [ratio, real] of [[1.25, false], [1.33, false], [1.5, false], [1.1, false], [0.8, false],
                             [1.25, true], [1.33, true], [1.5, true]]) {
  const how = real ? 'a real scale factor' : 'emulation';
  test(`at ${viewport.width} x ${viewport.height} and a ratio of ${ratio} by ${how}, the screen shows the canvas's own pixels`, async () => {
    const browser = await Browser.launch({args: real ? [`--force-device-scale-factor=${ratio}`] : []});
    try {
      const page = await browser.newPage();
      // A scale of 0 leaves the browser's own.
      await page.open(`${origin}/index.html`, {...viewport, scale: real ? 0 : ratio});
      await until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the form');
      assert.equal(await page.evaluate('Math.round(devicePixelRatio * 100)'), Math.round(ratio * 100));
      await page.key(' ', {code: 'Space', keyCode: 32});
      await until(() => page.evaluate("document.querySelector('.form-button').hidden"), 'the click');
      // The map is drawn at the next frame; the screen then equals the canvas.
      const drawn = await until(async () => {
        const shot = await screenAndCanvas(page);
        return differing(shot, (x, y) => rgbAt(shot.canvas, x, y)) === 0 && shot;
      }, "the canvas's pixels on the screen").catch(async (error) => {
        const shot = await screenAndCanvas(page);
        throw new Error(`${error.message}: ${differing(shot, (x, y) => rgbAt(shot.canvas, x, y))} of ` +
                        `${shot.width} x ${shot.height} differ`);
      });
      assert.ok(drawn.width >= Math.floor(viewport.width * ratio) - 1, `${drawn.width} columns compared`);
      // a moves the map 10 device pixels left: every column is the one 10 to
      // its right before, but the new ones at the right edge.
      await page.key('a', {code: 'KeyA', keyCode: 65});
      const moved = (x, y) => rgbAt(drawn.screen, x + 10, y);
      await until(async () => {
        const shot = await screenAndCanvas(page);
        return differing({...shot, width: shot.width - 10}, moved) === 0 &&
          differing(shot, (x, y) => rgbAt(shot.canvas, x, y)) === 0;
      }, 'the map 10 device pixels to the left, as the canvas has it').catch(async (error) => {
        const shot = await screenAndCanvas(page);
        throw new Error(`${error.message}: ${differing({...shot, width: shot.width - 10}, moved)} differ from the ` +
                        `moved picture, ${differing(shot, (x, y) => rgbAt(shot.canvas, x, y))} from the canvas`);
      });
    } finally {
      await browser.close();
    }
  });
}
