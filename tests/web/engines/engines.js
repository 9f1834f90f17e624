// The three engines the page is tested in, each by its own standard
// driver, behind one small interface of the tests' own:
//   engine.name, engine.version, engine.cannot(step): why it cannot, or null;
//   engine.open(url): a page; engine.close();
//   page.evaluate(expression), page.reload(), page.keys([key, ...]),
//   page.click(x, y), page.tap(x, y), page.role(selector),
//   page.label(selector), page.screenshot(): a PNG,
//   page.pickFolder(selector, folder, servedAt).
'use strict';

const {ChromiumEngine} = require('./chromium_engine.js');
const {FirefoxEngine} = require('./firefox_engine.js');
const {WebKitEngine} = require('./webkit_engine.js');

const engines = {chromium: ChromiumEngine, firefox: FirefoxEngine, webkit: WebKitEngine};

function launchEngine(name, options = {}) {
  const engine = engines[name];
  if (!engine) throw new Error(`no engine "${name}": one of ${Object.keys(engines).join(', ')}`);
  return engine.launch(options);
}

module.exports = {launchEngine};
