// The program's calls into the page are listed once, in page_calls.js:
// the page host (page_host.js and its parts) and the page the web form's
// tests stand in with (fake_page.js) each answer every one of them.
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const root = path.join(__dirname, '../..');
const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');

// What the list calls: the host's methods, its parts' (captions, dialogs)
// and the host class's own.
function calls() {
  const list = read('platform/web/page_calls.js');
  const found = {host: new Set(), captions: new Set(), dialogs: new Set(), statics: new Set()};
  for (const [, part, name] of list.matchAll(/Module\.host\.(?:(captions|dialogs)\.)?(\w+)\(/g))
    found[part ?? 'host'].add(name);
  for (const [, name] of list.matchAll(/MordoviaHost\.(\w+)\(/g)) found.statics.add(name);
  return found;
}

function run(files) {
  const context = vm.createContext({Module: {}});
  for (const file of files) vm.runInContext(read(file), context, {filename: file});
  return context;
}

// The page host and its parts, in the order the program's script has them.
const hostScripts = ['caption_canvas.js', 'error_dialogs.js', 'page_host.js', 'page_buttons.js', 'page_sizing.js',
  'page_start.js']
  .map((file) => `platform/web/${file}`);

const missing = (object, names) => [...names].filter((name) => typeof object[name] !== 'function');

test('the list names calls of every kind', () => {
  const found = calls();
  for (const kind of ['host', 'captions', 'dialogs', 'statics']) assert.ok(found[kind].size > 0, kind);
});

test('the page host answers every call the program makes', () => {
  const found = calls();
  const page = run(hostScripts);
  const classes = vm.runInContext('({MordoviaHost, MordoviaCaptionCanvas, MordoviaErrorDialogs})', page);
  assert.deepEqual(missing(classes.MordoviaHost.prototype, found.host), []);
  assert.deepEqual(missing(classes.MordoviaCaptionCanvas.prototype, found.captions), []);
  assert.deepEqual(missing(classes.MordoviaErrorDialogs.prototype, found.dialogs), []);
  assert.deepEqual(missing(classes.MordoviaHost, found.statics), []);
});

test("the tests' page answers every call the program makes", () => {
  const found = calls();
  const page = run([...hostScripts, 'tests/platform/web/fake_page.js']);
  const host = vm.runInContext('Module.host', page);
  assert.deepEqual(missing(host, found.host), []);
  assert.deepEqual(missing(host.captions, found.captions), []);
  assert.deepEqual(missing(host.dialogs, found.dialogs), []);
});

// The other way: the events the page tells the program of are the
// functions the program exports for them (web_events.cpp), all of them.
test('the page tells the program of its events through the functions the program exports for them', () => {
  const exported = [...read('platform/web/web_events.cpp').matchAll(/EMSCRIPTEN_KEEPALIVE void (mordovia_\w+)\(/g)]
    .map(([, name]) => `_${name}`).sort();
  const told = [...read('platform/web/page_host.js').matchAll(/'(_mordovia_\w+)'/g)].map(([, name]) => name).sort();
  assert.ok(exported.length > 0);
  assert.deepEqual(told, exported);
});
