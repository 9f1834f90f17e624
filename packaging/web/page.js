// The page around the program: it starts the program on the bundled sample
// map, and anew on a folder the user picks, as running it in another
// directory would. Only the folder's region files are read, and nothing is
// sent anywhere.
'use strict';

(() => {
  const regionFileNames = new Set(Array.from({length: 23}, (_, i) => `raion${i + 1}.krd`));
  // More than any map needs; a larger file would not fit the program's memory.
  const largestRegionFile = 256 * 1024 * 1024;
  const programArea = document.getElementById('program');
  const folderInput = document.getElementById('folder');
  let running = null;
  let starts = 0;

  // files: name to bytes, or null for the sample map.
  async function start(files) {
    const start = ++starts;
    if (running) running.host.dispose();
    running = null;
    programArea.replaceChildren();
    const root = document.createElement('div');
    programArea.appendChild(root);
    await document.fonts.load('11px "Mordovia Sans"');
    await document.fonts.load('italic bold 24px "Mordovia Sans"');
    const program = await MordoviaMap({
      root,
      thisProgram: 'mordovia-map',
      preRun: [(module) => placeRegionFiles(module.FS, files)],
    });
    if (start !== starts) program.host.dispose(); // another start came meanwhile
    else running = program;
  }

  function placeRegionFiles(fs, files) {
    if (!files) {
      fs.chdir('/sample');
      return;
    }
    fs.mkdir('/picked');
    for (const [name, bytes] of files) fs.writeFile(`/picked/${name}`, bytes);
    fs.chdir('/picked');
  }

  // The folder's own region files; files in folders below it are not the map's.
  async function regionFilesOf(picked) {
    const files = new Map();
    for (const file of picked) {
      const path = file.webkitRelativePath.split('/');
      if (path.length !== 2 || !regionFileNames.has(path[1])) continue;
      if (file.size > largestRegionFile) throw new Error(`${path[1]} is too large to open in the browser`);
      files.set(path[1], new Uint8Array(await file.arrayBuffer()));
    }
    return files;
  }

  function reportUnreadable(error) {
    const dialog = document.createElement('dialog');
    dialog.className = 'error-box';
    const message = document.createElement('p');
    message.textContent = `The folder could not be read: ${error.message}.`;
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => dialog.remove());
    dialog.append(message, ok);
    document.body.appendChild(dialog);
    dialog.showModal();
  }

  folderInput.addEventListener('change', async () => {
    const picked = Array.from(folderInput.files);
    folderInput.value = ''; // the same folder picked again starts again
    if (picked.length === 0) return;
    let files;
    try {
      files = await regionFilesOf(picked);
    } catch (error) {
      reportUnreadable(error);
      return;
    }
    start(files);
  });

  start(null);
})();
