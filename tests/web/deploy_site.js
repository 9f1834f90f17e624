// A new version of a copy of the site, as a deploy puts it in place:
// version 2's style, a statement in its script and a custom section in its
// module mark it, and the page's names for its files and the service worker
// are made anew, as the build makes them.
'use strict';

const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const sourceDir = path.resolve(__dirname, '../..');
const versionSection = (() => {
  const name = Buffer.from('deployed'), payload = Buffer.from('2');
  return Buffer.concat([Buffer.from([0, 1 + name.length + payload.length, name.length]), name, payload]);
})();

function deploy(folder) {
  fs.appendFileSync(path.join(folder, 'page.css'), '\n:root { --deployed: 2; }\n');
  fs.appendFileSync(path.join(folder, 'mordovia-map.js'), '\nself.mordoviaDeployed = 2;\n');
  fs.appendFileSync(path.join(folder, 'mordovia-map.wasm'), versionSection);
  makeServiceWorker(folder);
}

// The page's files named by their content, then the worker, as the build does.
function makeServiceWorker(folder) {
  execFileSync('cmake', [`-DSITE=${folder}`, '-P', path.join(sourceDir, 'packaging/web/stamp_versions.cmake')]);
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${path.join(sourceDir, 'packaging/web/service-worker.js.in')}`,
    `-DOUTPUT=${path.join(folder, 'service-worker.js')}`, '-P', path.join(sourceDir, 'packaging/web/service_worker.cmake')]);
}

// A script of the test's, run before the page's own, that notes the
// version of the module the page compiles: where no driver can read the
// bytes a page fetched, the page itself tells. The site's worker is made
// anew for it, as the build would.
const moduleProbe = `'use strict';
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = function (source, ...rest) {
  if (source instanceof ArrayBuffer || ArrayBuffer.isView(source))
    self.moduleVersion = new TextDecoder('latin1').decode(source).includes('deployed2') ? 2 : 1;
  return instantiate.call(this, source, ...rest);
};
`;

function withModuleProbe(folder) {
  fs.writeFileSync(path.join(folder, 'module-probe.js'), moduleProbe);
  const page = path.join(folder, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<script ', '<script src="module-probe.js"></script>\n<script '));
  makeServiceWorker(folder);
}

// The version of a module, by its bytes: 2 where they hold version 2's section.
const moduleVersion = (bytes) => (bytes.includes(Buffer.from('deployed2')) ? 2 : 1);

// The version of the page's style sheet and script, as the page runs them.
const styleAndScriptVersions = `({
  style: getComputedStyle(document.documentElement).getPropertyValue('--deployed').trim() === '2' ? 2 : 1,
  script: self.mordoviaDeployed ?? 1})`;

// True once the page's look for a new version of the site is done: the
// check, and the install of what it found, as a user's next reload comes
// after that. An update asked for while one runs is that one.
const workerSettled = `navigator.serviceWorker.getRegistration().then(async (r) => {
  if (!r) return false;
  await r.update();
  return !!r.active && !r.installing && !r.waiting && r.active === navigator.serviceWorker.controller;
})`;

module.exports = {deploy, workerSettled, moduleVersion, styleAndScriptVersions, withModuleProbe};
