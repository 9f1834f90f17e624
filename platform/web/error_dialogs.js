// The program's error reports on the page: a modal dialog each, with the
// application's title, the stop icon, the message and one OK button, shown
// one at a time in the order they came. Part of the page host
// (page_host.js), in the program's script.
/* exported MordoviaErrorDialogs */
class MordoviaErrorDialogs {
  // `closed` is called whenever a dialog closes; `root` holds the dialogs.
  constructor(root, closed) {
    this.root = root;
    this.closed = closed;
    this.open = [];
    this.reports = 0;
    this.disposed = false;
  }

  // Whether a report waits for its OK.
  waiting() {
    return this.open.length > 0;
  }

  show(caption, text) {
    if (this.disposed) return;
    const dialog = document.createElement('dialog');
    dialog.className = 'error-box';
    dialog.lang = 'en';
    dialog.setAttribute('role', 'alertdialog');
    const id = `error-box-${++this.reports}`;
    dialog.setAttribute('aria-labelledby', `${id}-title`);
    dialog.setAttribute('aria-describedby', `${id}-text`);
    const title = document.createElement('div');
    title.id = `${id}-title`;
    title.className = 'error-box-title';
    title.textContent = caption;
    const body = document.createElement('div');
    body.className = 'error-box-body';
    const icon = document.createElement('img');
    icon.src = 'stop.svg';
    icon.alt = '';
    icon.className = 'error-box-icon';
    const message = document.createElement('p');
    message.id = `${id}-text`;
    message.textContent = text;
    body.append(icon, message);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => dialog.close());
    dialog.append(title, body, ok);
    dialog.addEventListener('close', () => {
      dialog.remove();
      this.open.splice(this.open.indexOf(dialog), 1);
      if (this.open.length > 0) this.open[0].showModal();
      this.closed();
    });
    this.root.appendChild(dialog);
    this.open.push(dialog);
    if (this.open.length === 1) dialog.showModal();
  }
}
