// The page's side of the web platform: the game area (a canvas, with labels and buttons as
// DOM elements over it) scaled to fit the screen, the question dialog, the ended page, the Web
// Worker that does the program's jobs, and the service worker that keeps the page for offline
// play. Windows, controls and workers are numbered by the C++ side, which calls in here and is
// called back through its exports. No destructuring declarations here: Debian's Emscripten 3.1
// optimizer drops them from the built script.
Module.korvelle = (() => {
  const windows = new Map();
  const controls = new Map();
  const style = getComputedStyle(document.documentElement);
  const font = style.getPropertyValue('--korvelle-font') || 'sans-serif';
  const css = (c) => `rgb(${c & 255}, ${(c >> 8) & 255}, ${(c >> 16) & 255})`;
  // The keys the toolkit names, by their vbKey codes.
  const keyCodes = { Enter: 13, ' ': 32, PageUp: 33, PageDown: 34, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };
  // A shortcut's key as the toolkit names it: a capital letter or digit, vbKeyF1 (112) on, the
  // keypad's digits (96 on), + and - (107, 109), and the main keyboard's + (187, = too) and - (189).
  const plusKey = 187;
  const shortcutKey = (event) => {
    if (/^F([1-9]|1[0-2])$/.test(event.key)) return 111 + Number(event.key.slice(1));
    const keypad = /^Numpad(\d|Add|Subtract)$/.exec(event.code);
    if (keypad) return { Add: 107, Subtract: 109 }[keypad[1]] || 96 + Number(keypad[1]);
    if (event.key === '+' || event.key === '=') return plusKey;
    if (event.key === '-') return 189;
    return /^[a-z0-9]$/i.test(event.key) ? event.key.toUpperCase().charCodeAt(0) : 0;
  };
  // The item a key chord gives; + counts with Shift or without, as it is = shifted on US keyboards.
  const shortcutOf = (win, event) => {
    const key = shortcutKey(event), shift = shiftOf(event);
    return win.shortcuts.get(`${shift}:${key}`) || (key === plusKey ? win.shortcuts.get(`${shift & ~1}:${key}`) : undefined);
  };
  const shiftOf = (event) => (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
  let busy = false; // a press is waiting for the answer to a question
  let asking = 0; // questions open: a call into the program is suspended until each is answered
  const timers = new Map();
  const menus = new Map(); // the bar's controls by their items' numbers
  const menuKinds = { command: 0, check: 1, choice: 2, separator: 3, heading: 4 }; // tk::MenuKind's order

  const root = () => document.getElementById('korvelle') || document.body;
  const call = (name, types, args) => Module.ccall(name, null, types, args, { async: true });
  // A press on a window's board at a place in logical pixels, with the event's button and keys.
  function press(id, left, top, event) {
    if (busy) return Promise.resolve();
    // Whole logical pixels, rounded, as on the desktop: a place means the same cell.
    const x = Math.floor(left + 0.5), y = Math.floor(top + 0.5);
    const button = { 0: 1, 1: 4, 2: 2 }[event.button] || 0;
    busy = true;
    return call('korvelle_press', ['number', 'number', 'number', 'number', 'number'], [id, button, shiftOf(event) & 7, x, y])
      .finally(() => { busy = false; });
  }
  const click = (id) => (busy ? Promise.resolve() : call('korvelle_click', ['number'], [id]));
  // A control of the bar used: the program decides what is checked, so each check box and
  // radio button shows the program's state once the call is done, or at once if none is made.
  function menuClick(id) {
    const item = menus.get(id);
    const settle = () => { if (item && item.input.type !== 'button') item.input.checked = item.checked; };
    if (busy || asking) return settle();
    busy = true;
    return call('korvelle_menu', ['number'], [id]).finally(() => { busy = false; settle(); });
  }
  // A caption without its access key: "&Undo", or "元に戻す(&U)" as East Asian captions mark it.
  const accessKeyless = (caption) => caption.replace(/\(&[^)]\)$/, '').replace(/&(.)/g, '$1');
  const shownButtons = (win) => [...win.area.querySelectorAll('button')].filter((b) => b.style.visibility !== 'hidden');

  // The page came with the game's first frame drawn in it, its bar too (early.js): the window
  // and its bar take their places once its own first frame is painted, with the focus where it
  // was, and then do what the player did to that frame meanwhile.
  const barControls = (bar) => [...bar.querySelectorAll('button, input')];
  function takeOver(win, id) {
    const first = win.first;
    const chosen = [...first.room.querySelectorAll('button')].indexOf(document.activeElement);
    const onBar = first.bar ? barControls(first.bar).indexOf(document.activeElement) : -1;
    const shown = (chosen >= 0 || onBar >= 0) && document.activeElement.matches(':focus-visible');
    performance.mark('korvelle-program-paint');
    first.room.replaceWith(win.room);
    if (first.bar) first.bar.replaceWith(win.bar);
    root().querySelectorAll('.korvelle-early, .korvelle-early-bar').forEach((other) => other.remove()); // other languages'

    win.first = null;
    win.room.hidden = win.bar.hidden = false;
    if (onBar >= 0) barControls(win.bar)[onBar].focus({ preventScroll: true, focusVisible: shown });
    else focusButton(win, Math.max(chosen, 0), shown);
    // A game taken up from the tab's session is not the frame the player saw: what was done to
    // that frame is dropped.
    const kept = keepsAnything() ? [] : self.korvelleEarly || [];
    self.korvelleEarly = null;
    setTimeout(async () => {
      for (const done of kept) {
        if ('control' in done) {
          const button = shownButtons(win)[done.control];
          const found = [...controls].find(([, element]) => element === button);
          if (found) await click(found[0]);
        } else if ('menu' in done) {
          const input = barControls(win.bar)[done.menu];
          const found = [...menus].find(([, item]) => item.input === input);
          if (found) await menuClick(found[0]);
        } else {
          await press(id, done.x, done.y, done);
        }
      }
      performance.mark('korvelle-early-replayed');
    }, 0);
  }
  // The keyboard starts on the first button, as on the desktop, or on the one the player chose.
  function focusButton(win, chosen = 0, focusVisible = false) {
    const button = shownButtons(win)[chosen];
    if (button) button.focus({ preventScroll: true, focusVisible });
  }

  // The game area scaled as a whole to the place the page's style gives it (the first frame's,
  // while that is shown), keeping its logical layout.
  function place(win) {
    const shown = win.first ? win.first.room.querySelector('.korvelle-place') : win.place;
    win.scale = shown.getBoundingClientRect().width / win.width || 1;
    win.area.style.transform = win.scale !== 1 ? `scale(${win.scale})` : '';
  }
  function fit(win) { // the canvas's backing store in device pixels, at the area's scale
    const ratio = (window.devicePixelRatio || 1) * win.scale;
    if (ratio === win.ratio) return false;
    win.ratio = ratio;
    win.canvas.width = Math.round(win.width * ratio);
    win.canvas.height = Math.round(win.height * ratio);
    return true;
  }
  // A rotation or a resized window refits at once; the next frame repaints at the new scale.
  window.addEventListener('resize', () => {
    windows.forEach((win, id) => {
      place(win);
      Module._korvelle_repaint(id);
    });
  });
  // What the program keeps for the tab's session: the browser keeps it through reloads. One that
  // refuses its storage (switched off, full) keeps nothing.
  const keptPrefix = 'korvelle.';
  function readKept(name) {
    try { return sessionStorage.getItem(keptPrefix + name) || ''; } catch (e) { return ''; }
  }
  function writeKept(name, text) {
    try {
      if (text) sessionStorage.setItem(keptPrefix + name, text);
      else sessionStorage.removeItem(keptPrefix + name);
    } catch (e) { /* kept nowhere, as on the desktop */ }
  }
  function keepsAnything() {
    try { return Object.keys(sessionStorage).some((name) => name.startsWith(keptPrefix)); } catch (e) { return false; }
  }
  const whenIdle = (task) => ('requestIdleCallback' in window ? requestIdleCallback(task, { timeout: 2000 }) : setTimeout(task, 0));
  // The service worker fetches every file of the site again to keep them: only once the game is
  // on screen.
  let offline = false; // asked for
  function keepForOffline() {
    if (offline || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    offline = true;
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (document.readyState === 'complete') whenIdle(register);
    else window.addEventListener('load', () => whenIdle(register), { once: true });
  }

  // The Worker controls' jobs go to one Web Worker, the program the page names in data-worker,
  // which does them in the order given, off this thread. It starts once the game is on screen,
  // or at the first job. A result waits while a question is open: the program cannot be entered.
  // A worker that cannot start ends the program, but only once it has a job: a game between
  // people goes on without it.
  const workers = new Set(); // the Worker controls' numbers
  const results = []; // back from the Web Worker, not yet handed to the program
  let jobWorker = null;
  let warming = false; // its start is asked for, once the browser is idle
  let out = 0; // jobs posted whose results have not come back
  let failure = ''; // why the Web Worker cannot do jobs, once it is known
  function startJobs() {
    if (jobWorker) return jobWorker;
    const script = root().dataset.worker;
    jobWorker = script ? new Worker(script) : { postMessage() {}, terminate() {} };
    jobWorker.onmessage = (event) => {
      if ('failed' in event.data) return broke(event.data.failed);
      --out;
      results.push(event.data);
      handResults();
    };
    jobWorker.onerror = (event) => {
      event.preventDefault();
      broke(event.message || `${script} did not load`); // a message: it failed once started
    };
    if (!script) broke('the page names no worker program');
    return jobWorker;
  }
  function broke(why) {
    failure = failure || why;
    if (!out || results.some((result) => 'failed' in result)) return;
    results.push({ failed: failure });
    setTimeout(handResults, 0); // never inside the call into the program that gave the job
  }
  // The appearance the browser asks for, as the program reads it: forced colours, then more
  // contrast, then dark; and the system's colours, as forced colours have them.
  const schemes = ['(forced-colors: active)', '(prefers-contrast: more)', '(prefers-color-scheme: dark)'];
  let following = false;
  function appearanceChanged() {
    // Not while the program is inside a call of its own: a press, or a question it awaits.
    if (busy || asking) setTimeout(appearanceChanged, 50);
    else call('korvelle_appearance', [], []);
  }
  function followAppearance() {
    if (following) return;
    following = true;
    for (const query of schemes) matchMedia(query).addEventListener('change', appearanceChanged);
  }
  function handResults() {
    while (!asking && results.length) {
      const result = results.shift();
      if ('failed' in result) call('korvelle_worker_failed', ['string'], [result.failed]);
      else if (workers.has(result.id)) call('korvelle_done', ['number', 'string'], [result.id, result.result]);
    }
  }

  return {
    readKept,
    writeKept,
    appearance() {
      const asked = schemes.findIndex((query) => matchMedia(query).matches);
      return asked < 0 ? 0 : 3 - asked;
    },
    systemColor(which) {
      const probe = document.createElement('i');
      probe.style.color = ['Canvas', 'CanvasText', 'Highlight'][which];
      probe.hidden = true;
      document.body.append(probe);
      const rgb = getComputedStyle(probe).color.match(/\d+/g).map(Number);
      probe.remove();
      return rgb[0] + 256 * rgb[1] + 65536 * rgb[2];
    },
    backWindow(id, color) {
      const win = windows.get(id);
      win.back = color;
      win.area.style.background = css(color);
    },
    // The form's own keys (vbKey codes, and characters' code points) do nothing else here.
    makeWindow(id, title, width, height, back, ownCodes, ownCharacters) {
      document.title = title;
      const area = document.createElement('div');
      area.className = 'korvelle-form';
      area.style.width = `${width}px`;
      area.style.height = `${height}px`;
      area.style.background = css(back);
      area.hidden = true;
      area.tabIndex = -1; // focused by the program once the buttons are gone, not by Tab
      const canvas = document.createElement('canvas');
      // What a screen reader says of the board: the live region's text, changed each time.
      const spoken = document.createElement('div');
      spoken.className = 'korvelle-spoken';
      spoken.setAttribute('role', 'status');
      spoken.setAttribute('aria-live', 'polite');
      area.append(canvas, spoken);
      const holder = document.createElement('div');
      holder.className = 'korvelle-place';
      holder.append(area);
      const room = document.createElement('div');
      room.className = 'korvelle-room';
      room.style.setProperty('--korvelle-width', width);
      room.style.setProperty('--korvelle-height', height);
      room.append(holder);
      // The first frame's game area and bar in the page's language, while they stand in for these.
      const language = `[lang="${document.documentElement.lang}"]`;
      const drawn = root().querySelector(`.korvelle-early${language}`) || root().querySelector('.korvelle-early');
      const first = drawn ? { room: drawn, bar: root().querySelector(`.korvelle-early-bar${language}`) } : null;
      room.hidden = Boolean(first);
      // The form's menus, as a bar of real controls: a group for each menu.
      const bar = document.createElement('div');
      bar.className = 'korvelle-bar';
      bar.setAttribute('role', 'toolbar');
      bar.setAttribute('aria-label', title);
      bar.hidden = Boolean(first && first.bar);
      root().append(room, bar);
      const win = { room, place: holder, area, canvas, spoken, bar, context: canvas.getContext('2d'), width, height, back,
                    scale: 1, ratio: 0, first, ownCodes: new Set(ownCodes), ownCharacters: new Set(ownCharacters),
                    shortcuts: new Map() };
      windows.set(id, win);
      followAppearance();
      place(win);
      fit(win);
      // Any press on the board, from any pointer: a mouse button, a finger, a pen. Its default
      // would move the focus to the page, away from a question opened by the press.
      canvas.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        const box = canvas.getBoundingClientRect();
        press(id, (event.clientX - box.left) / win.scale, (event.clientY - box.top) / win.scale, event);
      });
      canvas.addEventListener('mousedown', (event) => event.preventDefault());
      // Keys on the area itself; a focused button keeps its own.
      area.addEventListener('keydown', (event) => {
        if (event.target !== area) return;
        const shortcut = shortcutOf(win, event);
        if (shortcut) {
          event.preventDefault();
          menuClick(shortcut);
          return;
        }
        const code = keyCodes[event.key] || 0;
        const character = [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
        const shift = shiftOf(event);
        if (!code && !character) return;
        const chord = shift & 14; // Ctrl, Alt or Meta: the browser's
        if (!chord && (win.ownCodes.has(code) || win.ownCharacters.has(character))) event.preventDefault();
        if (busy) return;
        busy = true;
        call('korvelle_key', ['number', 'number', 'number', 'number', 'number'], [id, code, shift, event.repeat ? 1 : 0, character])
          .finally(() => { busy = false; });
      });
      area.addEventListener('contextmenu', (event) => event.preventDefault());
    },
    dropWindow(id) {
      const win = windows.get(id);
      if (win) {
        win.room.remove();
        win.bar.remove();
        windows.delete(id);
      }
    },
    showWindow(id, shown) {
      const win = windows.get(id);
      win.area.hidden = !shown;
      if (win.first) return; // shown with its first frame
      // Its bar goes with it, so that a window made after it is fitted to the page without it.
      win.room.hidden = win.bar.hidden = !shown;
      if (!shown) return;
      place(win);
      focusButton(win);
    },
    focusWindow(id) {
      const area = windows.get(id).area;
      area.tabIndex = 0; // the board exists: Tab reaches it, beside the bar's controls
      area.focus({ preventScroll: true });
    },
    announce(id, text) {
      // The same words again (at the board's edge) must change the region to be read again.
      const spoken = windows.get(id).spoken;
      spoken.textContent = spoken.textContent === text ? `${text}\u00a0` : text;
    },
    beginPaint(id, left, top, right, bottom) {
      const win = windows.get(id);
      const resized = fit(win);
      const g = win.context;
      const r = win.ratio;
      g.save();
      if (!resized) {
        g.beginPath();
        g.rect(left * r, top * r, (right - left) * r, (bottom - top) * r);
        g.clip();
      }
      g.fillStyle = css(win.back);
      g.fillRect(0, 0, win.canvas.width, win.canvas.height);
      return resized ? 1 : 0;
    },
    endPaint(id) {
      const win = windows.get(id);
      win.context.restore();
      if (win.first && !win.area.hidden) takeOver(win, id);
      keepForOffline();
      if (workers.size && !warming) {
        warming = true;
        whenIdle(startJobs);
      }
    },
    ratio(id) { return windows.get(id).ratio; },
    // The canvas draws in device pixels what the C++ side has placed there.
    ellipse(id, left, top, width, height, pen, fill, outline) {
      const g = windows.get(id).context;
      g.beginPath();
      g.ellipse(left + width / 2, top + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
      if (fill >= 0) {
        g.fillStyle = css(fill);
        g.fill();
      }
      g.lineWidth = pen;
      g.strokeStyle = css(outline);
      g.stroke();
    },
    line(id, x1, y1, x2, y2, width, roundEnds, color) {
      const g = windows.get(id).context;
      g.beginPath();
      g.moveTo(x1, y1);
      g.lineTo(x2, y2);
      g.lineWidth = width;
      g.lineCap = roundEnds ? 'round' : 'square';
      g.strokeStyle = css(color);
      g.stroke();
    },
    text(id, left, top, width, height, text, pixels, color) {
      const g = windows.get(id).context;
      g.font = `bold ${pixels}px ${font}`;
      g.textAlign = 'center';
      g.textBaseline = 'middle';
      g.fillStyle = css(color);
      g.fillText(text, left + width / 2, top + height / 2);
    },
    makeText(window, id, isButton, pixels) {
      const element = document.createElement(isButton ? 'button' : 'div');
      element.className = 'korvelle-text';
      element.style.fontSize = `${pixels}px`;
      if (isButton) {
        element.type = 'button';
        element.addEventListener('click', () => click(id));
      } else {
        element.setAttribute('aria-live', 'polite'); // scores and turns are read out as they change
      }
      windows.get(window).area.append(element);
      controls.set(id, element);
    },
    dropText(id) {
      const element = controls.get(id);
      if (element) element.remove();
      controls.delete(id);
    },
    placeText(id, left, top, width, height) {
      Object.assign(controls.get(id).style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
    },
    captionText(id, text) { controls.get(id).textContent = text; },
    colourText(id, color, shade) {
      const element = controls.get(id);
      element.style.background = css(color);
      element.style.setProperty('--dark', css(shade));
    },
    showText(id, shown) { controls.get(id).style.visibility = shown ? 'visible' : 'hidden'; },
    // A menu on the bar is a group; its commands are buttons, its check items check boxes and its
    // choice items radio buttons, named for screen readers by their captions. A heading opens a
    // group of the menu's controls that it names, and a separator, a rule, closes it. A shortcut,
    // if any, is in its control's tooltip and named for screen readers (aria-keyshortcuts).
    makeMenu(window, id, parent, caption, kind, checked, enabled, shift, key, keypad, shortcut, keys) {
      const win = windows.get(window);
      const text = accessKeyless(caption);
      const menu = menus.get(parent);
      let element, input = null, heading = null;
      if (!parent) {
        element = input = document.createElement('fieldset'); // disabled, it disables its controls
        element.className = 'korvelle-menu';
        const legend = document.createElement('legend');
        legend.textContent = text;
        element.append(legend);
        win.bar.append(element);
      } else if (kind === menuKinds.separator) {
        element = document.createElement('hr');
        element.className = 'korvelle-separator';
        (menu ? menu.element : win.bar).append(element);
        if (menu) menu.into = menu.element;
      } else if (kind === menuKinds.heading) {
        element = document.createElement('div');
        element.className = 'korvelle-group';
        element.setAttribute('role', 'group');
        heading = document.createElement('span');
        heading.className = 'korvelle-heading';
        heading.id = `korvelle-heading-${id}`;
        heading.textContent = text;
        element.setAttribute('aria-labelledby', heading.id);
        element.append(heading);
        (menu ? menu.element : win.bar).append(element);
        if (menu) menu.into = element;
      } else {
        if (kind === menuKinds.command) {
          element = input = document.createElement('button');
          element.type = 'button';
          element.textContent = text;
        } else {
          element = document.createElement('label');
          input = document.createElement('input');
          input.type = kind === menuKinds.check ? 'checkbox' : 'radio';
          // A run of choices is one group of radio buttons, up to any other item.
          if (kind === menuKinds.choice && menu) menu.run = menu.run || `korvelle-menu-${id}`;
          input.name = menu ? menu.run : `korvelle-menu-${id}`;
          element.append(input, text);
        }
        input.addEventListener('click', () => menuClick(id));
        if (shortcut) {
          element.title = shortcut;
          input.setAttribute('aria-keyshortcuts', keys);
        }
        (menu ? menu.into : win.bar).append(element);
        if (key) win.shortcuts.set(`${shift}:${key}`, id);
        if (keypad) win.shortcuts.set(`${shift}:${keypad}`, id);
      }
      if (menu && kind !== menuKinds.choice) menu.run = '';
      if (input) {
        input.checked = checked;
        input.disabled = !enabled;
      }
      menus.set(id, { element, input, heading, menu, win, checked, into: element, run: '',
                      shortcuts: [key, keypad].filter(Boolean).map((k) => `${shift}:${k}`) });
      place(win);
    },
    dropMenu(id) {
      const item = menus.get(id);
      if (!item) return;
      if (item.heading) { // the controls of its group stay, in its menu
        item.element.replaceWith(...[...item.element.childNodes].filter((node) => node !== item.heading));
        if (item.menu && item.menu.into === item.element) item.menu.into = item.menu.element;
      } else {
        item.element.remove();
      }
      item.shortcuts.forEach((shortcut) => item.win.shortcuts.delete(shortcut));
      menus.delete(id);
    },
    captionMenu(id, caption) {
      const item = menus.get(id);
      if (!item) return;
      const text = accessKeyless(caption);
      if (item.heading) item.heading.textContent = text;
      else if (item.element.tagName === 'FIELDSET') item.element.firstChild.textContent = text;
      else if (!item.input) return; // a separator
      else if (item.input.type === 'button') item.element.textContent = text;
      else item.element.replaceChildren(item.input, text);
    },
    checkMenu(id, on) {
      const item = menus.get(id);
      if (item && item.input) item.input.checked = item.checked = on;
    },
    enableMenu(id, on) {
      const item = menus.get(id);
      if (item && item.input) item.input.disabled = !on;
    },
    // A tick that falls while a call into the program is suspended is skipped: the program
    // cannot be entered then.
    startTimer(id, milliseconds) {
      clearInterval(timers.get(id));
      timers.set(id, setInterval(() => {
        if (!asking) call('korvelle_tick', ['number'], [id]);
      }, milliseconds));
    },
    stopTimer(id) {
      clearInterval(timers.get(id));
      timers.delete(id);
    },
    makeWorker(id) { workers.add(id); },
    dropWorker(id) { workers.delete(id); },
    runJob(id, job) {
      ++out;
      startJobs().postMessage({ id, job });
      if (failure) broke(failure);
    },
    // Yes and No, or OK alone (then the answer is true however the box is closed), beside the
    // program's icon if asked. Its answers' words: Yes and No with their access keys' "&", and OK.
    ask(prompt, title, yesNo, answers, withIcon) {
      ++asking;
      return new Promise((resolve) => {
        const dialog = document.createElement('dialog');
        dialog.className = 'korvelle-question';
        const heading = document.createElement('h1');
        heading.textContent = title;
        heading.id = 'korvelle-question-title';
        dialog.setAttribute('aria-labelledby', heading.id);
        const text = document.createElement('p');
        text.textContent = prompt;
        const yes = document.createElement('button');
        yes.textContent = accessKeyless(yesNo ? answers[0] : answers[2]);
        const no = document.createElement('button');
        no.textContent = accessKeyless(answers[1]);
        const buttons = document.createElement('div');
        buttons.append(...(yesNo ? [yes, no] : [yes]));
        dialog.append(heading, text, buttons);
        if (withIcon) {
          const icon = document.createElement('img');
          icon.src = 'icon.svg';
          icon.alt = '';
          icon.className = 'korvelle-icon';
          text.before(icon);
          dialog.classList.add('korvelle-about-box');
        }
        const answer = (value) => {
          document.removeEventListener('keydown', onKey, true);
          dialog.close();
          dialog.remove();
          --asking;
          resolve(value || !yesNo);
          if (results.length) setTimeout(handResults, 0); // once the call that asked has come back
        };
        // Enter answers Yes wherever the focus is, unless it is on No; Escape answers No.
        // A key held since before the question (the Enter that made the last move) answers nothing.
        const onKey = (event) => {
          if (event.repeat) { event.preventDefault(); return; }
          if (event.key === 'Enter' && document.activeElement !== no) { event.preventDefault(); answer(true); }
          if (event.key === 'Escape') { event.preventDefault(); answer(false); }
        };
        yes.addEventListener('click', () => answer(true));
        no.addEventListener('click', () => answer(false));
        dialog.addEventListener('cancel', (event) => { event.preventDefault(); answer(false); });
        document.addEventListener('keydown', onKey, true);
        document.body.append(dialog);
        dialog.showModal();
        yes.focus();
      });
    },
    // The page's own guide in its language (how to play, written into the page by its build),
    // as a modal dialog until OK or Escape closes it.
    showGuide() {
      const language = `[data-language="${document.documentElement.lang}"]`;
      const dialog = document.querySelector(`.korvelle-guide${language}`) || document.querySelector('.korvelle-guide');
      if (!dialog) return Promise.resolve();
      const pictures = document.querySelector('template.korvelle-pictures'); // drawn once, for every language
      if (pictures) pictures.replaceWith(pictures.content);
      ++asking;
      return new Promise((resolve) => {
        const ok = dialog.querySelector('button');
        // Closed and answered in one go, as the question is: the program goes on before any
        // later event (the close event would come a task later).
        const close = () => {
          dialog.oncancel = ok.onclick = null;
          dialog.close();
          --asking;
          resolve();
          if (results.length) setTimeout(handResults, 0);
        };
        ok.onclick = close;
        dialog.oncancel = (event) => { event.preventDefault(); close(); };
        dialog.showModal();
        dialog.querySelector('.korvelle-guide-text').scrollTop = 0;
        ok.focus({ preventScroll: true });
      });
    },
    end(text) {
      const line = document.createElement('p');
      line.className = 'korvelle-ended';
      line.textContent = text;
      root().replaceChildren(line);
      windows.clear();
      controls.clear();
      menus.clear();
      timers.forEach(clearInterval);
      timers.clear();
      if (jobWorker) jobWorker.terminate();
      workers.clear();
      results.length = 0;
    },
  };
})();
// A browser that cannot run the program says so where the game would be.
Module.onAbort = () => Module.korvelle.end(self.korvelleWords[1]); // "could not start", in the page's language
