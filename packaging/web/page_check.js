// Part of the program's script: once the page's scripts have all run (or
// failed to load), it says so where the page's own script, which starts the
// program, never ran.
if (typeof window === 'object' && typeof document === 'object') {
  document.getElementById('scripts-missing')?.remove(); // this script runs
  window.addEventListener('load', () => {
    if (window.mordoviaPageStarted) return;
    const failure = document.getElementById('start-failure');
    if (!failure) return;
    for (const paragraph of failure.querySelectorAll('p')) paragraph.hidden = paragraph.dataset.why !== 'page';
    failure.hidden = false;
    const folder = document.getElementById('folder');
    if (folder) folder.disabled = true;
  });
}
