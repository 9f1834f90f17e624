// The site as a static web server sends it, on 127.0.0.1 only.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml', '.woff2': 'font/woff2', '.ico': 'image/vnd.microsoft.icon', '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// What the README asks a server to send with every file: the page's policy
// with what a <meta> policy cannot say (frame-ancestors), and no sniffing.
const headers = {
  'Content-Security-Policy': "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
    "img-src 'self'; font-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; base-uri 'none'; " +
    "form-action 'none'; frame-ancestors 'none'",
  'X-Content-Type-Options': 'nosniff',
};

// `extra`: more headers for every file, as a server configured for long
// cache lifetimes sends them. `served`, where given, gets each request's
// path, as the server saw it. `mounts`: more folders, each served below
// its path, as {'/picked': folder}.
function serve(root, extra = {}, {served = null, mounts = {}} = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    served?.push(name);
    const mount = Object.keys(mounts).find((prefix) => name.startsWith(`${prefix}/`));
    const folder = mount ? path.resolve(mounts[mount]) : root;
    const below = mount ? name.slice(mount.length) : name;
    const file = path.join(folder, path.normalize(below === '/' ? '/index.html' : below));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {...headers, ...extra, 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A copy of the site in `work`, changed by `change(folder)`, on a server of
// its own; `options` are serve()'s.
async function serveChangedSite(site, work, name, change, ...options) {
  const copy = path.join(work, 'sites', name);
  fs.cpSync(site, copy, {recursive: true});
  change(copy);
  const changed = await serve(copy, ...options);
  return {origin: `http://127.0.0.1:${changed.address().port}`, folder: copy,
          close: () => { changed.closeAllConnections(); changed.close(); }};
}

module.exports = {serve, serveChangedSite, headers};
