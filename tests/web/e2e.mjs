// The web page played in the system's headless Chromium, driven through the DevTools protocol
// (puppeteer-core) as a person would: real mouse, keyboard and touch input, and every check
// read from screenshots. The page is served by a server this test starts on 127.0.0.1.
// Usage: node tests/web/e2e.mjs SITE_DIR ORACLE_LINES LINES_SEEN   (exits 77, skipped, without Chromium)
// ORACLE_LINES is the tests' program that prints the 76 lines of four; LINES_SEEN the one that
// reads a picture of the kinds of line and prints the kinds it shows.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import {
  serve, launch, open, roomy, programArea, Player, players, blue, red, green, yellow, white, turnLabel, cellMiddle, ballPixel, sidePixel,
  same, boardShown, boardUntil, holdProgram, check, runSuite,
} from './harness.mjs';
import { PNG } from 'pngjs';

const folder = process.argv[2];

const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

async function expectButtons(p) {
  for (let i = 0; i < 3; i++)
    if (!check(await p.shows([56 + 100 * i, 206], [red, green, yellow][i]), `the ${i + 2} Players? button`)) return false;
  return true;
}

async function playWholeGame(p, count, from = 0) {
  for (let cell = from; cell < 64; cell++) {
    const mover = cell % count;
    await p.click(cellMiddle(cell), cell % 3 === 2 ? 'right' : cell % 5 === 4 ? 'middle' : 'left');
    if (!check(await p.shows(ballPixel(cell), players[mover]), `cell ${cell} is ${['Blue', 'Red', 'Green', 'Yellow'][mover]}'s`)) return false;
    if (cell < 63 && !(await p.shows(turnLabel, players[(mover + 1) % count]))) return check(false, `the turn after cell ${cell}`);
  }
  return true;
}

async function twoGames(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, { ...roomy, deviceScaleFactor: 1 });
  check(await page.title() === 'Korvelle', 'the page is titled Korvelle');
  if (!(await expectButtons(p))) return;
  await p.click(cellMiddle(0)); // no board yet: nothing happens
  await p.click([90, 216]); // "2 Players?", handled after the press: once the board shows, the press is past
  check(await p.shows(turnLabel, [128, 255, 255]), 'two players: Blue to move');
  check((await p.colorAt(cellMiddle(0))).every((v) => v === 255), 'a press before the choice claims nothing');
  check(await p.shows([190, 24], blue) && await p.shows([190, 56], red), 'Blue and Red keep score');
  check(await p.shows([190, 88], white), 'no Green');
  await p.click([300, 380]); // off the board
  if (!(await playWholeGame(p, 2))) return;
  const box = await p.question();
  if (!check(box !== null, 'the question opens')) return;
  const [title, text] = await box.evaluate((d) => [d.querySelector('h1').textContent, d.querySelector('p').innerText]);
  check(title === 'Korvelle' && /^(Blue won\.|Red won\.|It was a tie\.)\nPlay again\?$/.test(text),
        `the question reads "${title}: ${JSON.stringify(text)}"`);
  check(await page.evaluate(() => document.activeElement.textContent) === 'Yes', 'the focus is on Yes');
  await page.keyboard.press('Enter'); // Yes
  check(await p.question() === null, 'Enter answers');
  const [, , refit] = await p.origin();
  check(refit === 1, `the new window's area at the first one's scale, its bar gone with it (${refit})`);
  if (!(await expectButtons(p))) return;
  check(await p.shows(ballPixel(63), white), 'Yes starts a new game');

  // From the keyboard: the first button has the focus, Tab moves it on, Space presses.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  check(await p.shows([190, 88], green), 'three players, chosen from the keyboard');
  if (!(await playWholeGame(p, 3))) return;
  const no = await page.waitForSelector('dialog[open] button:nth-of-type(2)');
  const noBox = await no.boundingBox();
  await page.mouse.click(noBox.x + noBox.width / 2, noBox.y + noBox.height / 2); // No
  const ended = await page.waitForSelector('.korvelle-ended', { timeout: 5000 }).catch(() => null);
  check(ended !== null && /game has ended.*Reload the page/.test(await ended.evaluate((e) => e.textContent)),
        'No ends the game: the page says so');
  check(await page.$('canvas') === null, 'the game area is gone');
  await page.close();
}

// At a device pixel ratio of 2 the canvas has twice the pixels, drawn at that resolution, and
// presses keep their logical meaning.
async function doubleScale(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, { ...roomy, deviceScaleFactor: 2 });
  const size = await page.evaluate(() => { const c = document.querySelector('canvas'); return [c.width, c.height]; });
  check(size[0] === 768 && size[1] === 816, `the canvas's backing store is ${size}`);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter'); // "4 Players?"
  check(await p.shows([190, 120], yellow), 'four players, Enter on the focused button');
  const cells = [0, 21, 42, 63];
  for (let n = 0; n < 4; n++) {
    await p.click(cellMiddle(cells[n]));
    check(await p.shows(ballPixel(cells[n]), players[n]), `cell ${cells[n]} at scale 2`);
  }
  // Two quick presses on neighbouring device pixels either side of the edge between cells 2
  // and 3: logical (136, 21) and (137, 21) once rounded.
  await p.click([136, 20.5]);
  await p.click([136.5, 20.5]);
  check(await p.shows(ballPixel(2), blue) && await p.shows(ballPixel(3), red), 'two quick presses, two moves');
  const shot = PNG.sync.read(await page.screenshot({ type: 'png' }));
  const [left, top] = await p.origin();
  let inked = 0, detailed = 0;
  for (let y = 2 * top + 20; y < 2 * top + 780; y += 2)
    for (let x = 2 * left + 20; x < 2 * left + 340; x += 2) {
      const at = (dx, dy) => { const i = ((y + dy) * shot.width + x + dx) * 4; return shot.data[i] << 16 | shot.data[i + 1] << 8 | shot.data[i + 2]; };
      const a = at(0, 0), b = at(1, 0), c = at(0, 1), d = at(1, 1);
      if (a === 0xffffff && b === a && c === a && d === a) continue;
      inked++;
      if (!(a === b && b === c && c === d)) detailed++;
    }
  check(detailed * 5 > inked, `drawn at the device's resolution: ${detailed} of ${inked} inked blocks show detail`);
  await page.close();
}

// A whole game by finger on a touch screen, answered with Escape.
async function touch(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, { ...roomy, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await p.tap([90, 216]);
  if (!check(await p.shows(turnLabel, [128, 255, 255]), 'a tap chooses two players')) return;
  let unclaimed = -1;
  for (let cell = 0; cell < 64 && unclaimed < 0; cell++) {
    await p.tap(cellMiddle(cell));
    if (!(await p.shows(ballPixel(cell), players[cell % 2]))) unclaimed = cell;
  }
  if (!check(unclaimed < 0, `taps claim all 64 cells in turn${unclaimed < 0 ? '' : `: not cell ${unclaimed}`}`)) return;
  const menus = await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    return !canvas.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
  });
  check(menus, 'the board keeps the context menu closed');
  await page.waitForSelector('dialog[open]');
  await page.keyboard.press('Escape'); // No
  check(await page.waitForSelector('.korvelle-ended', { timeout: 5000 }).catch(() => null) !== null, 'Escape answers No');
  await page.close();
}

// The keys that take the cursor from one cell to the next, in the board's reading order.
function keysToNext(cell) {
  if (cell % 4 < 3) return ['ArrowRight'];
  if (Math.floor(cell / 4) % 4 < 3) return ['ArrowDown', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft'];
  return ['PageDown', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft'];
}

// A whole game with the keyboard alone, read out as it goes.
async function keyboardGame(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, { ...roomy, deviceScaleFactor: 1 });
  const spoken = () => page.evaluate(() => document.querySelector('.korvelle-spoken').textContent.trim());
  const inTree = async (text) => {
    const found = (node) => (node.name || '').trim() === text || (node.children || []).some(found);
    return found(await page.accessibility.snapshot({ interestingOnly: false }));
  };
  await page.keyboard.press('Enter'); // "2 Players?", focused first
  if (!check(await p.shows(turnLabel, [128, 255, 255]), 'two players, from the keyboard')) return;
  check(await page.evaluate(() => document.activeElement.classList.contains('korvelle-form')), 'the game area has the focus');
  const scrolled = await page.evaluate(() => window.scrollY);
  await page.keyboard.press('PageDown'); // shows the cursor only
  check(await spoken() === 'Level 1, row 1, column 1: free' && await inTree('Level 1, row 1, column 1: free'),
        `the cursor is read out: "${await spoken()}"`);
  check(await page.evaluate(() => window.scrollY) === scrolled, 'Page Down does not scroll the page');
  check(await p.shows(ballPixel(0), white), 'the first key claims nothing');
  await page.keyboard.press('ArrowLeft'); // at the edge: stays, and says so again
  check(await spoken() === 'Level 1, row 1, column 1: free', 'at the edge the cursor stays and is read again');
  for (let cell = 0; cell < 64; cell++) {
    if (cell > 0) for (const key of keysToNext(cell - 1)) await page.keyboard.press(key);
    const mover = cell % 2, name = ['Blue', 'Red'][mover];
    const marked = cell === 1 || cell >= 62;
    if (cell === 62 || cell === 2) await page.keyboard.press('m'); // on for the last move and the next game; off
    if (cell === 63) {
      await page.keyboard.down('Enter');
      await page.keyboard.down('Enter'); // held: repeats
      await page.keyboard.up('Enter');
    } else {
      await page.keyboard.press(cell % 2 ? 'Space' : 'Enter');
    }
    if (!check(await p.shows((marked ? sidePixel : ballPixel)(cell), players[mover]), `key claims cell ${cell} for ${name}`)) return;
    if (cell === 0) {
      check(await spoken() === 'Blue takes level 1, row 1, column 1.' && await inTree('Blue takes level 1, row 1, column 1.'),
            `a claim is read out: "${await spoken()}"`);
      const before = await p.markInk(0);
      await page.keyboard.press('m');
      const marked = await p.markInk(0);
      await page.keyboard.press('M');
      const unmarked = await p.markInk(0);
      check(before === 0 && marked > 8 && unmarked === 0, `M shows and hides the marks (${before}, ${marked}, ${unmarked} dark pixels)`);
      await page.keyboard.press('m'); // shown for the next move
    }
    if (cell === 1) check(await p.markInk(1) > 8, 'a new claim is marked while marks are shown');
  }
  const box = await p.question();
  if (!check(box !== null, 'the question opens after the last key')) return;
  await new Promise((r) => setTimeout(r, 200));
  check(await p.question() !== null, 'a held Enter does not answer the question');
  await page.keyboard.press('Enter'); // Yes
  if (!(await expectButtons(p))) return;
  await page.keyboard.press('Enter');
  if (!check(await p.shows(turnLabel, [128, 255, 255]), 'a new game from the keyboard')) return;
  await page.keyboard.press('Enter'); // shows the cursor again, on the first cell
  await page.keyboard.press('Enter');
  check(await p.shows(sidePixel(0), blue) && await p.markInk(0) > 8, 'the new game starts on cell 0, marks still shown');
  await p.click(cellMiddle(5));
  check(await p.shows(sidePixel(5), red), 'the mouse still plays');
  await page.keyboard.down('Control');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Control');
  await page.keyboard.press('Enter'); // shows the cursor, hidden by the press, where it was
  await page.keyboard.press('Enter'); // on a taken cell: nothing
  await page.keyboard.press('M'); // hides the marks, handled after the Enter: once they go, the Enter is past
  for (const end = Date.now() + 5000; await p.markInk(0) !== 0 && Date.now() < end;);
  check(await p.markInk(0) === 0, 'M hides the marks');
  check(await p.shows(ballPixel(1), white) && await p.shows(turnLabel, blue), 'Ctrl chords and a taken cell claim nothing');
  // The browser's zoom keys stay the browser's: the game area leaves Ctrl with =, -, 0 and the
  // keypad's + and - alone, as the page has no zoom of its own.
  await page.evaluate(() => {
    self.korvelleChords = [];
    addEventListener('keydown', (event) => { if (event.ctrlKey && event.key !== 'Control') self.korvelleChords.push(event.defaultPrevented); });
  });
  await page.keyboard.down('Control');
  for (const key of ['Equal', 'Minus', 'Digit0', 'NumpadAdd', 'NumpadSubtract']) await page.keyboard.press(key);
  await page.keyboard.up('Control');
  const prevented = await page.evaluate(() => self.korvelleChords);
  check(prevented.length === 5 && !prevented.includes(true), `the browser's zoom keys are left to the browser (${prevented})`);
  await page.close();
}

// On a phone's screen, upright and on its side: the whole game area and the menus' bar in view
// (the bar below the area on an upright screen, beside it otherwise), never a sideways scroll,
// and a tap on a cell claims that cell. A large window the area fills, as far as the bar beside it
// leaves room.
async function screens(browser, url) {
  const sizes = [[320, 568], [360, 640], [390, 844], [412, 915], [640, 360], [844, 390], [420, 440], [1280, 800], [1920, 1080]];
  const page = await browser.newPage();
  for (const [width, height] of sizes) {
    const p = await open(page, url, phone(width, height));
    const [left, top, fit] = await p.origin();
    const [wide, bar] = await page.evaluate(() => [document.documentElement.scrollWidth,
      document.querySelector('.korvelle-bar:not([hidden])').getBoundingClientRect().toJSON()]);
    const inView = (box) => box.left >= 0 && box.top >= 0 && box.right <= width + 0.01 && box.bottom <= height + 0.01;
    const area = { left, top, right: left + 384 * fit, bottom: top + 408 * fit };
    const upright = height >= width;
    const placed = upright ? bar.top >= area.bottom : bar.left >= area.right;
    // A margin of 8 all round and between the area and the bar.
    const expected = upright ? Math.min((width - 16) / 384, (height - 24 - bar.height) / 408)
                             : Math.min((height - 16) / 408, (width - 24 - bar.width) / 384);
    check(inView(area) && inView(bar) && placed && wide <= width && Math.abs(fit - expected) < 0.001,
          `${width} × ${height}: the area at scale ${fit.toFixed(3)} and the bar ${upright ? 'below' : 'beside'} it in view, ` +
          `the page ${wide} wide`);
    await p.tap([90, 216]); // "2 Players?"
    await p.tap(cellMiddle(63));
    check(await p.shows(ballPixel(63), blue), `${width} × ${height}: a tap claims cell 63`);
    const backing = await page.evaluate(() => document.querySelector('.korvelle-form:not([hidden]) canvas').width);
    check(backing === Math.round(384 * fit * 3), `${width} × ${height}: the canvas is ${backing} device pixels wide`);
    await page.evaluate(() => sessionStorage.clear()); // the next size in this tab starts a game of its own
  }
  // Turned from upright to its side: refitted at once, the game as it was.
  const p = await open(page, url, phone(360, 640));
  await p.tap([90, 216]);
  await p.tap(cellMiddle(0));
  await page.setViewport(phone(640, 360));
  // The bar beside the area leaves room for its width; the height for the area's.
  const refitted = await page.waitForFunction(() => {
    const box = document.querySelector('.korvelle-form:not([hidden])').getBoundingClientRect();
    const bar = document.querySelector('.korvelle-bar:not([hidden])').getBoundingClientRect();
    const scale = Math.min((360 - 16) / 408, (640 - 24 - bar.width) / 384);
    return Math.abs(box.width - 384 * scale) < 0.5;
  }, { timeout: 5000 }).then(() => true, () => false);
  check(refitted && await p.shows(ballPixel(0), blue), 'turned on its side: refitted at once, the ball kept');
  await page.close();
}

// A whole game by taps on a 360-pixel phone.
async function phoneGame(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, phone(360, 640));
  await p.tap([190, 216]); // "3 Players?"
  if (!check(await p.shows([190, 88], green), 'on a phone: three players by a tap')) return;
  for (let cell = 0; cell < 63; cell++) {
    await p.tap(cellMiddle(cell));
    if (!(await p.shows(ballPixel(cell), players[cell % 3]))) return check(false, `on a phone: a tap claims cell ${cell}`);
  }
  await p.tap(cellMiddle(63)); // the question opens over the middle of the screen
  check(await page.waitForSelector('dialog[open]', { timeout: 5000 }).then(() => true, () => false),
        'on a phone: a whole game by taps');
  const yes = await page.$('dialog[open] button');
  const box = await yes.boundingBox();
  check(box.x >= 0 && box.x + box.width <= 360, 'on a phone: the question in view');
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  check(await expectButtons(p), 'on a phone: Yes starts again');
  await page.close();
}

// The 76 lines of four in the cube, each once, as the tests' own oracle lists them.
const lines = JSON.parse(execFileSync(process.argv[3], { encoding: 'utf8' }));
check(lines.length === 76, `the oracle lists ${lines.length} lines`);

// How to Play on the page: the guide in the page once, in its dialog and not under the game,
// in the page's words (a tap or a click, the bar, the page's keys); its picture's panels show,
// read from their pixels against the oracle's lines, the five kinds; on a phone it fits the
// screen. About shows the game's icon.
async function guide(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, { ...roomy, deviceScaleFactor: 1 });
  const [headings, under] = await page.evaluate(() => [
    [...document.querySelectorAll('h2')].filter((h) => h.textContent === 'Taking turns').length,
    document.querySelectorAll('.korvelle-about h2, .korvelle-about li').length]);
  check(headings === 1 && under === 0, `the guide is in the page once (${headings}), none of it under the game (${under})`);
  const barButton = async (caption) => (await page.evaluateHandle((text) => [...document.querySelectorAll('.korvelle-bar:not([hidden]) button')]
    .find((button) => button.textContent === text), caption)).asElement();
  // Each shortcut in its control's tooltip and named for screen readers, on the bar and its first frame.
  const tips = await page.evaluate(() => [...document.querySelectorAll('.korvelle-bar:not([hidden]) button')]
    .map((b) => `${b.textContent}=${b.title}/${b.getAttribute('aria-keyshortcuts') || ''}`));
  const early = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  check(['Undo=Ctrl+Z/Control+Z', 'Redo=Ctrl+Shift+Z/Control+Shift+Z', 'Hint=H/H', 'How to Play=F1/F1', 'About Korvelle=/']
    .every((tip) => tips.includes(tip)) && early.includes('title="Ctrl+Z" aria-keyshortcuts="Control+Z" disabled>Undo<'),
        `the bar's shortcuts in their tooltips and aria-keyshortcuts: ${tips.join(', ')}`);
  await (await barButton('How to Play')).click();
  const box = await page.waitForSelector('dialog.korvelle-guide[open]', { timeout: 5000 }).catch(() => null);
  if (check(box !== null, 'How to Play opens the page\'s guide')) {
    const text = await box.evaluate((d) => d.innerText);
    const says = ['Tap or click a free cell', 'Under Computer', 'Ctrl+Shift+Z', 'F1 opens How to Play', 'Escape answers No'];
    const never = ['mouse', 'menu', 'Ctrl+Q', 'Ctrl+Y', 'Windows', 'browser'];
    check(says.every((words) => text.includes(words)) && !never.some((words) => text.includes(words)),
          `the guide speaks of the page's ways alone: ${says.filter((w) => !text.includes(w)).concat(never.filter((w) => text.includes(w)))}`);
    const shot = path.join(os.tmpdir(), `korvelle-lines-${process.pid}.png`);
    await (await box.$('.korvelle-lines')).screenshot({ path: shot });
    const kinds = JSON.parse(execFileSync(process.argv[4], [shot], { encoding: 'utf8' }));
    fs.rmSync(shot, { force: true });
    check(JSON.stringify(kinds) === JSON.stringify(['a row', 'a column', 'a pillar', 'a diagonal of a plane', 'a diagonal through the cube']),
          `the guide's picture shows ${kinds.join(', ')}`);
    await page.keyboard.press('Escape');
    check(await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 5000 }).then(() => true, () => false),
          'Escape closes the guide');
    // Dark: the guide and its picture's ground go dark, its lines light, its five kinds still there.
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await (await barButton('How to Play')).click();
    const dark = await page.waitForSelector('dialog.korvelle-guide[open]', { timeout: 5000 }).catch(() => null);
    if (dark) {
      const [dialogGround, panelGround, stroke] = await dark.evaluate((d) => [getComputedStyle(d).backgroundColor,
        getComputedStyle(d.querySelector('.korvelle-lines svg')).backgroundColor,
        getComputedStyle(document.querySelector('.korvelle-symbols line')).stroke]);
      const darkShot = path.join(os.tmpdir(), `korvelle-lines-dark-${process.pid}.png`);
      await (await dark.$('.korvelle-lines')).screenshot({ path: darkShot });
      const darkKinds = JSON.parse(execFileSync(process.argv[4], [darkShot], { encoding: 'utf8' }));
      fs.rmSync(darkShot, { force: true });
      check(dialogGround === panelGround && dialogGround !== 'rgb(255, 255, 255)' && stroke !== 'rgb(0, 0, 0)' && darkKinds.length === 5 &&
            !darkKinds.includes('no one kind of line'),
            `dark, the guide is dark (${dialogGround}), its picture on it (${panelGround}), its lines ${stroke}, showing ${darkKinds}`);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 5000 }).catch(() => null);
    }
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  }
  await p.click([90, 216]); // "2 Players?": the game goes on
  await p.click(cellMiddle(0));
  check(await p.shows(ballPixel(0), blue), 'after the guide, the game goes on');
  await (await barButton('About Korvelle')).click();
  const about = await page.waitForSelector('dialog[open] img.korvelle-icon', { timeout: 5000 }).catch(() => null);
  const icon = about ? await about.evaluate((img) => img.decode().then(() => img.naturalWidth, () => 0)) : 0;
  check(icon > 0, 'About shows the game\'s icon');
  await page.keyboard.press('Enter');
  // On a phone: the guide in the screen, its OK in reach, its panels each in view as it scrolls.
  await open(page, url, phone(320, 568));
  await page.evaluate(() => sessionStorage.clear());
  await (await barButton('How to Play')).click();
  const small = await page.waitForSelector('dialog.korvelle-guide[open]', { timeout: 5000 }).catch(() => null);
  if (small) {
    const [dialog, ok, panels] = await small.evaluate((d) => [d.getBoundingClientRect().toJSON(),
      d.querySelector('button').getBoundingClientRect().toJSON(),
      [...d.querySelectorAll('.korvelle-lines li')].map((li) => li.getBoundingClientRect().width)]);
    check(dialog.left >= 0 && dialog.right <= 320 && dialog.bottom <= 568 && ok.bottom <= 568 && panels.every((w) => w >= 60),
          `on a 320 × 568 phone the guide fits, its OK in view, its panels ${panels.map(Math.round)} wide`);
    await page.keyboard.press('Escape');
  }
  await page.close();
}

// The menus' bar tidy at every size the tests use, in every language the page speaks: every
// control in the bar and each of its words whole, and, where a group's controls stand in more
// than one column, never one alone in a row (no strength by itself).
async function barTidy(browser, url) {
  const sizes = [[320, 568], [360, 640], [390, 844], [412, 915], [640, 360], [844, 390], [420, 440], [1280, 800]];
  const probe = await browser.newPage();
  await probe.goto(url);
  const languages = await probe.evaluate(() => [...document.querySelectorAll('.korvelle-early-bar')].map((bar) => bar.lang));
  await probe.close();
  const untidy = [];
  for (const language of languages) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument((tag) => Object.defineProperty(navigator, 'languages', { get: () => [tag] }), language);
    for (const [width, height] of sizes) {
      await open(page, url, phone(width, height));
      const faults = await page.evaluate(() => {
        const found = [];
        const bar = document.querySelector('.korvelle-bar:not([hidden])').getBoundingClientRect();
        for (const control of document.querySelectorAll('.korvelle-bar:not([hidden]) :is(button, label)')) {
          const box = control.getBoundingClientRect();
          if (box.left < bar.left - 0.5 || box.right > bar.right + 0.5) found.push(`${control.textContent} outside the bar`);
          control.style.overflowWrap = 'normal'; // a word that could not stand whole would stick out
          if (control.scrollWidth > control.clientWidth + 1) found.push(`${control.textContent} breaks a word`);
          control.style.overflowWrap = '';
        }
        for (const grid of document.querySelectorAll('.korvelle-bar:not([hidden]) :is(.korvelle-menu, .korvelle-group)')) {
          const rows = new Map();
          for (const control of grid.querySelectorAll(':scope > :is(button, label)')) {
            const top = Math.round(control.getBoundingClientRect().top);
            rows.set(top, (rows.get(top) || 0) + 1);
          }
          const counts = [...rows.values()];
          if (counts.length > 1 && counts.some((n) => n === 1) && counts.some((n) => n > 1))
            found.push(`${grid.firstElementChild.textContent}: rows of ${counts}`);
        }
        return found;
      });
      if (faults.length) untidy.push(`${language} ${width} × ${height}: ${faults.join(', ')}`);
    }
    await page.close();
  }
  check(untidy.length === 0, `the bar is tidy in ${languages.length} languages at ${sizes.length} sizes` +
        (untidy.length ? `: ${untidy.join('; ')}` : ''));
}

// "Play again?" stands aside, the board in view beside or above it, whatever the screen: a full
// board taken up from the tab's session asks it at once.
async function questionAside(browser, url) {
  const cell = (c) => `${'BR'[c % 2]}${Math.floor(c / 16) + 1}${Math.floor(c / 4) % 4 + 1}${c % 4 + 1}`;
  const full = `Korvelle record 2\n2 - easy: ${[...Array(64).keys()].map(cell).join(' ')}`;
  const page = await browser.newPage();
  for (const [width, height] of [[320, 568], [360, 640], [640, 360], [844, 390], [1280, 800]]) {
    await open(page, url, phone(width, height));
    await page.evaluate((text) => sessionStorage.setItem('korvelle.game', text), full);
    await page.reload();
    const box = await page.waitForSelector('dialog[open]', { timeout: 10000 }).catch(() => null);
    if (!check(box !== null, `${width} × ${height}: the full board asks "Play again?"`)) continue;
    const [question, board] = await page.evaluate((area) => [document.querySelector('dialog[open]').getBoundingClientRect().toJSON(),
      document.querySelector(area).getBoundingClientRect().toJSON()], programArea);
    const apart = question.top >= board.bottom || question.left >= board.right;
    const inView = question.left >= 0 && question.top >= 0 && question.right <= width && question.bottom <= height;
    check(apart && inView, `${width} × ${height}: "Play again?" in view and off the board (${Math.round(question.left)}-${Math.round(question.right)} × ${Math.round(question.top)}-${Math.round(question.bottom)}; the board to ${Math.round(board.right)} × ${Math.round(board.bottom)})`);
    await page.keyboard.press('Escape'); // No: the game is over
    await page.evaluate(() => sessionStorage.clear());
  }
  await page.close();
}

// The page's Web Workers as the page made them, each message from one held back while the test
// holds them, with a count of the workers made and the jobs posted to them.
const watchWorkers = (page) => page.evaluateOnNewDocument(() => {
  const watched = (self.korvelleWatched = { workers: [], jobs: 0, holding: false, held: [] });
  self.Worker = class extends Worker {
    constructor(script, options) {
      super(script, options);
      watched.workers.push(String(script));
    }
    postMessage(message) {
      watched.jobs++;
      super.postMessage(message);
    }
    set onmessage(handler) {
      super.onmessage = (event) => (watched.holding ? watched.held.push(() => handler(event)) : handler(event));
    }
  };
});
const holdWorkers = (page, holding) => page.evaluate((hold) => {
  const watched = self.korvelleWatched;
  watched.holding = hold;
  if (!hold) watched.held.splice(0).forEach((deliver) => deliver());
}, holding);

// One person against the computer at Hard, chosen on the bar, Hard from the keyboard and Red's
// seat by the mouse: a whole game by clicks, with an Undo and a Hint on the way; the computer's
// cells are read from the screen, as its seed makes them differ from run to run. Its moves come
// from the page's Web Worker: held back there, no move comes, and the page goes on answering.
async function againstComputer(browser, url) {
  const page = await browser.newPage();
  await watchWorkers(page);
  const p = await open(page, url, { ...roomy, deviceScaleFactor: 1 });
  const control = (caption) => page.evaluateHandle((text) => [...document.querySelectorAll('.korvelle-bar:not([hidden]) label')]
    .find((label) => label.textContent.trim() === text).querySelector('input'), caption);
  const middle = async (input) => { // in the area's logical pixels, as the player reads them
    const [box, [left, top, fit]] = [await input.boundingBox(), await p.origin()];
    return [(box.x + box.width / 2 - left) / fit, (box.y + box.height / 2 - top) / fit];
  };
  const [easy, hard] = [await middle(await control('Easy')), await middle(await control('Hard'))];
  const [chosen, unchosen] = [await p.colorAt(easy), await p.colorAt(hard)];
  // Tab on until the strengths take the focus, at their chosen one, Easy; Down twice chooses Hard.
  for (let tabs = 0; tabs < 20 && !(await page.evaluate(() => document.activeElement.type === 'radio')); tabs++)
    await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  check(!same(chosen, unchosen) && await p.shows(hard, chosen) && await p.shows(easy, unchosen), 'Hard chosen from the keyboard');
  const box = await (await control('Red')).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2); // the computer plays Red
  await p.click([90, 216]); // "2 Players?"
  if (!check(await p.shows(turnLabel, [128, 255, 255]), 'against the computer: Blue to move')) return;

  const board = Array(64).fill(-1);
  const changes = (shown) => board.flatMap((owner, cell) => (shown.cells[cell] === owner ? [] : [cell]));
  // Blue's move shown, and then Red's reply: one free cell more is Red's and nothing else changed.
  const replied = (shown) => {
    const changed = changes(shown);
    return changed.length === 1 && board[changed[0]] === -1 && shown.cells[changed[0]] === 1 && same(shown.turn, blue);
  };
  for (let round = 0; board.filter((owner) => owner < 0).length > 2; round++) {
    let cell = board.indexOf(-1);
    if (round === 1) {
      await holdWorkers(page, true);
      await p.click(cellMiddle(cell));
      const asked = await page.waitForFunction(() => self.korvelleWatched.held.length > 0, { timeout: 10000 })
        .then(() => true, () => false);
      const spoken = () => page.evaluate(() => document.querySelector('.korvelle-spoken').textContent.trim());
      const claimedSaid = await spoken();
      await page.keyboard.press('PageDown'); // the cursor, on the computer's turn: only shown and said
      const answered = await page.waitForFunction((said) => document.querySelector('.korvelle-spoken').textContent.trim() !== said,
        { timeout: 5000 }, claimedSaid).then(() => true, () => false);
      const waiting = await boardShown(p);
      check(asked && answered && changes(waiting).length === 1 && same(waiting.turn, red),
            `Red's move, held back in the Web Worker, does not come; the page says "${await spoken()}" meanwhile`);
      await holdWorkers(page, false);
    } else if (round === 5) {
      const before = await boardShown(p);
      await page.keyboard.press('h');
      const shown = await boardUntil(p, (s) => s.rings.length > 0);
      [cell] = shown.rings;
      if (!check(before.rings.length === 0 && shown.rings.length === 1 && board[cell] === -1 && changes(shown).length === 0 &&
                 same(shown.turn, blue), `H rings free cell ${cell} and claims nothing (rings round ${shown.rings})`)) return;
      await page.keyboard.press('Enter');
    } else {
      await p.click(cellMiddle(cell));
    }
    board[cell] = 0;
    const shown = await boardUntil(p, replied);
    const reply = changes(shown)[0];
    if (!check(replied(shown), `${round === 5 ? 'Enter claims the ringed cell' : 'a click claims cell'} ${cell} for Blue; Red replies on cell ${reply}`)) return;
    // Against the computer the aids show: its reply carries the last move's ring, alone.
    const last = await boardUntil(p, (s) => s.lastMoves.length === 1 && s.lastMoves[0] === reply);
    if (!check(last.lastMoves.length === 1 && last.lastMoves[0] === reply, `the last move's ring is round Red's reply alone (round ${last.lastMoves})`)) return;
    if (round === 3) {
      board[cell] = -1; // Red's reply and Blue's move go, Blue to move again
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
      const undone = await boardUntil(p, (s) => changes(s).length === 0 && same(s.turn, blue));
      if (!check(changes(undone).length === 0 && same(undone.turn, blue), `Ctrl+Z takes back cells ${cell} and ${reply}: Blue to move`)) return;
    } else {
      board[reply] = 1;
    }
  }
  // The last two cells: Blue's click, then Red's, which brings the question over the board.
  const [last, reply] = board.flatMap((owner, cell) => (owner < 0 ? [cell] : []));
  await p.click(cellMiddle(last));
  if (!check(await page.waitForSelector('dialog[open]', { timeout: 10000 }).then(() => true, () => false),
             `Blue takes cell ${last}, Red the last cell ${reply}: the question opens`)) return;
  [board[last], board[reply]] = [0, 1];
  const score = [0, 1].map((owner) => lines.filter((line) => line.every((cell) => board[cell] === owner)).length);
  const result = score[0] > score[1] ? 'Blue won.' : score[1] > score[0] ? 'Red won.' : 'It was a tie.';
  const [text, scores] = await page.evaluate(() => [document.querySelector('dialog[open] p').innerText,
    [...document.querySelectorAll('.korvelle-form:not([hidden]) .korvelle-text')].map((label) => label.textContent)]);
  check(text === `${result}\nPlay again?` && scores.includes(`Blue: ${score[0]}`) && scores.includes(`Red: ${score[1]}`),
        `the question reads ${JSON.stringify(text)} for the lines on the board, Blue ${score[0]} and Red ${score[1]}`);
  await page.keyboard.press('Enter'); // Yes
  check(await expectButtons(p), 'against the computer: Yes starts again');
  const watched = await page.evaluate(() => self.korvelleWatched);
  check(watched.workers.length === 1 && watched.workers[0] === 'korvelle_worker.js' && watched.jobs >= 31,
        `one Web Worker, ${watched.workers}, did the game's ${watched.jobs} jobs`);
  await page.close();
}

// The page arrives with the game's first frame drawn in it, its menus' bar too, before the
// program has loaded: the same pixels as the program's own first frame, and what the player
// does to it is done once the program runs. The program's script is held back until the test
// lets it load. Upright, so that the bar is below the area.
async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext(); // nothing kept from the other cases
  const page = await context.newPage();
  const release = await holdProgram(page);
  const upright = { width: 400, height: 700 }; // the area at scale 1, its width the page's, the bar below it
  await page.setViewport(upright);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('.korvelle-early');
  // early.js does not hold the frame back: what it keeps is kept from when it runs.
  await page.waitForFunction(() => Array.isArray(self.korvelleEarly));
  const p = new Player(page, 1);
  // The game area and the bar below it.
  const picture = async (shown) => {
    const box = await shown.evaluate(() => document.getElementById('korvelle').getBoundingClientRect().toJSON());
    return PNG.sync.read(await shown.screenshot({ type: 'png', clip: { x: box.x, y: box.y, width: box.width, height: box.height } }));
  };
  const early = await picture(page);
  await p.click([190, 216]); // "3 Players?"
  await p.click(cellMiddle(21));
  await page.click('.korvelle-early-bar .korvelle-group input[type=checkbox]'); // the seats' first: the computer plays Blue
  const before = await page.evaluate(() => [!!document.querySelector('canvas'),
    document.querySelector('.korvelle-early button').checkVisibility()]);
  check(!before[0] && before[1], 'before the program: its first frame is on screen, with no canvas yet');
  release();
  await page.waitForSelector(programArea);
  check(await p.shows([190, 88], green) && await p.shows(ballPixel(21), blue),
        'what the player did to the first frame is done once the program runs: three players, cell 21 Blue\'s');
  const ticked = await page.waitForFunction(() => document.querySelector('.korvelle-bar:not([hidden]) .korvelle-group input[type=checkbox]').checked,
    { timeout: 5000 }).then(() => true, () => false);
  check(ticked, 'Blue ticked on the first frame\'s bar is ticked on the program\'s');
  // The program's own first frame, in a page let load at once.
  const fresh = await context.newPage();
  await open(fresh, url, upright);
  const program = await picture(fresh);
  let differing = 0;
  for (let i = 0; i < early.data.length; i++) if (early.data[i] !== program.data[i]) differing++;
  check(early.width === program.width && early.height === program.height && differing === 0,
        `the first frame before the program is the program's own, pixel for pixel (${differing} bytes differ)`);
  await context.close();
  // Filling a wide window, the first frame is at the program's size and places: nothing moves as
  // the program's takes its place (the buttons' borders, a whole pixel there, become the scale's).
  const wide = await browser.createBrowserContext();
  const widePage = await wide.newPage();
  const releaseWide = await holdProgram(widePage);
  await widePage.setViewport({ width: 1280, height: 800 });
  await widePage.goto(url, { waitUntil: 'domcontentloaded' });
  await widePage.waitForSelector('.korvelle-early');
  const places = (room) => widePage.evaluate((selector) => [...document.querySelectorAll(`${selector} :is(.korvelle-place, button)`)]
    .filter((element) => element.checkVisibility()).map((element) => element.getBoundingClientRect().toJSON()), room);
  const earlyPlaces = await places('.korvelle-early');
  releaseWide();
  await widePage.waitForSelector(programArea);
  const programPlaces = await places('.korvelle-room:not(.korvelle-early)');
  const near = (a, b) => ['left', 'top', 'width', 'height'].every((side) => Math.abs(a[side] - b[side]) < 0.05);
  check(earlyPlaces.length === 4 && programPlaces.length === 4 && earlyPlaces.every((box, i) => near(box, programPlaces[i])) &&
        Math.abs(earlyPlaces[0].height - 784) < 0.05,
        `at 1280 × 800 the first frame fills the window's height as the program's area does: ${JSON.stringify(earlyPlaces[0])}`);
  await wide.close();
  // The program's script fails to load: the frame gives way to a line that says so.
  const failing = await browser.createBrowserContext();
  const failed = await failing.newPage();
  await failed.setRequestInterception(true);
  failed.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith('/korvelle.js')) request.abort();
    else request.continue();
  });
  await failed.goto(url);
  const line = await failed.waitForSelector('.korvelle-ended', { timeout: 5000 }).catch(() => null);
  check(line !== null && /could not be loaded.*Reload/.test(await line.evaluate((e) => e.textContent)) &&
        await failed.$('.korvelle-early') === null, 'without its script the page says the game could not be loaded');
  await failing.close();
}

// A browser started in French: the page is French from its first frame, before its program has
// loaded, and the program goes on in French through a game of two, its words read from the DOM.
async function inFrench(url) {
  const browser = await launch({ args: ['--lang=fr', '--accept-lang=fr-FR,fr'] });
  try {
    const page = await browser.newPage();
    const release = await holdProgram(page);
    await page.setViewport(roomy);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const shown = (selector) => page.evaluate((chosen) => [...document.querySelectorAll(chosen)]
      .filter((element) => element.checkVisibility()).map((element) => element.textContent.trim()), selector);
    const counts = JSON.stringify(['2 joueurs ?', '3 joueurs ?', '4 joueurs ?']);
    const lang = await page.evaluate(() => document.documentElement.lang);
    const early = await shown('.korvelle-early button');
    const menus = await shown('.korvelle-early-bar legend');
    const title = await page.evaluate(() => document.querySelector('.korvelle-guide[lang="fr"] h1').textContent);
    check(lang === 'fr' && JSON.stringify(early) === counts && menus[0] === 'Partie' && title === 'Comment jouer',
          `before its program the page is French: lang ${lang}, ${JSON.stringify(early)}, menu ${menus[0]}, its guide ${title}`);
    release();
    await page.waitForSelector(programArea);
    const buttons = await shown(`${programArea} button`);
    check(JSON.stringify(buttons) === counts, `the program's buttons are French: ${JSON.stringify(buttons)}`);
    const p = new Player(page, 1);
    await p.click([90, 216]); // "2 joueurs ?"
    const scores = await shown(`${programArea} div.korvelle-text`);
    check(scores.includes('Bleu : 0') && scores.includes('Rouge : 0') && scores.includes('Tour de Bleu'),
          `the labels are French: ${JSON.stringify(scores)}`);
    await p.click(cellMiddle(0));
    const claim = 'Bleu prend la case niveau 1, rangée 1, colonne 1.';
    const said = await page.waitForFunction((text) => document.querySelector('.korvelle-spoken').textContent.trim() === text,
      { timeout: 5000 }, claim).then(() => true, () => false);
    check(said, `the claim is said in French: "${claim}"`);
    const howTo = await (await page.evaluateHandle(() => [...document.querySelectorAll('.korvelle-bar:not([hidden]) button')]
      .find((button) => button.textContent === 'Comment jouer'))).asElement();
    if (check(howTo !== null, 'the bar has Comment jouer')) {
      await howTo.click();
      const box = await page.waitForSelector('dialog[open]', { timeout: 5000 }).catch(() => null);
      const [title, text] = box ? await box.evaluate((d) => [d.querySelector('h1').textContent, d.querySelector('p').innerText]) : [];
      check(title === 'Comment jouer' && /^Korvelle est un morpion en trois dimensions/.test(text ?? ''),
            `How to Play is French, from the page's own text: "${title}: ${(text ?? '').slice(0, 50)}…"`);
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 5000 });
    if (!(await playWholeGame(p, 2, 1))) return;
    const box = await page.waitForSelector('dialog[open]', { timeout: 5000 }).catch(() => null);
    const text = box ? await box.evaluate((d) => d.querySelector('p').innerText) : '';
    const answers = box ? await box.evaluate((d) => [...d.querySelectorAll('button')].map((b) => b.textContent)) : [];
    check(/^(Bleu a gagné\.|Rouge a gagné\.|Égalité\.)\nRejouer \?$/.test(text) && JSON.stringify(answers) === '["Oui","Non"]',
          `the question is French: ${JSON.stringify(text)}, ${JSON.stringify(answers)}`);
    await page.keyboard.press('Escape'); // Non
    const ended = await page.waitForSelector('.korvelle-ended', { timeout: 5000 }).catch(() => null);
    const line = ended ? await ended.evaluate((e) => e.textContent) : '';
    check(line === 'La partie est terminée. Rechargez la page pour recommencer.', `the page's last line is French: "${line}"`);
  } finally {
    await browser.close();
  }
}

// The page's worker program cannot load its WebAssembly, missing from a copy of the site on a
// server of its own (where no service worker has kept it): the game between people goes on, and
// the computer's first move ends the game with the line that says why.
async function workerFails(browser) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelle-site-'));
  let server;
  try {
    for (const name of fs.readdirSync(folder))
      if (name !== 'korvelle_worker.wasm') fs.copyFileSync(path.join(folder, name), path.join(copy, name));
    server = await serve(copy);
    const page = await browser.newPage();
    const p = await open(page, server.url, { ...roomy, deviceScaleFactor: 1 });
    await p.click([90, 216]); // "2 Players?"
    await p.click(cellMiddle(0));
    check(await p.shows(ballPixel(0), blue), 'without the worker\'s WebAssembly, people play on');
    const box = await (await page.evaluateHandle(() => [...document.querySelectorAll('.korvelle-bar:not([hidden]) label')]
      .find((label) => label.textContent.trim() === 'Red').querySelector('input'))).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2); // the computer plays Red, to move
    const line = await page.waitForSelector('.korvelle-ended', { timeout: 10000 }).catch(() => null);
    const text = line ? await line.evaluate((e) => e.textContent) : '';
    check(/^korvelle: cannot start its worker: /.test(text), `the computer's move ends the game with one line: "${text}"`);
    await page.close();
  } finally {
    if (server) server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

// The page as an app: installable, kept by its service worker, playing with its server gone.
async function offline(browser) {
  const server = await serve(folder); // a server of its own, to stop
  const page = await browser.newPage(); // an origin of its own: the new server's port
  await page.evaluateOnNewDocument(() => {
    self.refused = [];
    addEventListener('securitypolicyviolation', (event) => self.refused.push(`${event.effectiveDirective} ${event.blockedURI}`));
  });
  await open(page, server.url, roomy);
  const client = await page.target().createCDPSession();
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `installable: ${JSON.stringify(installabilityErrors)}`);
  const controlled = await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 })
    .then(() => true, () => false);
  check(controlled, 'the service worker controls the page');
  const [about, csp, refused] = await page.evaluate(() => {
    const heading = document.querySelector('.korvelle-about h1');
    const below = heading.getBoundingClientRect().top >= document.querySelector('.korvelle-place').getBoundingClientRect().bottom;
    return [heading.checkVisibility() && below ? heading.textContent : '',
            document.querySelector('meta[http-equiv="Content-Security-Policy"]').content, self.refused];
  });
  check(about === 'Korvelle' && /script-src 'self' 'wasm-unsafe-eval'/.test(csp) && !/unsafe-inline/.test(csp),
        'the page names the game under the game area, and a strict Content-Security-Policy');
  check(refused.length === 0, `the policy refuses nothing the page has, its inline style included: ${refused.join(', ')}`);
  // What the page showed before the game started stayed where it was: nothing jumped down.
  const shifted = await page.evaluate(() => new Promise((resolve) => {
    let total = 0;
    new PerformanceObserver((list) => { for (const shift of list.getEntries()) total += shift.value; })
      .observe({ type: 'layout-shift', buffered: true });
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(total)));
  }));
  check(shifted === 0, `nothing on the page moved as the program took over (layout shift ${shifted})`);
  server.close();
  await page.reload();
  const p = new Player(page, 1);
  const started = await page.waitForSelector(programArea, { timeout: 15000 }).then(() => true, () => false);
  if (check(started, 'with the server stopped, a reload starts the game')) {
    await page.click('.korvelle-bar:not([hidden]) .korvelle-group input[type=checkbox]'); // the seats' first: the computer plays Blue
    await p.click([90, 216]);
    const opened = await boardUntil(p, (shown) => shown.cells.some((owner) => owner === 0));
    check(opened.cells.filter((owner) => owner === 0).length === 1 && same(opened.turn, red),
          'and it plays: the computer, ticked for Blue, makes the first move');
  }
  await page.close();
}

await runSuite('e2e.mjs', async (browser, url) => {
  await twoGames(browser, url);
  await doubleScale(browser, url);
  await touch(browser, url);
  await keyboardGame(browser, url);
  await screens(browser, url);
  await barTidy(browser, url);
  await phoneGame(browser, url);
  await againstComputer(browser, url);
  await firstFrame(browser, url);
  await guide(browser, url);
  await questionAside(browser, url);
  await inFrench(url);
  await workerFails(browser);
  await offline(browser);
});
