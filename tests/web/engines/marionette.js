// A small client of Marionette, Firefox's own remote protocol, on Node's
// standard library: it starts Debian's headless Firefox ESR on a profile of
// its own and sends it WebDriver's commands over TCP. Each message is its
// length in bytes, a colon, then JSON; the browser speaks first.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {until} = require('../until.js');
const {Answers} = require('./answers.js');
const {endProcessGroup, watchExit} = require('./processes.js');

const commandDeadlineMs = 60000;

// Quiet and reproducible: no first-run pages, no updates, no telemetry; the
// port is the system's pick, written to the profile once it listens.
const preferences = {
  'marionette.port': 0,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.aboutwelcome.enabled': false,
  'app.update.disabledForTesting': true,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'services.settings.server': 'data:,',
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  // The service worker on http://127.0.0.1, a secure context as in Chromium.
  'dom.serviceWorkers.testing.enabled': true,
};

class Marionette {
  // `preferences`: more of the profile's, as a pixel ratio is given.
  static async launch({width = 1280, height = 800, preferences: more = {}} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mordovia-firefox-'));
    const lines = Object.entries({...preferences, ...more}).map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});`);
    fs.writeFileSync(path.join(profile, 'user.js'), lines.join('\n') + '\n');
    const child = spawn('firefox-esr', ['--marionette', '--headless', '--no-remote', '--profile', profile], {
      stdio: ['ignore', 'ignore', 'pipe'], detached: true,
      env: {...process.env, MOZ_HEADLESS: '1', MOZ_HEADLESS_WIDTH: String(width), MOZ_HEADLESS_HEIGHT: String(height)},
    });
    const client = new Marionette(child, profile);
    const portFile = path.join(profile, 'MarionetteActivePort');
    const port = await until(() => fs.existsSync(portFile) && Number(fs.readFileSync(portFile, 'utf8')), "Firefox's port", 60000);
    await client.connect(port);
    client.capabilities = (await client.send('WebDriver:NewSession', {strictFileInteractability: false})).capabilities;
    return client;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.answers = new Answers(commandDeadlineMs);
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    this.exited = watchExit(child);
  }

  connect(port) {
    return new Promise((resolve, reject) => {
      let buffered = Buffer.alloc(0), hello = false;
      this.socket = net.connect(port, '127.0.0.1');
      this.socket.on('error', reject);
      this.socket.on('data', (chunk) => {
        buffered = Buffer.concat([buffered, chunk]);
        for (;;) {
          const colon = buffered.indexOf(':');
          if (colon < 0) return;
          const length = Number(buffered.subarray(0, colon).toString());
          if (buffered.length < colon + 1 + length) return;
          const message = JSON.parse(buffered.subarray(colon + 1, colon + 1 + length).toString('utf8'));
          buffered = buffered.subarray(colon + 1 + length);
          if (!hello) {
            hello = true;
            resolve();
          } else {
            this.receive(message);
          }
        }
      });
    });
  }

  receive([, id, error, result]) {
    this.answers.answer(id, error && `${error.error}: ${error.message}`, result);
  }

  send(command, parameters = {}) {
    const id = this.nextId++;
    const body = Buffer.from(JSON.stringify([0, id, command, parameters]), 'utf8');
    this.socket.write(`${body.length}:`);
    this.socket.write(body);
    return this.answers.awaited(id, command);
  }

  // The commands by their WebDriver names, as the W3C client has them.
  async command(name, parameters = {}) {
    const result = await this.send(`WebDriver:${name}`, parameters);
    return result?.value !== undefined ? result.value : result;
  }

  async close() {
    try {
      await Promise.race([this.send('Marionette:Quit'), new Promise((resolve) => setTimeout(resolve, 5000))]);
    } catch { /* it may be gone already */ }
    this.socket?.destroy();
    await endProcessGroup(this.child, this.exited);
    fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  }
}

module.exports = {Marionette};
