// The JavaScript half of the web's file source (file_source_web.cpp): the
// folder the user picked, as the page hands it to the program in
// Module.pickedFolder ({files: name to File, folders: a Set of names}), or
// none where the program reads its own file system. A file is read a
// block at a time, as the reader asks, and never further.
const MordoviaPickedFolder = {
  open(module, name) {
    const folder = module.pickedFolder;
    if (!folder) return -1;
    if (folder.folders.has(name)) return -3;
    const file = folder.files.get(name);
    if (!file) return -2;
    folder.open = folder.open || [];
    folder.open.push({file, position: 0});
    return folder.open.length - 1;
  },

  async read(module, handle, into, length) {
    const folder = module.pickedFolder;
    const open = folder && folder.open && folder.open[handle];
    if (!open || folder.abandoned) return -1;
    try {
      const bytes = new Uint8Array(await open.file.slice(open.position, open.position + length).arrayBuffer());
      if (folder.abandoned) return -1;
      module.HEAPU8.set(bytes, into);
      open.position += bytes.length;
      return bytes.length;
    } catch (error) {
      return -1; // the file changed or went since it was picked
    }
  },

  close(module, handle) {
    const folder = module.pickedFolder;
    if (folder && folder.open) folder.open[handle] = null;
  },
};
