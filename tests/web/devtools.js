// A small client of the DevTools protocol on Node's standard library: it
// starts Debian's headless Chromium with the protocol on a pipe, and talks
// to one page. No package from npm is needed.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {endProcessGroup, watchExit} = require('./engines/processes.js');
const {until} = require('./until.js');
const {Answers} = require('./engines/answers.js');

const commandDeadlineMs = 20000;

class Browser {
  // `args`: more of the browser's switches, as a real scale factor
  // (--force-device-scale-factor) is given.
  static async launch({args = []} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-chromium-'));
    // Root may run Chromium only without its sandbox; the test's pages are our own.
    const child = spawn('chromium', [
      '--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-features=Translate,MediaRouter,OptimizationHints', '--metrics-recording-only',
      '--remote-debugging-pipe', `--user-data-dir=${profile}`, ...args, 'about:blank',
    ], {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true}); // a process group of its own
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', {discover: true});
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.answers = new Answers(commandDeadlineMs);
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited = watchExit(child);
  }

  receive(message) {
    if (message.id !== undefined) {
      this.answers.answer(message.id, message.error?.message, message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return this.answers.awaited(id, method);
  }

  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    return new Page(this, sessionId);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((resolve) => setTimeout(resolve, 5000))]);
    } catch { /* it may be gone already */ }
    await endProcessGroup(this.child, this.exited);
    fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.consoleMessages = [];
    this.requests = [];
    this.exceptions = [];
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled')
        this.consoleMessages.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
      else if (message.method === 'Runtime.exceptionThrown')
        this.exceptions.push(message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.exception?.value ?? message.params.exceptionDetails.text);
      else if (message.method === 'Network.requestWillBeSent')
        this.requests.push(message.params.request.url);
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  // `touch`: a touch screen and no mouse, as a phone has.
  async open(url, {width = 1920, height = 1080, scale = 1, touch = false} = {}) {
    await this.send('Runtime.enable');
    await this.send('Network.enable');
    await this.send('Page.enable');
    await this.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: scale, mobile: touch});
    if (touch) await this.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await this.send('Emulation.setFocusEmulationEnabled', {enabled: true});
    await this.send('Page.navigate', {url});
  }

  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  async key(key, {code, keyCode, text = key, modifiers = 0} = {}) {
    const common = {key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers};
    await this.send('Input.dispatchKeyEvent', {type: text ? 'keyDown' : 'rawKeyDown', text, ...common});
    await this.send('Input.dispatchKeyEvent', {type: 'keyUp', ...common});
  }

  async click(x, y) {
    for (const type of ['mousePressed', 'mouseReleased'])
      await this.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
  }

  // A finger down at (x, y), in CSS pixels, and up again unless `hold`.
  async tap(x, y, {hold = false} = {}) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    if (!hold) await this.lift();
  }

  lift() {
    return this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  // The viewport as a PNG, at the screen's device pixels.
  async screenshot() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }

  async setFolder(selector, folder) {
    const {root} = await this.send('DOM.getDocument');
    const {nodeId} = await this.send('DOM.querySelector', {nodeId: root.nodeId, selector});
    await this.send('DOM.setFileInputFiles', {nodeId, files: [folder]});
  }
}

module.exports = {Browser, until};
