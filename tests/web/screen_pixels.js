// The screen's pixels beside the canvas's: a page is sharp where each pixel
// of its canvas shows on one device pixel of the screen.
'use strict';

const {decodePng} = require('./png.js');

// The screen's pixels of the client area that the client area covers whole
// (the last row and column are shared with the page's strip and the edge).
async function screenAndCanvas(page) {
  const {width, height, canvasPng} = await page.evaluate(`(() => {
    const scroller = document.querySelector('.form-scroller');
    return {width: Math.floor(scroller.clientWidth * devicePixelRatio),
            height: Math.floor(scroller.clientHeight * devicePixelRatio),
            canvasPng: document.querySelector('.form-surface').toDataURL('image/png')};
  })()`);
  const screen = decodePng(await page.screenshot());
  const canvas = decodePng(Buffer.from(canvasPng.split(',')[1], 'base64'));
  return {width: Math.min(width, screen.width), height: Math.min(height, screen.height), screen, canvas};
}

const rgbAt = (image, x, y) => {
  const i = (y * image.width + x) * 4;
  return (image.pixels[i] << 16) | (image.pixels[i + 1] << 8) | image.pixels[i + 2];
};

// How many of the screen's pixels, from column `from` on, differ from what
// `expected(x, y)` says should be there.
function differing({width, height, screen}, expected, from = 0) {
  let count = 0;
  for (let y = 0; y < height; ++y)
    for (let x = from; x < width; ++x)
      if (rgbAt(screen, x, y) !== expected(x, y)) ++count;
  return count;
}

module.exports = {differing, rgbAt, screenAndCanvas};
