// The page reloaded in its tab, as a phone reloads a page it unloaded in the background: the game
// comes back whole from the tab's session storage, with "Play again?" if it was open; New Game
// and No forget it; stored text that cannot be read gives the start screen and one console line;
// presses on the first frame are dropped when a game is taken up. Redo by its keys and by the
// bar. Played in the system's headless Chromium on a server this test starts on 127.0.0.1.
// Usage: node tests/web/reload.mjs SITE_DIR   (exits 77, skipped, without Chromium)
import {
  open, roomy, programArea, Player, blue, red, turnLabel, cellMiddle, ballPixel, same, boardShown, boardUntil, holdProgram,
  check, runSuite,
} from './harness.mjs';

const kept = 'korvelle.game'; // the session storage's key of the game


const barControl = (page, caption) => page.evaluateHandle((text) => [...document.querySelectorAll(
  '.korvelle-bar:not([hidden]) label, .korvelle-bar:not([hidden]) button')]
  .find((control) => control.textContent.trim() === text), caption);
const ticked = (page, caption) => page.evaluate((text) => [...document.querySelectorAll('.korvelle-bar:not([hidden]) label')]
  .find((label) => label.textContent.trim() === text).querySelector('input').checked, caption);
const labels = (page) => page.evaluate(() => [...document.querySelectorAll('.korvelle-form:not([hidden]) .korvelle-text')]
  .map((label) => label.textContent));
async function chord(page, keys, key) {
  for (const held of keys) await page.keyboard.down(held);
  await page.keyboard.press(key);
  for (const held of [...keys].reverse()) await page.keyboard.up(held);
}
async function reload(page) {
  await page.reload();
  await page.waitForSelector(programArea);
  return new Player(page, 1);
}
const startScreen = async (p) => await p.shows([56, 206], red) && await p.shows([156, 206], [127, 255, 127]);
const sameBoard = (a, b) => a.cells.every((owner, cell) => owner === b.cells[cell]) && same(a.turn, b.turn);

// Against the computer at Hard, Red's seat ticked: two rounds, the second taken back. Reloaded,
// the page shows the same board, scores, turn, seats and strength; Redo, by its keys and by the
// bar, brings back Blue's move and Red's reply at once; Undo goes on where it left off.
async function againstComputer(browser, url) {
  const page = await browser.newPage();
  let p = await open(page, url, roomy);
  await (await barControl(page, 'Red')).click();
  await (await barControl(page, 'Hard')).click();
  await p.click([90, 216]); // "2 Players?"
  const owned = (shown, owner) => shown.cells.filter((o) => o === owner).length;
  const rounds = [];
  for (let round = 0; round < 2; round++) {
    const cell = (await boardShown(p)).cells.indexOf(-1);
    await p.click(cellMiddle(cell));
    const shown = await boardUntil(p, (s) => owned(s, 1) === round + 1 && owned(s, 0) === round + 1);
    if (!check(owned(shown, 1) === round + 1, `Blue takes cell ${cell} and Red replies`)) return;
    rounds.push(shown);
  }
  await chord(page, ['Control'], 'KeyZ');
  const undone = await boardUntil(p, (s) => sameBoard(s, rounds[0]));
  if (!check(sameBoard(undone, rounds[0]), 'Ctrl+Z takes back the second round')) return;
  const scores = await labels(page);

  p = await reload(page);
  const back = await boardUntil(p, (s) => sameBoard(s, rounds[0]));
  check(sameBoard(back, rounds[0]) && same(back.turn, blue), 'reloaded: the same board, Blue to move');
  check(JSON.stringify(await labels(page)) === JSON.stringify(scores), `reloaded: the same labels, ${scores}`);
  check(await ticked(page, 'Red') && !(await ticked(page, 'Blue')) && await ticked(page, 'Hard') && !(await ticked(page, 'Medium')),
        'reloaded: Red is the computer\'s, at Hard');
  await page.focus('.korvelle-form:not([hidden])');
  await chord(page, ['Control', 'Shift'], 'KeyZ');
  const redone = await boardUntil(p, (s) => sameBoard(s, rounds[1]));
  check(sameBoard(redone, rounds[1]), 'Ctrl+Shift+Z plays again Blue\'s move and Red\'s reply at once, at the same cells');
  await chord(page, ['Control'], 'KeyZ');
  await boardUntil(p, (s) => sameBoard(s, rounds[0]));
  await (await barControl(page, 'Redo')).click();
  check(sameBoard(await boardUntil(p, (s) => sameBoard(s, rounds[1])), rounds[1]), 'the bar\'s Redo does the same');

  p = await reload(page);
  check(sameBoard(await boardUntil(p, (s) => sameBoard(s, rounds[1])), rounds[1]), 'reloaded again: the game as redone');
  await page.focus('.korvelle-form:not([hidden])');
  await chord(page, ['Control'], 'KeyZ');
  await chord(page, ['Control'], 'KeyZ');
  const empty = await boardUntil(p, (s) => owned(s, 0) === 0 && owned(s, 1) === 0);
  check(owned(empty, 0) === 0 && owned(empty, 1) === 0, 'and Undo goes back to the empty board');
  await (await barControl(page, 'New Game')).click();
  check(await startScreen(p) && await page.evaluate((name) => sessionStorage.getItem(name), kept) === null,
        'New Game: the start screen, and nothing kept');
  p = await reload(page);
  check(await startScreen(p), 'reloaded after New Game: the start screen');
  await page.close();
}

// Two people fill the board: reloaded, "Play again?" is asked again over the same board; No
// ends the game, and a reload then starts afresh.
async function questionOpen(browser, url) {
  const page = await browser.newPage();
  let p = await open(page, url, roomy);
  await p.click([90, 216]); // "2 Players?"
  for (let cell = 0; cell < 64; cell++) await p.click(cellMiddle(cell));
  const question = await page.waitForSelector('dialog[open]', { timeout: 10000 }).catch(() => null);
  if (!check(question !== null, 'the full board asks "Play again?"')) return;
  const text = await question.evaluate((dialog) => dialog.querySelector('p').innerText);
  p = await reload(page);
  const again = await page.waitForSelector('dialog[open]', { timeout: 10000 }).catch(() => null);
  const textAgain = again ? await again.evaluate((dialog) => dialog.querySelector('p').innerText) : '';
  check(textAgain === text && await p.shows(ballPixel(0), blue) && await p.shows(ballPixel(63), red),
        `reloaded: the question asked again over the same board, "${textAgain}"`);
  await page.keyboard.press('Escape'); // No
  const ended = await page.waitForSelector('.korvelle-ended', { timeout: 5000 }).then(() => true, () => false);
  check(ended && await page.evaluate((name) => sessionStorage.getItem(name), kept) === null, 'No ends the game and forgets it');
  p = await reload(page);
  check(await startScreen(p), 'reloaded after No: the start screen');
  await page.close();
}

// Stored text that cannot be read: the start screen, one line in the console, and a press
// claims only what a new game's would.
async function corrupt(browser, url) {
  const texts = {
    'another version': 'Korvelle record 3\n2 - easy: B111',
    'cut short': 'Korvelle record 2\n2 - easy: B11',
    'a cell twice': 'Korvelle record 2\n2 - easy: B111 R111',
    'bytes': 'Korvelle record 2\n\u0000\uffff\ud800',
  };
  for (const [name, text] of Object.entries(texts)) {
    const page = await browser.newPage();
    const lines = [];
    page.on('console', (message) => { if (/kept/.test(message.text())) lines.push(message.text()); });
    await open(page, url, roomy);
    await page.evaluate((key, value) => sessionStorage.setItem(key, value), kept, text);
    const p = await reload(page);
    const start = await startScreen(p);
    await p.click([90, 216]); // "2 Players?"
    await p.click(cellMiddle(5));
    const shown = await boardShown(p);
    check(start && lines.length === 1 && /^korvelle: the game kept for this tab cannot be read/.test(lines[0]) &&
          shown.cells.filter((owner) => owner !== -1).length === 1 && shown.cells[5] === 0,
          `${name}: the start screen, one console line (${lines}), and a new game`);
    await page.close();
  }
}

// With a game kept, the page loads again with its script held back: presses on the first frame
// are dropped, and the kept game comes back as it was.
async function earlyPresses(browser, url) {
  const page = await browser.newPage();
  await page.setBypassServiceWorker(true); // the program's script comes from the server, to be held back
  let p = await open(page, url, roomy);
  await p.click([90, 216]); // "2 Players?"
  await p.click(cellMiddle(0));
  await p.click(cellMiddle(1));
  const before = await boardShown(p);
  const release = await holdProgram(page);
  await page.reload({ waitUntil: 'domcontentloaded' });
  await page.waitForSelector('.korvelle-early');
  await page.waitForFunction(() => Array.isArray(self.korvelleEarly));
  p = new Player(page, 1);
  await p.click([190, 216]); // the first frame's "3 Players?"
  await p.click(cellMiddle(21));
  release();
  await page.waitForSelector(programArea);
  const after = await boardUntil(p, (s) => sameBoard(s, before));
  // What the first frame was given is replayed, or dropped, before this mark.
  await page.waitForFunction(() => performance.getEntriesByName('korvelle-early-replayed').length > 0, { timeout: 30000 });
  const settled = await boardShown(p);
  check(sameBoard(after, before) && sameBoard(settled, before) && same(settled.turn, blue) &&
        same(await p.colorAt(turnLabel), blue), 'the kept game comes back, and the first frame\'s presses claim nothing');
  await page.close();
}

await runSuite('reload.mjs', async (browser, url) => {
  await againstComputer(browser, url);
  await questionOpen(browser, url);
  await corrupt(browser, url);
  await earlyPresses(browser, url);
});
