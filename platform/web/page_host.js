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

/* exported MordoviaHost */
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
    // A print lays the page out on paper for a while: the form is not told
    // of that size, and the canvas keeps what the screen shows; after it,
    // the screen's size is the form's again.
    this.printing = false;
    this.listen(window, 'beforeprint', () => { this.printing = true; });
    this.listen(window, 'afterprint', () => {
      this.printing = false;
      this.resized();
    });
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

  // The texts the client area shows, as its drawing writes them.
  // What a screen reader says of the map: the program's words, the same on
  // every system.
  nameMap(name, description) {
    this.scroller.setAttribute('aria-label', name);
    this.scroller.setAttribute('aria-description', description);
  }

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
