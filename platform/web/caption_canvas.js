// The browser's text for the program's captions: a font chosen once for
// many captions, and each caption written once in black on a canvas of its
// own, its coverage read back for the program to keep as ink. Part of the
// page host (page_host.js), in the program's script.
/* exported MordoviaCaptionCanvas */
class MordoviaCaptionCanvas {
  constructor() {
    this.textCanvas = document.createElement('canvas');
    this.textContext = this.textCanvas.getContext('2d', {willReadFrequently: true});
  }

  // The face is looked for first; the bundled stand-in takes its place
  // where the system has none. A font of a given cell height is measured
  // on a context of its own (probe), which leaves the captions' font alone.
  static fontOf(family, height, scale, bold, italic) {
    return MordoviaCaptionCanvas.fontSpec(family, height, scale, bold, italic).font;
  }

  // The font, its size in pixels, and whether the stand-in draws it.
  static fontSpec(family, height, scale, bold, italic) {
    const standIn = MordoviaCaptionCanvas.isStandIn(family, bold, italic);
    const at = (pixels) => ({font: MordoviaCaptionCanvas.fontString(family, pixels, bold, italic), pixels, standIn});
    if (height <= 0) return at(Math.max(1, Math.round(-height * scale)));
    const cellAt100 = MordoviaCaptionCanvas.cellOf(family, 100, bold, italic, standIn).height;
    return at(Math.max(1, Math.round(height * scale * 100 / cellAt100)));
  }

  static fontString(family, pixels, bold, italic) {
    const face = family === null ? '' : `"${family.replace(/["\\]/g, '')}", `;
    return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels}px ${face}"Mordovia Sans"`;
  }

  static probe() {
    if (!MordoviaCaptionCanvas.probeContext)
      MordoviaCaptionCanvas.probeContext = document.createElement('canvas').getContext('2d');
    return MordoviaCaptionCanvas.probeContext;
  }

  // The cell of the font at that many pixels: its ascent and descent, each
  // rounded to whole pixels. The engines round a font's metrics each its own
  // way (Firefox up, Chromium and WebKit to the nearest), so where the
  // bundled stand-in is the face in use, its cell comes from the stand-in's
  // own numbers, as Chromium and WebKit round them: the same in every
  // engine.
  static cellOf(family, pixels, bold, italic, standIn) {
    const context = MordoviaCaptionCanvas.probe();
    let ascent, descent;
    if (standIn) {
      const {ascender, descender, unitsPerEm} = MordoviaCaptionCanvas.standIn;
      ascent = Math.round(ascender * pixels / unitsPerEm);
      descent = Math.round(descender * pixels / unitsPerEm);
    } else {
      context.font = MordoviaCaptionCanvas.fontString(family, pixels, bold, italic);
      const metrics = context.measureText('0');
      ascent = Math.round(metrics.fontBoundingBoxAscent);
      descent = Math.round(metrics.fontBoundingBoxDescent);
    }
    return {ascent, height: ascent + descent};
  }

  // Whether the face drawn for the family is the bundled stand-in: it has
  // loaded, and a line of wide and narrow letters is as wide as in the
  // stand-in alone (where it did not load, both are the browser's own face).
  static isStandIn(family, bold, italic) {
    const loaded = [...document.fonts].some((face) => face.family.replace(/"/g, '') === 'Mordovia Sans' &&
                                                       face.status === 'loaded');
    if (!loaded) return false;
    const context = MordoviaCaptionCanvas.probe();
    const width = (face) => {
      context.font = MordoviaCaptionCanvas.fontString(face, 100, bold, italic);
      return context.measureText('MWmwil0').width;
    };
    return width(family) === width(null);
  }

  // The captions' font from now on; returns its cell height.
  setFont(family, height, scale, bold, italic) {
    const {font, pixels, standIn} = MordoviaCaptionCanvas.fontSpec(family, height, scale, bold, italic);
    this.textContext.font = font;
    this.textContext.fontKerning = 'none';
    const cell = MordoviaCaptionCanvas.cellOf(family, pixels, bold, italic, standIn);
    this.fontAscent = cell.ascent;
    this.fontHeight = cell.height;
    return this.fontHeight;
  }

  // The coverage of the caption rasterized last, once.
  takeCoverage() {
    const coverage = this.lastCoverage;
    this.lastCoverage = null;
    return coverage;
  }

  // The text in black on a clear canvas, with room around its cell for
  // overhangs; the kept coverage is cut to the pixels with ink.
  rasterize(text) {
    const context = this.textContext;
    const margin = this.fontHeight;
    const width = Math.ceil(context.measureText(text).width);
    const canvasWidth = width + 2 * margin, canvasHeight = this.fontHeight + 2 * margin;
    if (this.textCanvas.width < canvasWidth || this.textCanvas.height < canvasHeight) {
      const font = context.font;
      this.textCanvas.width = Math.max(this.textCanvas.width, canvasWidth);
      this.textCanvas.height = Math.max(this.textCanvas.height, canvasHeight);
      context.font = font; // a resized canvas forgets its state
      context.fontKerning = 'none';
    }
    context.clearRect(0, 0, canvasWidth, canvasHeight);
    context.fillStyle = '#000';
    context.textBaseline = 'alphabetic';
    context.fillText(text, margin, margin + this.fontAscent);
    const pixels = context.getImageData(0, 0, canvasWidth, canvasHeight).data;
    let left = canvasWidth, top = canvasHeight, right = 0, bottom = 0;
    for (let y = 0; y < canvasHeight; ++y)
      for (let x = 0; x < canvasWidth; ++x)
        if (pixels[(y * canvasWidth + x) * 4 + 3] !== 0) {
          left = Math.min(left, x); right = Math.max(right, x + 1);
          top = Math.min(top, y); bottom = Math.max(bottom, y + 1);
        }
    if (left >= right) left = right = top = bottom = margin;
    const coverage = new Uint8Array(Math.max(0, (right - left) * (bottom - top)));
    for (let y = top; y < bottom; ++y)
      for (let x = left; x < right; ++x)
        coverage[(y - top) * (right - left) + (x - left)] = pixels[(y * canvasWidth + x) * 4 + 3];
    this.lastCoverage = coverage;
    const advance = context.measureText(text).width;
    return {width: advance, left: left - margin, top: top - margin, right: right - margin, bottom: bottom - margin};
  }
}

// The stand-in's ascender and descender, in its units (DejaVu Sans: both of
// its bundled faces have these).
MordoviaCaptionCanvas.standIn = {ascender: 1901, descender: 483, unitsPerEm: 2048};
