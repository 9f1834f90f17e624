// A small client of the DevTools protocol on Node's standard library: it
// starts Debian's headless Chromium with the protocol on a pipe, and talks
// to one page. No package from npm is needed.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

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
    this.pending = new Map();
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
    this.exited = new Promise((resolve) => child.on('exit', () => {
      this.exitedAt = Date.now();
      resolve();
    }));
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    // No answer is an error of its own, not a test that waits for ever.
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${method}: no answer in ${commandDeadlineMs} ms`));
      }, commandDeadlineMs);
      this.pending.set(id, {
        resolve: (value) => { clearTimeout(timer); resolve(value); },
        reject: (error) => { clearTimeout(timer); reject(error); },
        method,
      });
    });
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
    // The browser and every helper it started, so none is left writing to
    // the profile or holding the test's output open. Its process group is
    // signalled only while node has not reaped the browser: until then no
    // other process can have its number, so no other group is hit.
    if (this.child.exitCode === null && this.child.signalCode === null) {
      try {
        process.kill(-this.child.pid, 'SIGKILL');
      } catch { /* gone already */ }
    }
    await this.exited;
    await until(() => {
      const left = helpersLeft(this.child.pid, this.exitedAt);
      for (const pid of left) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch { /* gone already */ }
      }
      return left.length === 0;
    }, "the browser's processes to end");
    fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  }
}

// The processes of the browser's group that were started before it ended,
// each by its own number: a group that took the number since is another's.
function helpersLeft(group, endedAt) {
  let bootMs;
  try {
    bootMs = Date.now() - Number(fs.readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000;
  } catch {
    return [];
  }
  const ticksMs = 10; // the kernel's clock ticks, 100 a second
  const left = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // ended meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    // A helper that has ended waits as a zombie for the init process to reap
    // it, which this machine's does up to seconds late: it holds no file
    // and runs nothing, so it is not left.
    if (fields[0] === 'Z' || fields[0] === 'X') continue;
    const startedMs = bootMs + Number(fields[19]) * ticksMs;
    if (Number(fields[2]) === group && startedMs <= endedAt) left.push(Number(entry));
  }
  return left;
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

  async setFolder(selector, folder) {
    const {root} = await this.send('DOM.getDocument');
    const {nodeId} = await this.send('DOM.querySelector', {nodeId: root.nodeId, selector});
    await this.send('DOM.setFileInputFiles', {nodeId, files: [folder]});
  }
}

// Polls until `probe` gives a value that is not false, or the deadline passes.
async function until(probe, what, deadlineMs = 15000) {
  const deadline = Date.now() + deadlineMs;
  let last;
  for (;;) {
    try {
      last = await probe();
      if (last !== false && last !== undefined && last !== null) return last;
    } catch (error) {
      last = error;
    }
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}; last: ${last}`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

module.exports = {Browser, until};
