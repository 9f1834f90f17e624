// Firefox ESR, through Marionette, as the tests' engines are driven.
'use strict';

const {Marionette} = require('./marionette.js');
const {W3cEngine} = require('./w3c_page.js');

// What Firefox cannot be made to do through its driver, by step.
const limits = {
  folder: 'Marionette takes files for a file input, not a folder ("File not found" for a directory), so the ' +
    "folder's files are handed to the input by script, as the browser's picker hands them",
};

class FirefoxEngine extends W3cEngine {
  // `ratio`: the device pixel ratio, as a screen's scale factor gives it;
  // `touch`: a touch screen as the primary pointer, coarse and not hovering.
  static async launch({ratio = 1, touch = false, width = 1280, height = 800} = {}) {
    const preferences = {'layout.css.devPixelsPerPx': String(ratio)};
    if (touch) Object.assign(preferences, {'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
                                           'dom.w3c_touch_events.enabled': 1});
    const client = await Marionette.launch({width, height, preferences});
    const engine = new FirefoxEngine(client, 'Firefox', limits);
    engine.version = `${client.capabilities.browserVersion} ESR`;
    return engine;
  }
}

module.exports = {FirefoxEngine};
