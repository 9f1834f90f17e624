// The page around the program: it starts the program on the bundled sample
// map, and anew on a folder the user picks, as running it in another
// directory would. Only the folder's region files are read, as far as the
// program asks, and nothing is sent anywhere. Where the program cannot
// start, the page says why and what to do.
'use strict';

window.mordoviaPageStarted = true; // for the program's script, which checks that this one ran
document.getElementById('scripts-missing')?.remove();

(() => {
  const regionFileNames = new Set(Array.from({length: 23}, (_, i) => `raion${i + 1}.krd`));
  const programArea = document.getElementById('program');
  const folderInput = document.getElementById('folder');
  let running = null;
  let starts = 0;

  // From a start until its form shows (or it cannot start), the page is
  // busy: a long file may take seconds to read.
  function showBusy(busy) {
    document.documentElement.toggleAttribute('data-busy', busy);
    document.getElementById('busy').hidden = !busy;
  }
  programArea.addEventListener('mordovia-form-shown', () => showBusy(false));

  // Shows the start failure's paragraphs for `why`, and nothing else; a
  // folder picked then could not start the program either.
  function cannotStart(why) {
    const failure = document.getElementById('start-failure');
    for (const paragraph of failure.querySelectorAll('p')) paragraph.hidden = paragraph.dataset.why !== why;
    failure.hidden = false;
    folderInput.disabled = true;
    showBusy(false);
  }

  // The bundled faces only stand in for the window's own; without them the
  // browser's sans-serif does.
  async function loadFonts() {
    try {
      await Promise.all([document.fonts.load('11px "Mordovia Sans"'), document.fonts.load('italic bold 24px "Mordovia Sans"')]);
    } catch {
      // The page goes on with the browser's own face.
    }
  }

  // The program's module, fetched once for every start of this page: a
  // page runs its script's own version of the module, whatever version of
  // the site is deployed meanwhile. The browser's HTTP cache may hold an
  // older one than the script a hard reload brought: the module is asked
  // of the server again (or of the service worker, which keeps one version
  // of every file), never taken from that cache unasked.
  let moduleBytes = null;
  async function programModule() {
    if (!moduleBytes) {
      const response = await fetch('mordovia-map.wasm', {cache: 'no-cache'});
      if (!response.ok) throw new Error(`mordovia-map.wasm: ${response.status}`);
      moduleBytes = await response.arrayBuffer();
    }
    return moduleBytes;
  }

  // The program, or null where it could not be made: its script missing or
  // damaged, or its WebAssembly not to be had.
  async function makeProgram(options) {
    if (typeof MordoviaMap !== 'function') return null;
    try {
      const wasmBinary = await programModule();
      return await new Promise((resolve, reject) => {
        MordoviaMap({...options, wasmBinary, onAbort: reject}).then(resolve, reject);
      });
    } catch {
      return null;
    }
  }

  // The service worker keeps the site for offline use. Once this page has
  // all of its files (its script, its module), a new version of the site
  // that the worker installed may take over: the next load is all of it.
  function keepTheSite() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
      const takeOver = (worker) => worker?.postMessage('take-over');
      takeOver(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => {
          if (worker.state === 'installed') takeOver(worker);
        });
      });
      // Every load asks whether the site changed, past any cache lifetime.
      return registration.update();
    }).catch(() => {});
  }

  // folder: the picked folder ({files, folders}), or null for the sample map.
  async function start(folder) {
    const start = ++starts;
    if (running) running.host.dispose();
    running = null;
    programArea.replaceChildren();
    showBusy(true);
    const root = document.createElement('div');
    programArea.appendChild(root);
    await loadFonts();
    const program = await makeProgram({
      root,
      thisProgram: 'mordovia-map',
      pickedFolder: folder,
      preRun: [(module) => module.FS.chdir(folder ? '/' : '/sample')],
    });
    if (!program) {
      if (start === starts) cannotStart('program');
      // A site that cannot start here may be mended by its next version.
      if (start === 1) keepTheSite();
      return;
    }
    if (start !== starts) program.host.dispose(); // another start came meanwhile
    else running = program;
    if (start === 1) keepTheSite();
  }

  // The folder's own region files, and the folders among its entries that
  // bear a region file's name; files in folders below it are not the map's.
  function pickedFolderOf(picked) {
    const files = new Map(), folders = new Set();
    for (const file of picked) {
      const path = file.webkitRelativePath.split('/');
      if (path.length === 2 && regionFileNames.has(path[1])) files.set(path[1], file);
      else if (path.length > 2 && regionFileNames.has(path[1])) folders.add(path[1]);
    }
    return {files, folders};
  }

  // The strip's keys type into the program as the keyboard does: once at a
  // press, and held, again after the keyboard's delay at its rate. They
  // take no focus from the form, which decides, as for a typed key,
  // whether the key does anything.
  const repeatDelayMs = 500, repeatIntervalMs = 33;
  for (const key of document.querySelectorAll('.pan-key')) {
    let timer = 0;
    const type = () => running?.host.typeKey(key.dataset.key);
    const release = () => {
      clearTimeout(timer);
      timer = 0;
    };
    const repeat = () => {
      type();
      timer = setTimeout(repeat, repeatIntervalMs);
    };
    key.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault(); // the focus stays where it is
      key.setPointerCapture?.(event.pointerId);
      release();
      type();
      timer = setTimeout(repeat, repeatDelayMs);
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) key.addEventListener(end, release);
    // Reached with Tab and pressed with Enter or Space: a click of no pointer.
    key.addEventListener('click', (event) => {
      if (event.detail === 0) type();
    });
  }

  folderInput.addEventListener('cancel', () => {
    if (running) running.host.refocus(true);
  });
  folderInput.addEventListener('change', () => {
    const picked = Array.from(folderInput.files);
    folderInput.value = ''; // the same folder picked again starts again
    start(pickedFolderOf(picked)); // an empty folder too: its region files are missing
  });

  if (location.protocol === 'file:') {
    cannotStart('file');
    return;
  }
  // The style sheet has loaded, or failed, before this script runs.
  if (getComputedStyle(document.documentElement).getPropertyValue('--page-style').trim() !== 'applied') {
    cannotStart('style');
    return;
  }
  if (typeof WebAssembly !== 'object') {
    cannotStart('webassembly');
    return;
  }
  start(null);
})();
