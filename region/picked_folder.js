// The JavaScript half of the web's file source (file_source_web.cpp): the
// folder the user picked, as the page hands it to the program in
// Module.pickedFolder ({files: name to File, folders: a Set of names}), or
// none where the program reads its own file system. A file is read as the
// reader asks, in ever larger reads, never twice as far as it asked.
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

  // The open file of that handle, or null where it is closed or its load
  // was abandoned.
  openFile(module, handle) {
    const folder = module.pickedFolder;
    const open = folder && folder.open && folder.open[handle];
    return open && !folder.abandoned ? open : null;
  },

  // What a read can take without waiting: the bytes read ahead, or -2
  // where none are (then `read` waits for the browser), -1 on a failure.
  readAhead(module, handle, into, length) {
    const open = MordoviaPickedFolder.openFile(module, handle);
    if (!open) return -1;
    if (!open.ahead || open.ahead.length === 0) return -2;
    const count = Math.min(length, open.ahead.length);
    module.HEAPU8.set(open.ahead.subarray(0, count), into);
    open.ahead = open.ahead.subarray(count);
    return count;
  },

  // Every wait for the browser costs as much as a large read: each one
  // reads twice as far as the one before, from the reader's own block up
  // to 16 MiB, so a long file is read in few waits, and a short one, or a
  // file the reader stops early in, no further than twice what it asked.
  async read(module, handle, into, length) {
    const open = MordoviaPickedFolder.openFile(module, handle);
    if (!open) return -1;
    try {
      open.reach = Math.min(Math.max(length, 2 * (open.reach || 0)), 16 * 1024 * 1024);
      const bytes = new Uint8Array(await open.file.slice(open.position, open.position + open.reach).arrayBuffer());
      if (module.pickedFolder.abandoned) return -1;
      open.position += bytes.length;
      open.ahead = bytes;
      const count = MordoviaPickedFolder.readAhead(module, handle, into, length);
      return count === -2 ? 0 : count; // -2: nothing was left, the end
    } catch {
      return -1; // the file changed or went since it was picked
    }
  },

  close(module, handle) {
    const folder = module.pickedFolder;
    if (folder && folder.open) folder.open[handle] = null;
  },
};
