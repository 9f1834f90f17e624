// The JavaScript checker's rules (./dev test's lint stage): ESLint's
// recommended set, with each script's own world of names.
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

// What emscripten's runtime gives the scripts linked into the program.
const emscripten = Object.fromEntries(
  ['Module', 'HEAP32', 'HEAPF64', 'HEAPU16', 'HEAPU8', 'UTF8ToString', 'UTF16ToString', 'LibraryManager', 'mergeInto']
    .map((name) => [name, 'readonly']));
// The page host's parts, each a script of its own in the program's script.
const hostParts = Object.fromEntries(
  ['MordoviaHost', 'MordoviaCaptionCanvas', 'MordoviaErrorDialogs', 'MordoviaPickedFolder'].map((name) => [name, 'writable']));

module.exports = [
  {ignores: ['build/**', 'node_modules/**', 'debian/**']},
  js.configs.recommended,
  {
    // The tests and benchmarks: node's modules.
    files: ['tests/web/**/*.js', 'bench/**/*.js', 'eslint.config.js'],
    languageOptions: {sourceType: 'commonjs', globals: globals.node},
  },
  {
    // The page's own scripts, in the browser.
    files: ['packaging/web/**/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, MordoviaMap: 'readonly'}},
  },
  {
    // Linked into the program by emscripten, and the tests' page beside them.
    files: ['platform/web/**/*.js', 'region/**/*.js', 'tests/platform/web/**/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, ...globals.node, ...emscripten, ...hostParts}},
    rules: {'no-redeclare': ['error', {builtinGlobals: false}]},
  },
];
