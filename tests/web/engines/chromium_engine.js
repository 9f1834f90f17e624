// Chromium, through its DevTools protocol, as the tests' engines are driven.
'use strict';

const {Browser} = require('../devtools.js');

// The key codes Chromium's input events carry beside the key's value.
const keyCodes = {' ': ['Space', 32], Enter: ['Enter', 13], Tab: ['Tab', 9], ArrowLeft: ['ArrowLeft', 37]};

class ChromiumPage {
  constructor(page) {
    this.page = page;
  }

  evaluate(expression) {
    return this.page.evaluate(expression);
  }

  reload() {
    return this.page.send('Page.reload');
  }

  // Sent together, as a user's quick presses come.
  keys(keys) {
    return Promise.all(keys.map((key) => {
      const [code, keyCode] = keyCodes[key] ?? [`Key${key.toUpperCase()}`, key.toUpperCase().charCodeAt(0)];
      const text = key === 'Enter' ? '\r' : key.length === 1 ? key : '';
      return this.page.key(key, {code, keyCode, text});
    }));
  }

  click(x, y) {
    return this.page.click(x, y);
  }

  tap(x, y) {
    return this.page.tap(x, y);
  }

  async axNode(selector) {
    const {root} = await this.page.send('DOM.getDocument');
    const {nodeId} = await this.page.send('DOM.querySelector', {nodeId: root.nodeId, selector});
    const {nodes} = await this.page.send('Accessibility.getPartialAXTree', {nodeId, fetchRelatives: false});
    return nodes[0];
  }

  async role(selector) {
    return (await this.axNode(selector)).role?.value;
  }

  async label(selector) {
    return (await this.axNode(selector)).name?.value;
  }

  screenshot() {
    return this.page.screenshot();
  }

  // The folder itself, through the file input, as the browser's picker gives it.
  pickFolder(selector, folder) {
    return this.page.setFolder(selector, folder);
  }
}

class ChromiumEngine {
  // `ratio`: the screen's scale factor, real, as a display's; `touch`: a
  // phone's touch screen and no mouse.
  static async launch({ratio = 1, touch = false, width = 1280, height = 800} = {}) {
    const browser = await Browser.launch({args: ratio === 1 ? [] : [`--force-device-scale-factor=${ratio}`]});
    const engine = new ChromiumEngine(browser, {touch, width, height, ratio});
    engine.version = (await browser.send('Browser.getVersion')).product.split('/')[1];
    return engine;
  }

  constructor(browser, view) {
    this.browser = browser;
    this.view = view;
    this.name = 'Chromium';
  }

  cannot() {
    return null;
  }

  async open(url) {
    const page = await this.browser.newPage();
    const {width, height, touch, ratio} = this.view;
    // A scale of 0 leaves the browser's own, the screen's real one.
    await page.open(url, {width, height, touch, scale: ratio === 1 ? 1 : 0});
    return new ChromiumPage(page);
  }

  close() {
    return this.browser.close();
  }
}

module.exports = {ChromiumEngine};
