// A small client of W3C WebDriver over HTTP, on Node's standard library: it
// starts Debian's WebKitWebDriver, which runs WebKitGTK's MiniBrowser, on an
// X server of its own, and sends it WebDriver's commands.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {until} = require('../until.js');
const {endProcessGroup, watchExit} = require('./processes.js');

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const commandDeadlineMs = 60000;

// A port nothing listens on now, picked by the system.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// An X server on a display number no other one holds: Xvfb picks it and
// writes it to a pipe once it listens, so two runs never share a display.
async function startX(width, height) {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
                      {stdio: ['ignore', 'ignore', 'pipe', 'pipe'], detached: true});
  let said = '';
  child.stdio[3].on('data', (chunk) => { said += chunk; });
  const display = await until(() => said.endsWith('\n') && `:${said.trim()}`, 'the X server', 30000);
  return {child, display, exited: watchExit(child)};
}

class WebDriver {
  static async launch({width = 1280, height = 800} = {}) {
    const x = await startX(width, height);
    const port = await freePort();
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-webkit-'));
    const child = spawn('WebKitWebDriver', [`--port=${port}`], {
      stdio: ['ignore', 'ignore', 'pipe'], detached: true,
      // A home and a bus of the run's own: no state is kept from one run to the next.
      env: {...process.env, DISPLAY: x.display, HOME: home, XDG_CACHE_HOME: path.join(home, 'cache'),
            XDG_DATA_HOME: path.join(home, 'data'), XDG_CONFIG_HOME: path.join(home, 'config'),
            WAYLAND_DISPLAY: '', DBUS_SESSION_BUS_ADDRESS: 'disabled:'},
    });
    const driver = new WebDriver(child, x, home, `http://127.0.0.1:${port}`);
    await until(() => fetch(`${driver.base}/status`).then((r) => r.ok).catch(() => false), 'WebKitWebDriver', 30000);
    const session = await driver.post('/session', {capabilities: {alwaysMatch: {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation', `--geometry=${width}x${height}`]},
    }}});
    driver.sessionId = session.sessionId;
    driver.capabilities = session.capabilities;
    return driver;
  }

  constructor(child, x, home, base) {
    this.child = child;
    this.x = x;
    this.home = home;
    this.base = base;
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    this.exited = watchExit(child);
  }

  async request(method, route, body) {
    const response = await fetch(`${this.base}${route}`, {
      method, headers: {'Content-Type': 'application/json'}, body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(commandDeadlineMs),
    });
    const {value} = await response.json();
    if (!response.ok) throw new Error(`${method} ${route}: ${value?.error}: ${value?.message}`);
    return value;
  }

  post(route, body = {}) {
    return this.request('POST', route, body);
  }

  // The commands by their WebDriver names, as the Marionette client has them.
  command(name, parameters = {}) {
    const session = `/session/${this.sessionId}`;
    const element = `${session}/element/${parameters.id}`;
    const routes = {
      Navigate: ['POST', `${session}/url`], ExecuteScript: ['POST', `${session}/execute/sync`],
      FindElement: ['POST', `${session}/element`], ElementClick: ['POST', `${element}/click`],
      ElementSendKeys: ['POST', `${element}/value`], PerformActions: ['POST', `${session}/actions`],
      ReleaseActions: ['DELETE', `${session}/actions`], TakeScreenshot: ['GET', `${session}/screenshot`],
      GetComputedRole: ['GET', `${element}/computedrole`], GetComputedLabel: ['GET', `${element}/computedlabel`],
      Refresh: ['POST', `${session}/refresh`], SetWindowRect: ['POST', `${session}/window/rect`],
    };
    const [method, route] = routes[name];
    return this.request(method, route, method === 'POST' ? parameters : undefined);
  }

  async close() {
    if (this.sessionId) await this.request('DELETE', `/session/${this.sessionId}`).catch(() => {});
    await endProcessGroup(this.child, this.exited);
    await endProcessGroup(this.x.child, this.x.exited);
    fs.rmSync(this.home, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  }
}

module.exports = {WebDriver};
