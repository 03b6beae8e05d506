// The page's first frame is in its HTML, drawn by the build from the program's own first
// paint, so the game is on screen before the program has loaded. This script does not hold
// that frame back (it is loaded async): once the frame is on screen it loads the program, and
// from when it runs it keeps what the player does to the frame (a press on the board, a button
// clicked, a control of the bar used) for the program to replay once it takes its place. If
// the program cannot load, the page says so. The page holds a frame for each language; the one of
// its <html lang>, chosen in its head, is the one shown.
(() => {
  const kept = (self.korvelleEarly = []);
  const shown = (part) => `.${part}[lang="${document.documentElement.lang}"]`;
  const board = () => document.querySelector(`${shown('korvelle-early')} svg`);
  document.addEventListener('pointerdown', (event) => {
    const svg = board();
    if (!svg || !svg.contains(event.target)) return;
    event.preventDefault(); // the focus stays where the program will want it
    const box = svg.getBoundingClientRect();
    const scale = box.width / svg.viewBox.baseVal.width;
    const { button, shiftKey, ctrlKey, altKey, metaKey } = event;
    kept.push({ x: (event.clientX - box.left) / scale, y: (event.clientY - box.top) / scale,
                button, shiftKey, ctrlKey, altKey, metaKey });
  });
  document.addEventListener('click', (event) => {
    const buttons = [...document.querySelectorAll(`${shown('korvelle-early')} button`)];
    const control = buttons.indexOf(event.target.closest && event.target.closest('button'));
    if (control >= 0) kept.push({ control });
    const onBar = [...document.querySelectorAll(`${shown('korvelle-early-bar')} :is(button, input)`)].indexOf(event.target);
    if (onBar >= 0) kept.push({ menu: onBar });
  });
  document.addEventListener('contextmenu', (event) => {
    if (board() && board().contains(event.target)) event.preventDefault();
  });
  // Without the program the frame would never answer: the page says so instead.
  document.addEventListener('error', (event) => {
    if (event.target.tagName !== 'SCRIPT') return;
    const line = document.createElement('p');
    line.className = 'korvelle-ended';
    line.textContent = self.korvelleWords[0]; // "could not be loaded", in the page's language
    document.getElementById('korvelle').replaceChildren(line);
  }, true);
  // The program starts once the frame is on screen, so that its script does not delay it.
  requestAnimationFrame(function shown() {
    const place = document.getElementById('korvelle');
    if (!place || !place.querySelector('.korvelle-place')) return requestAnimationFrame(shown);
    const program = document.createElement('script');
    program.src = place.dataset.program;
    document.body.append(program);
  });
})();
