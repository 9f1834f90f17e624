// The page host's sizing: the canvas covers the client area in device
// pixels at whatever ratio zoom or screen give, and the program is told
// when the area or the ratio changes. Part of the page host
// (page_host.js), in the program's script after it.
Object.assign(MordoviaHost.prototype, {
  // Zooming the page or moving it to another screen changes the ratio;
  // a zoom resizes the viewport too, and either event may come first.
  followDensity() {
    this.ratio = MordoviaHost.devicePixelRatio();
    const query = matchMedia(`(resolution: ${this.ratio}dppx)`);
    const changed = () => this.resized();
    query.addEventListener('change', changed, {once: true});
    this.stopFollowingDensity = () => query.removeEventListener('change', changed);
  },

  // The browser tells of a zoom at its next frame; a key or click that
  // comes before it is handled at the new density already.
  catchUpWithZoom() {
    if (MordoviaHost.devicePixelRatio() !== this.ratio) this.resized();
  },

  resized() {
    if (this.printing || matchMedia('print').matches) return;
    this.sizeCanvas();
    if (MordoviaHost.devicePixelRatio() !== this.ratio) {
      this.stopFollowingDensity();
      this.followDensity();
      this.tell('densityChanged');
    }
    this.tell('resized');
  },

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
  },
});

Object.assign(MordoviaHost, {
  // The least CSS size from `css` on whose device size is whole and covers
  // every device pixel of `css` (as the program's surface does). A ratio of
  // n/m has one every m CSS pixels; past 1000 of them (a ratio no browser
  // gives) the canvas is resampled rather than made ever larger.
  wholeSize(css, ratio) {
    const covered = Math.ceil(css * ratio);
    for (let size = css; size < css + 1000; ++size) {
      const device = Math.round(size * ratio);
      if (device >= covered && Math.abs(size * ratio - device) < 1e-3) return {css: size, device};
    }
    return {css: covered / ratio, device: covered};
  },
});
