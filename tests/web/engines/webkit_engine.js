// WebKitGTK, Safari's engine, through WebKitWebDriver and its MiniBrowser,
// as the tests' engines are driven.
'use strict';

const {WebDriver} = require('./webdriver.js');
const {W3cEngine} = require('./w3c_page.js');

// What WebKitGTK here cannot be made to do, by step.
const limits = {
  folder: 'WebKitWebDriver takes a folder for a file input but hands the page none of its files, so the ' +
    "folder's files are handed to the input by script, as the browser's picker hands them",
  ratio: 'WebKitGTK takes its scale from GDK_SCALE, a whole number, and has no fractional device pixel ratio to set',
  touch: 'WebKitGTK has no setting for a touch screen: on the X server here (pointer: coarse) does not match, ' +
    'navigator.maxTouchPoints is 0 and the page has no touch events, so the strip has no keys to tap',
};

class WebKitEngine extends W3cEngine {
  static async launch({width = 1280, height = 800} = {}) {
    const client = await WebDriver.launch({width, height});
    const engine = new WebKitEngine(client, 'WebKit', limits);
    engine.version = `GTK ${client.capabilities.browserVersion}`;
    return engine;
  }
}

module.exports = {WebKitEngine};
