// The page's side of the web backend: the form's elements and their events.
// It runs inside the program's module, one per run of the program; the page
// (packaging/web/page.js) hands it the element to live in as Module.root
// and takes it down again with dispose() before a new run starts.
// What the page tells the program (web_events.cpp), by the peer it is for.
const MordoviaEvents = {
  paint: '_mordovia_form_paint',
  keyTyped: '_mordovia_form_key_typed',
  resized: '_mordovia_form_resized',
  activated: '_mordovia_form_activated',
  scrolled: '_mordovia_form_scrolled',
  densityChanged: '_mordovia_form_density_changed',
  buttonClicked: '_mordovia_button_clicked',
  buttonFocused: '_mordovia_button_focused',
};

class MordoviaHost {
  static devicePixelRatio() {
    return window.devicePixelRatio || 1;
  }

  // Lower case by the browser's rules; under node too, where no page is.
  static lowerCase(text) {
    return text.toLowerCase();
  }

  constructor(module, root) {
    this.module = module;
    this.root = root;
    this.form = 0;
    this.buttons = [];
    this.dialogs = new MordoviaErrorDialogs(root, () => this.revealWhenNoReportWaits());
    this.formShowRequested = false;
    this.revealed = false;
    this.wantFocus = null;
    this.frameRequested = 0;
    this.wholeCopyPending = true;
    this.listeners = [];
    this.makeElements();
    // For the page's benchmark and for a look from the browser's console.
    root.mordoviaHost = this;
  }

  makeElements() {
    const make = (tag, className, parent) => {
      const element = document.createElement(tag);
      element.className = className;
      parent.appendChild(element);
      return element;
    };
    this.window = make('div', 'form-window', this.root);
    this.window.lang = 'ru'; // the program's own texts; its reports are in English
    this.canvas = make('canvas', 'form-surface', this.window);
    this.context = this.canvas.getContext('2d', {alpha: false});
    this.canvas.setAttribute('aria-hidden', 'true'); // its texts are read from the list below
    this.scroller = make('div', 'form-scroller', this.window);
    this.scroller.tabIndex = -1;
    // The client area is what has the keys: a screen reader hands them on.
    this.scroller.setAttribute('role', 'application');
    this.scroller.setAttribute('aria-label', 'Карта Мордовии');
    this.scroller.setAttribute('aria-description', 'Клавиши a, d, w и s сдвигают карту.');
    this.content = make('div', 'form-content', this.scroller);
    this.texts = make('ul', 'form-texts', this.scroller);
    this.texts.setAttribute('aria-label', 'Подписи на карте');
    this.controls = make('div', 'form-controls', this.window);
    this.captions = new MordoviaCaptionCanvas();
    this.listen(this.scroller, 'keydown', (event) => this.keyDown(event));
    this.listen(this.scroller, 'scroll', () => this.tell('scrolled'));
    // A click on the client area moves the focus nowhere, as on the desktop,
    // and brings it back to the form where nothing held it.
    this.listen(this.window, 'mousedown', (event) => {
      if (event.target instanceof HTMLButtonElement) return;
      event.preventDefault();
      this.refocus();
    });
    // The keys reach the form until the page is closed: where the focus
    // falls to nothing (the page's body), it comes back where the form
    // wants it, unless a report's dialog or another control holds it.
    this.listen(document, 'focusout', (event) => {
      if (event.relatedTarget === null) setTimeout(() => this.refocus());
    });
    // A key can come before that: the browser handles input ahead of
    // timers. It brings the focus back itself, and is the form's.
    this.listen(document, 'keydown', (event) => {
      if (event.target !== document.body) return;
      this.refocus();
      if (document.activeElement === this.scroller) this.keyDown(event, this.scroller);
    });
    this.listen(window, 'resize', () => this.resized());
    // Scroll bars coming or going change the client area, as on the desktop.
    const scrollBars = new ResizeObserver(() => this.resized());
    scrollBars.observe(this.scroller);
    this.listeners.push(() => scrollBars.disconnect());
    // A browser short of memory may drop a hidden page's canvas; the
    // surface is kept here, so it shows again whole.
    this.listen(this.canvas, 'contextrestored', () => {
      this.wholeCopyPending = true;
      this.requestFrame();
    });
    this.listen(window, 'focus', () => this.tell('activated'));
    // The program returns to the browser by "unwind", leaving its objects
    // alive; after it waited for a picked file's bytes, the module's runtime
    // throws that where no one catches it. It is no error.
    this.listen(window, 'unhandledrejection', (event) => {
      if (event.reason === 'unwind') event.preventDefault();
    });
    this.followDensity();
    this.sizeCanvas();
  }

  listen(target, type, handler) {
    target.addEventListener(type, handler);
    this.listeners.push(() => target.removeEventListener(type, handler));
  }

  // Zooming the page or moving it to another screen changes the ratio;
  // a zoom resizes the viewport too, and either event may come first.
  followDensity() {
    this.ratio = MordoviaHost.devicePixelRatio();
    const query = matchMedia(`(resolution: ${this.ratio}dppx)`);
    const changed = () => this.resized();
    query.addEventListener('change', changed, {once: true});
    this.stopFollowingDensity = () => query.removeEventListener('change', changed);
  }

  dispose() {
    this.disposed = true;
    this.dialogs.disposed = true;
    // A load still reading a picked folder stops.
    if (this.module.pickedFolder) this.module.pickedFolder.abandoned = true;
    for (const remove of this.listeners) remove();
    this.stopFollowingDensity();
    this.listeners = [];
    if (this.frameRequested) cancelAnimationFrame(this.frameRequested);
    this.form = 0;
    this.root.replaceChildren();
  }

  // Until the form's window shows, the program is starting (it may be
  // waiting for a picked file's bytes): the page tells it nothing, and
  // shows it whole once it is shown.
  tell(event, ...args) {
    if (this.form && this.revealed) this.module[MordoviaEvents[event]](this.form, ...args);
  }

  tellButton(event, peer) {
    if (this.form && this.revealed) this.module[MordoviaEvents[event]](peer);
  }

  // Back where the form wants the focus, from nothing; or from the page's
  // own control when its chooser has closed.
  refocus(fromTheChooser = false) {
    if (!this.revealed || this.disposed || this.dialogs.waiting() || !this.wantFocus) return;
    const active = document.activeElement;
    if (!fromTheChooser && active && active !== document.body && active !== this.wantFocus) return;
    this.wantFocus.focus({preventScroll: true});
  }

  // The browser tells of a zoom at its next frame; a key or click that
  // comes before it is handled at the new density already.
  catchUpWithZoom() {
    if (MordoviaHost.devicePixelRatio() !== this.ratio) this.resized();
  }

  keyDown(event, target = event.target) {
    if (target !== this.scroller || event.ctrlKey || event.metaKey) return;
    this.catchUpWithZoom();
    // Keys that type nothing (arrows, Page Down) do not scroll either; Tab
    // goes on to the page's own control, and F-keys to the browser.
    if (event.key !== 'Tab' && !/^F\d+$/.test(event.key)) event.preventDefault();
    if (event.altKey || event.key.length !== 1) return;
    this.tell('keyTyped', event.key.charCodeAt(0));
  }

  // A key of the page's own, typed where the form has its focus: the
  // client area takes it; the form's button, as with the keyboard's, not.
  typeKey(key) {
    this.catchUpWithZoom();
    if (this.wantFocus === this.scroller) this.tell('keyTyped', key.charCodeAt(0));
  }

  resized() {
    this.sizeCanvas();
    if (MordoviaHost.devicePixelRatio() !== this.ratio) {
      this.stopFollowingDensity();
      this.followDensity();
      this.tell('densityChanged');
    }
    this.tell('resized');
  }

  // The canvas covers the client area in device pixels, shown 1:1: its CSS
  // size is a whole number of CSS pixels that is a whole number of device
  // pixels too, for the browser resamples any other (under DevTools'
  // emulation of a ratio, at every zoom). So it may reach up to a few
  // device pixels past the client area, out of view.
  sizeCanvas() {
    const ratio = MordoviaHost.devicePixelRatio();
    const width = MordoviaHost.wholeSize(this.scroller.clientWidth, ratio);
    const height = MordoviaHost.wholeSize(this.scroller.clientHeight, ratio);
    if (this.canvas.width !== width.device || this.canvas.height !== height.device) {
      this.canvas.width = width.device;
      this.canvas.height = height.device;
      this.wholeCopyPending = true;
      this.requestFrame();
    }
    this.canvas.style.width = `${width.css}px`;
    this.canvas.style.height = `${height.css}px`;
    this.controls.style.width = `${this.scroller.clientWidth}px`;
    this.controls.style.height = `${this.scroller.clientHeight}px`;
  }

  // The least CSS size from `css` on whose device size is whole and covers
  // every device pixel of `css` (as the program's surface does). A ratio of
  // n/m has one every m CSS pixels; past 1000 of them (a ratio no browser
  // gives) the canvas is resampled rather than made ever larger.
  static wholeSize(css, ratio) {
    const covered = Math.ceil(css * ratio);
    for (let size = css; size < css + 1000; ++size) {
      const device = Math.round(size * ratio);
      if (device >= covered && Math.abs(size * ratio - device) < 1e-3) return {css: size, device};
    }
    return {css: covered / ratio, device: covered};
  }

  requestFrame() {
    if (this.frameRequested) return;
    this.frameRequested = requestAnimationFrame(() => {
      this.frameRequested = 0;
      const whole = this.wholeCopyPending;
      this.wholeCopyPending = false;
      this.tell('paint', whole ? 1 : 0);
    });
  }

  // The surface's RGBA bytes, of which the area goes to the screen.
  copyToScreen(bytes, width, height, left, top, right, bottom) {
    this.context.putImageData(new ImageData(bytes, width, height), 0, 0, left, top, right - left, bottom - top);
  }

  attachForm(form) {
    this.form = form;
  }

  setTitle(title) {
    document.title = title;
  }

  focusPage() {
    this.focus(this.scroller);
  }

  clientWidth() {
    return this.scroller.clientWidth;
  }

  clientHeight() {
    return this.scroller.clientHeight;
  }

  screenWidth() {
    return screen.width;
  }

  screenHeight() {
    return screen.height;
  }

  showForm() {
    if (this.disposed) return;
    this.formShowRequested = true;
    this.revealWhenNoReportWaits();
  }

  revealWhenNoReportWaits() {
    if (!this.formShowRequested || this.revealed || this.dialogs.waiting()) return;
    this.revealed = true;
    this.window.classList.add('shown');
    this.resized();
    if (this.wantFocus) this.wantFocus.focus({preventScroll: true});
    // For the page, which shows that it works until then.
    this.root.dispatchEvent(new Event('mordovia-form-shown', {bubbles: true}));
  }

  focus(element) {
    this.wantFocus = element;
    if (this.revealed) element.focus({preventScroll: true});
  }

  setScrollContent(axis, content) {
    if (axis === 0) this.content.style.width = `${content}px`;
    else this.content.style.height = `${content}px`;
  }

  scrollPosition(axis) {
    return Math.round(axis === 0 ? this.scroller.scrollLeft : this.scroller.scrollTop);
  }

  setScrollPosition(axis, position) {
    if (axis === 0) this.scroller.scrollLeft = position;
    else this.scroller.scrollTop = position;
  }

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
  }

  setButtonCaption(button, caption) {
    this.buttons[button].textContent = caption;
  }

  showButton(button, shown) {
    this.buttons[button].hidden = !shown;
  }

  focusButton(button) {
    this.focus(this.buttons[button]);
  }

  // Until the window shows, the focus it is to have counts.
  buttonFocused(button) {
    const element = this.buttons[button];
    return document.activeElement === element || (!this.revealed && this.wantFocus === element);
  }

  // The texts the client area shows, as its drawing writes them.
  showTexts(texts) {
    this.texts.replaceChildren(...texts.map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
  }

  setPageColour(rgb) {
    this.window.style.backgroundColor = MordoviaHost.cssColour(rgb);
  }

  setButtonFont(button, family, height, bold, italic, rgb) {
    const style = this.buttons[button].style;
    style.font = MordoviaCaptionCanvas.fontOf(family, height, 1, bold, italic);
    style.color = MordoviaHost.cssColour(rgb);
  }

  moveButton(button, left, top, width, height) {
    const style = this.buttons[button].style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    style.width = `${width}px`;
    style.height = `${height}px`;
  }

  static cssColour(rgb) {
    return `rgb(${rgb & 255}, ${(rgb >> 8) & 255}, ${(rgb >> 16) & 255})`;
  }

  // A system colour as the browser resolves it, as 0xBBGGRR.
  systemColour(which) {
    const probe = document.createElement('span');
    probe.style.color = which === 0 ? 'ButtonFace' : 'CanvasText';
    this.root.appendChild(probe);
    const parts = getComputedStyle(probe).color.match(/\d+/g).map(Number);
    probe.remove();
    return parts[0] | (parts[1] << 8) | (parts[2] << 16);
  }

}

// Tests of the layers below run the same script under node, with no page.
if (Module.root) Module.host = new MordoviaHost(Module, Module.root);
