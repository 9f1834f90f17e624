// The page in a browser driven by WebDriver's commands, whether over
// Marionette (Firefox) or over W3C WebDriver's HTTP (WebKit): both clients
// take a command by its WebDriver name.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
// WebDriver's own code points for keys that are no character.
const keyValues = {Enter: '\uE007', Tab: '\uE004', ArrowLeft: '\uE012'};

class W3cPage {
  constructor(client) {
    this.client = client;
  }

  open(url) {
    return this.client.command('Navigate', {url});
  }

  // A reload as the user's F5 makes it. The drivers' own Refresh command
  // goes past Firefox's service worker to the network.
  reload() {
    return this.evaluate('setTimeout(() => location.reload()), true');
  }

  evaluate(expression) {
    return this.client.command('ExecuteScript', {script: `return (${expression});`, args: []});
  }

  async element(selector) {
    const found = await this.client.command('FindElement', {using: 'css selector', value: selector});
    return found[elementKey];
  }

  // Each key typed in turn, in one chain of actions: the page gets them as
  // fast as the browser hands them on.
  keys(keys) {
    const actions = keys.flatMap((key) => {
      const value = keyValues[key] ?? key;
      return [{type: 'keyDown', value}, {type: 'keyUp', value}];
    });
    return this.perform([{type: 'key', id: 'keyboard', actions}]);
  }

  // A press and release of the primary button, or a finger, at (x, y) in
  // the viewport's CSS pixels.
  click(x, y, pointerType = 'mouse') {
    return this.perform([{type: 'pointer', id: pointerType, parameters: {pointerType}, actions: [
      {type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0},
      {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0},
    ]}]);
  }

  tap(x, y) {
    return this.click(x, y, 'touch');
  }

  async perform(actions) {
    await this.client.command('PerformActions', {actions});
    await this.client.command('ReleaseActions');
  }

  async role(selector) {
    return this.client.command('GetComputedRole', {id: await this.element(selector)});
  }

  async label(selector) {
    return this.client.command('GetComputedLabel', {id: await this.element(selector)});
  }

  // The viewport as a PNG, at the screen's device pixels.
  async screenshot() {
    return Buffer.from(await this.client.command('TakeScreenshot'), 'base64');
  }

  // Neither driver can hand a folder to a file input, so its files are
  // handed to the input as the browser's picker gives them: each with its
  // path below the picked folder's name, its bytes fetched from `servedAt`,
  // where the test's server serves `folder`.
  async pickFolder(selector, folder, servedAt) {
    const names = filesBelow(folder);
    await this.evaluate(`(async () => {
      const input = document.querySelector(${JSON.stringify(selector)});
      const files = [];
      for (const name of ${JSON.stringify(names)}) {
        const bytes = await (await fetch(${JSON.stringify(servedAt)} + '/' + name)).blob();
        const file = new File([bytes], name.split('/').pop());
        Object.defineProperty(file, 'webkitRelativePath', {value: ${JSON.stringify(path.basename(folder))} + '/' + name});
        files.push(file);
      }
      Object.defineProperty(input, 'files', {value: files, configurable: true});
      input.dispatchEvent(new Event('change'));
      return true;
    })()`);
  }
}

// Every file in and below the folder, by its path from it.
function filesBelow(folder, below = '') {
  return fs.readdirSync(path.join(folder, below), {withFileTypes: true}).flatMap((entry) => {
    const name = below ? `${below}/${entry.name}` : entry.name;
    return entry.isDirectory() ? filesBelow(folder, name) : [name];
  });
}

// An engine driven by WebDriver's commands: one window, its page navigated
// anew for each open; `limits` says, by step, why it cannot do one.
class W3cEngine {
  constructor(client, name, limits = {}) {
    this.client = client;
    this.name = name;
    this.limits = limits;
  }

  cannot(step) {
    return this.limits[step] ?? null;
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

module.exports = {W3cEngine, W3cPage};
