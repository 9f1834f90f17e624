// A page for the web form's tests under node: the host's calls, answered
// as a browser's page would, with scroll bars that take BarThickness from
// the viewport when the content is longer than what it shows.
'use strict';

globalThis.window = globalThis.window ?? {devicePixelRatio: 1};

class FakePage {
  constructor() {
    this.barThickness = 17;
    this.inner = [1000, 800];
    this.content = [0, 0];
    this.position = [0, 0];
    this.buttons = [];
    this.focused = null; // 'page', a button's index, or null
    this.revealed = false;
    this.frames = 0;
    this.captions = new FakeCaptions();
    this.dialogs = new FakeDialogs();
  }

  // The viewport less the bars, each shown where the content overflows
  // what the other leaves.
  client() {
    let width = this.inner[0], height = this.inner[1];
    for (let round = 0; round < 2; ++round) {
      width = this.inner[0] - (this.content[1] > height ? this.barThickness : 0);
      height = this.inner[1] - (this.content[0] > width ? this.barThickness : 0);
    }
    return [width, height];
  }

  range(axis) {
    return Math.max(0, this.content[axis] - this.client()[axis]);
  }

  clamp() {
    for (const axis of [0, 1]) this.position[axis] = Math.min(Math.max(this.position[axis], 0), this.range(axis));
  }

  attachForm(form) { this.form = form; }
  setTitle(title) { this.title = title; }
  setPageColour(rgb) { this.colour = rgb; }
  showForm() { this.revealed = true; }
  focusPage() { this.focused = 'page'; }
  clientWidth() { return this.client()[0]; }
  clientHeight() { return this.client()[1]; }
  screenWidth() { return 1920; }
  screenHeight() { return 1080; }
  setScrollContent(axis, content) { this.content[axis] = content; this.clamp(); }
  scrollPosition(axis) { return this.position[axis]; }
  setScrollPosition(axis, position) { this.position[axis] = position; this.clamp(); }
  requestFrame() { ++this.frames; }
  copyToScreen() {}
  addButton() { this.buttons.push({bounds: [0, 0, 0, 0], shown: false}); return this.buttons.length - 1; }
  setButtonCaption(button, caption) { this.buttons[button].caption = caption; }
  setButtonFont() {}
  moveButton(button, left, top, width, height) { this.buttons[button].bounds = [left, top, width, height]; }
  showButton(button, shown) { this.buttons[button].shown = shown; }
  focusButton(button) { this.focused = button; }
  buttonFocused(button) { return this.focused === button; }
  systemColour(which) { return which === 0 ? 0xF0F0F0 : 0; }
  nameMap(name, description) { this.mapName = name; this.mapDescription = description; }
  showTexts(texts) { this.texts = texts; }
}

// The host's parts, as page_host.js has them.
class FakeCaptions {
  setFont() { return 13; }
  rasterize() { return {width: 0, left: 0, top: 0, right: 0, bottom: 0}; }
  takeCoverage() { return new Uint8Array(0); }
}

class FakeDialogs {
  show() {}
}

Module.host = new FakePage();
