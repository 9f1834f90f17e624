// The page read back as any engine's test sees it, through nothing but
// `page.evaluate(expression)`: its canvas's pixels, its form, its reports,
// its start failure; and the region-file fixtures that show them.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {until} = require('./until.js');

const sampleMapDir = path.resolve(process.env.SAMPLE_MAP_DIR ?? 'data/mordovia');
const White = 'FFFFFF', Black = '000000', Red = 'FF0000';

// How long a step may take that reads, fills or draws lists of a hundred
// million points: seconds on an idle machine, many times that beside a full
// test run on a slower one.
const longWorkMs = 60000;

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

// The sample map's region 1 marker, as its file gives it.
function sampleMapMarker() {
  return fs.readFileSync(path.join(sampleMapDir, 'raion1.krd'), 'latin1').split('\r\n')[2].split(' ').map(Number);
}

function shown(page, deadlineMs) {
  return until(() => page.evaluate("!!document.querySelector('.form-window.shown')"), 'the form', deadlineMs);
}

// `act` starts the program anew (a folder picked, a reload): the form of
// before is marked, and the wait is for a form without the mark.
async function startedAnew(page, act, deadlineMs) {
  await page.evaluate("document.querySelector('.form-window').dataset.before = 'yes'");
  await act();
  await until(() => page.evaluate("!!document.querySelector('.form-window:not([data-before])')"), 'the program started anew',
              deadlineMs);
}

// A row of the canvas's device pixels, each as RRGGBB.
function row(page, x, y, width) {
  return page.evaluate(`(() => {
    const canvas = document.querySelector('.form-surface');
    const data = canvas.getContext('2d').getImageData(${x}, ${y}, ${width}, 1).data;
    const row = [];
    for (let i = 0; i < data.length; i += 4)
      row.push([data[i], data[i + 1], data[i + 2]].map((c) => c.toString(16).padStart(2, '0')).join('').toUpperCase());
    return row;
  })()`);
}

async function at(page, x, y) {
  return (await row(page, x, y, 1))[0];
}

// The button's place in CSS pixels, while it shows.
function buttonCentre(page) {
  return page.evaluate(`(() => {
    const button = document.querySelector('.form-button');
    if (!button || button.hidden) return null;
    const box = button.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  })()`);
}

// The 13-pixel disc of a marker at device (x, y) stands exactly there:
// outline at x - 7 and x + 5, white beside it, red inside.
async function exactDiscAt(page, x, y, r = 6) {
  const pixels = await row(page, x - r - 2, y - 1, 2 * r + 3);
  return pixels[0] === White && pixels[1] === Black && pixels[r + 1] === Red && pixels[2 * r + 1] === Black &&
    pixels[2 * r + 2] === White;
}

async function drawn(page, x, y, r = 6) {
  return until(() => exactDiscAt(page, x, y, r), `the disc at (${x}, ${y})`).catch(async (error) => {
    throw new Error(`${error.message}; row ${y - 1}: ${(await row(page, x - r - 2, y - 1, 2 * r + 3)).join(' ')}`);
  });
}

// The cell height of the window font at that many device pixels.
function fontHeight(page, pixels) {
  return page.evaluate(`(() => { const c = document.createElement('canvas').getContext('2d');
    c.font = '${pixels}px "MS Sans Serif", "Mordovia Sans"'; const m = c.measureText('0');
    return Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent); })()`);
}

// The error report, once it shows: its title and text.
function report(page) {
  return until(() => page.evaluate(`(() => {
    const dialog = document.querySelector('dialog.error-box[open]');
    if (!dialog) return null;
    return {title: dialog.querySelector('.error-box-title').textContent, text: dialog.querySelector('p').textContent};
  })()`), 'the error report', longWorkMs);
}

// The start failure's shown paragraphs, by language, once it shows: which
// of them has the stop icon, and whether a folder can still be picked.
function startFailure(page) {
  return until(() => page.evaluate(`(() => {
    const failure = document.getElementById('start-failure');
    if (failure.hidden) return null;
    const shown = [...failure.querySelectorAll('p')].filter((p) => !p.hidden);
    return {why: [...new Set(shown.map((p) => p.dataset.why))], languages: shown.map((p) => p.lang),
            title: failure.querySelector('.error-box-title').textContent,
            icons: shown.map((p) => getComputedStyle(p).backgroundImage.includes('stop.svg')),
            folderPickable: !document.getElementById('folder').disabled};
  })()`), 'the start failure');
}

// What startFailure() gives for a failure of that kind.
const failureShown = (why) => ({why: [why], languages: ['ru', 'en'], title: 'mordovia-map', icons: [true, false],
                                folderPickable: false});

module.exports = {
  Black, Red, White, at, buttonCentre, drawn, exactDiscAt, failureShown, fontHeight, longWorkMs, makeFixture, report, row,
  sampleMapDir, sampleMapMarker, shown, startFailure, startedAnew,
};
