// WebKitGTK, Safari's engine, through WebKitWebDriver and its MiniBrowser,
// as the tests' engines are driven.
'use strict';

const {WebDriver} = require('./webdriver.js');
const {W3cPage} = require('./w3c_page.js');

// What WebKitGTK here cannot be made to do, by step.
const limits = {
  ratio: 'WebKitGTK takes its scale from GDK_SCALE, a whole number, and has no fractional device pixel ratio to set',
  touch: 'WebKitGTK makes a pointer coarse only for a touch screen among the display\'s devices, and the X server here has none',
};

class WebKitEngine {
  static async launch({width = 1280, height = 800} = {}) {
    const client = await WebDriver.launch({width, height});
    const engine = new WebKitEngine(client);
    engine.version = `GTK ${client.capabilities.browserVersion}`;
    return engine;
  }

  constructor(client) {
    this.client = client;
    this.name = 'WebKit';
  }

  cannot(step) {
    return limits[step] ?? null;
  }

  async open(url) {
    const page = new W3cPage(this.client);
    await page.open(url);
    return page;
  }

  close() {
    return this.client.close();
  }
}

module.exports = {WebKitEngine};
