// The page host's buttons: each a <button> in the strip over the client
// area, standing for a button peer of the program, which it tells of its
// clicks and focus. Part of the page host (page_host.js), in the program's
// script after it; the program's calls (page_calls.js) reach them on the
// host.
Object.assign(MordoviaHost.prototype, {
  addButton(peer) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'form-button';
    button.hidden = true;
    button.addEventListener('click', () => {
      this.catchUpWithZoom();
      this.tellButton('buttonClicked', peer);
    });
    button.addEventListener('focus', () => this.tellButton('buttonFocused', peer));
    this.controls.appendChild(button);
    this.buttons.push(button);
    return this.buttons.length - 1;
  },

  setButtonCaption(button, caption) {
    this.buttons[button].textContent = caption;
  },

  showButton(button, shown) {
    this.buttons[button].hidden = !shown;
  },

  focusButton(button) {
    this.focus(this.buttons[button]);
  },

  // Until the window shows, the focus it is to have counts.
  buttonFocused(button) {
    const element = this.buttons[button];
    return document.activeElement === element || (!this.revealed && this.wantFocus === element);
  },

  setButtonFont(button, family, height, bold, italic, rgb) {
    const style = this.buttons[button].style;
    style.font = MordoviaCaptionCanvas.fontOf(family, height, 1, bold, italic);
    style.color = MordoviaHost.cssColour(rgb);
  },

  moveButton(button, left, top, width, height) {
    const style = this.buttons[button].style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    style.width = `${width}px`;
    style.height = `${height}px`;
  },
});
