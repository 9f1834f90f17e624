// The page around the program: it starts the program on the bundled sample
// map, and anew on a folder the user picks, as running it in another
// directory would. Only the folder's region files are read, as far as the
// program asks, and nothing is sent anywhere. Where the program cannot
// start, the page says why and what to do.
'use strict';

window.mordoviaPageStarted = true; // for the program's script, which checks that this one ran

(() => {
  const regionFileNames = new Set(Array.from({length: 23}, (_, i) => `raion${i + 1}.krd`));
  const programArea = document.getElementById('program');
  const folderInput = document.getElementById('folder');
  let running = null;
  let starts = 0;

  // Shows the start failure's paragraphs for `why`, and nothing else.
  function cannotStart(why) {
    const failure = document.getElementById('start-failure');
    for (const paragraph of failure.querySelectorAll('p')) paragraph.hidden = paragraph.dataset.why !== why;
    failure.hidden = false;
  }

  // The bundled faces only stand in for the window's own; without them the
  // browser's sans-serif does.
  async function loadFonts() {
    try {
      await Promise.all([document.fonts.load('11px "Mordovia Sans"'), document.fonts.load('italic bold 24px "Mordovia Sans"')]);
    } catch (error) {
      // The page goes on with the browser's own face.
    }
  }

  // The program, or null where it could not be made: its script missing or
  // damaged, or its WebAssembly not to be had.
  async function makeProgram(options) {
    if (typeof MordoviaMap !== 'function') return null;
    try {
      return await new Promise((resolve, reject) => {
        MordoviaMap({...options, onAbort: reject}).then(resolve, reject);
      });
    } catch (error) {
      return null;
    }
  }

  // folder: the picked folder ({files, folders}), or null for the sample map.
  async function start(folder) {
    const start = ++starts;
    if (running) running.host.dispose();
    running = null;
    programArea.replaceChildren();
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
      return;
    }
    if (start !== starts) program.host.dispose(); // another start came meanwhile
    else running = program;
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
  if (typeof WebAssembly !== 'object') {
    cannotStart('webassembly');
    return;
  }
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').catch(() => {});
  start(null);
})();
