// What the web tests and the web benchmark share: the static server of serve.mjs on 127.0.0.1,
// the system's Chromium, headless, with nothing that reaches outside the machine, and a player
// of the page that presses where a person would and reads the colours of its pixels.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

import { serve } from './serve.mjs';

export { serve };

export const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

export function skip() {
  if (!fs.existsSync(chromium)) {
    console.log(`skipped: no Chromium at ${chromium}`);
    process.exit(77);
  }
}

// Options go to puppeteer; args are added to the ones every test needs.
export async function launch({ args = [], ...options } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelle-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--font-render-hinting=none',
           // Headless Chromium otherwise builds its omnibox's WebUI afresh for every browser
           // context, in two more processes, while the page under test loads beside it.
           '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup,PreloadTopChromeWebUI',
           ...args],
    ...options,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

// A window that shows the game area at scale 1, its height the area's and the margins', with the
// menus' bar beside it, its cards two abreast.
export const roomy = { width: 700, height: 424 };

// The players' colours, in the order of play.
export const blue = [127, 255, 255], red = [255, 127, 127], green = [127, 255, 127], yellow = [255, 255, 127];
export const players = [blue, red, green, yellow];
export const white = [255, 255, 255];
export const turnLabel = [190, 280];
// A cell's middle: its back-left corner (70 + 25·col − 15·row, 10 + 20·row + 100·level) + (5, 10).
export const cellMiddle = (cell) => {
  const level = Math.floor(cell / 16), row = Math.floor(cell / 4) % 4, col = cell % 4;
  return [75 + 25 * col - 15 * row, 20 + 20 * row + 100 * level];
};
// A pixel of the cell's ball clear of its outline and of the front-right edge.
export const ballPixel = (cell) => { const [x, y] = cellMiddle(cell); return [x - 2, y - 3]; };
// A pixel of a ball beside its mark, clear of the front edges.
export const sidePixel = (cell) => { const [x, y] = cellMiddle(cell); return [x + 8, y - 3]; };

// The game area of a page at a device scale factor, played through real input, every colour
// read from a screenshot; places are the game's logical pixels.
export class Player {
  constructor(page, scale) { this.page = page; this.scale = scale; }
  // Where the game area is in the page, and its scale to fit the screen (1 on a large one).
  async origin() {
    return this.page.evaluate(() => {
      const area = document.querySelector('.korvelle-form:not([hidden])');
      if (!area) return null;
      const box = area.getBoundingClientRect();
      return [box.left, box.top, box.width / 384];
    });
  }
  async colorAt([x, y]) {
    const [left, top, fit] = await this.origin();
    const image = PNG.sync.read(await this.page.screenshot({ type: 'png' }));
    const px = Math.floor((left + x * fit) * this.scale), py = Math.floor((top + y * fit) * this.scale);
    const i = (py * image.width + px) * 4;
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
  }
  async shows(at, color, timeout = 5000) {
    const end = Date.now() + timeout;
    let seen;
    do {
      seen = await this.colorAt(at);
      if (seen.every((v, i) => v === color[i])) return true;
      await new Promise((r) => setTimeout(r, 20));
    } while (Date.now() < end);
    console.log(`  (${at}) shows rgb(${seen}), not rgb(${color})`);
    return false;
  }
  // Dark pixels inside a ball, well clear of its outline: a mark's strokes. One screenshot.
  async markInk(cell) {
    const [left, top, fit] = await this.origin();
    const image = PNG.sync.read(await this.page.screenshot({ type: 'png' }));
    const [x, y] = cellMiddle(cell);
    let dark = 0;
    for (let dy = -6; dy <= 4; dy++)
      for (let dx = -6; dx <= 4; dx++) {
        const px = Math.floor((left + (x - 0.5 + dx) * fit) * this.scale);
        const py = Math.floor((top + (y - 3.5 + dy) * fit) * this.scale);
        const i = (py * image.width + px) * 4;
        if (image.data[i] + image.data[i + 1] + image.data[i + 2] < 200) dark++;
      }
    return dark;
  }
  async click([x, y], button = 'left') {
    const [left, top, fit] = await this.origin();
    await this.page.mouse.click(left + x * fit, top + y * fit, { button });
  }
  async tap([x, y]) {
    const [left, top, fit] = await this.origin();
    await this.page.touchscreen.tap(left + x * fit, top + y * fit);
  }
  async question() { return this.page.$('dialog[open]'); }
}

// The program's own game area, once it has taken the place of the first frame in the page.
export const programArea = '.korvelle-room:not(.korvelle-early):not([hidden]) .korvelle-form:not([hidden])';

// Opens the page at a viewport and waits for the program's game area: the player of that page.
// Holds the program's script back from the page until the returned function is called, so that
// a test can act on the first frame alone.
export async function holdProgram(page) {
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith('/korvelle.js')) held.then(() => request.continue());
    else request.continue();
  });
  return release;
}

export async function open(page, url, viewport) {
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector(programArea);
  return new Player(page, viewport.deviceScaleFactor || 1);
}

// One screenshot of the game area: the colour at a place in its logical pixels.
export async function snapshot(p) {
  const [left, top, fit] = await p.origin();
  const image = PNG.sync.read(await p.page.screenshot({ type: 'png' }));
  return ([x, y]) => {
    const i = (Math.floor((top + y * fit) * p.scale) * image.width + Math.floor((left + x * fit) * p.scale)) * 4;
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
  };
}

export const same = (a, b) => a.every((v, i) => v === b[i]);

// A test script's checks, each printed as it passes or fails; the failures make its status.
let failures = 0;
export function check(ok, what) {
  if (!ok) failures++;
  console.log(`${ok ? 'PASS' : 'FAIL'}: ${what}`);
  return ok;
}

// Runs a test script's cases in one Chromium, against a server of the site its first argument
// names, and exits: 0 when every check passed, 1 when one failed, 77 (skipped) without Chromium.
export async function runSuite(script, cases) {
  const folder = process.argv[2];
  if (!folder || !fs.existsSync(`${folder}/index.html`)) {
    console.error(`usage: node tests/web/${script} SITE_DIR (build/web/site, with index.html built)`);
    process.exit(2);
  }
  skip();
  const server = await serve(folder);
  let browser;
  try {
    browser = await launch();
    await cases(browser, server.url);
  } catch (error) {
    check(false, `the run: ${error.stack || error}`);
  } finally {
    if (browser) await browser.close();
    server.close();
  }
  console.log(`Totals: ${failures ? 'failed' : 'passed'} (${failures} failures)`);
  process.exit(failures ? 1 : 0);
}

// What the board shows: each cell's owner (0 Blue, 1 Red, -1 free, '?' any other colour), the
// turn's colour, the cells with the cursor's black ring round them (top, bottom, left, right),
// and those with the last move's ring.
// A cell's owner is read at its ball's middle and round it, 4 pixels out and 10 out on either side
// (clear of the balls in front and behind): a stroke through a completed line covers a band of
// those points, never all. The cells with the last move's ring show a dark ring 7 to 9 pixels
// out with a light one 5 or 6 out, on most rays.
const ownerPoints = [[0, 0], ...[...Array(8).keys()].map((k) => [Math.round(4 * Math.cos(k * Math.PI / 4)), Math.round(4 * Math.sin(k * Math.PI / 4))]),
  ...[-2, -1, 0, 1, 2].flatMap((k) => [1, -1].map((side) => [Math.round(side * 10 * Math.cos(k * Math.PI / 8)), Math.round(10 * Math.sin(k * Math.PI / 8))]))];
export const ballMiddle = (cell) => { const [x, y] = cellMiddle(cell); return [x - 1, y - 4]; };
export async function boardShown(p) {
  const at = await snapshot(p);
  const owner = (cell) => {
    const [x, y] = ballMiddle(cell);
    const seen = ownerPoints.map(([dx, dy]) => at([x + dx, y + dy]));
    const player = [blue, red].findIndex((colour) => seen.some((c) => same(c, colour)));
    return player >= 0 ? player : seen.some((c) => same(c, white)) ? -1 : '?';
  };
  const lastMove = (cell) => {
    const [x, y] = ballMiddle(cell);
    const dark = (c) => c[0] < 100 && c[1] < 100 && c[2] < 100, light = (c) => c.every((v) => v > 200);
    const rays = [...Array(8).keys()].filter((k) => {
      const point = (radius) => at([x + Math.round(radius * Math.cos(k * Math.PI / 4)), y + Math.round(radius * Math.sin(k * Math.PI / 4))]);
      return [7, 8, 9].some((radius) => dark(point(radius))) && [5, 6].some((radius) => light(point(radius)));
    });
    return rays.length >= 6;
  };
  const ringed = (cell) => {
    const [x, y] = cellMiddle(cell);
    return [[0, -15], [0, 15], [-15, 0], [15, 0]].every(([dx, dy]) => same(at([x - 0.5 + dx, y - 3.5 + dy]), [0, 0, 0]));
  };
  const cells = [...Array(64).keys()];
  return { cells: cells.map(owner), turn: at(turnLabel), rings: cells.filter(ringed), lastMoves: cells.filter(lastMove) };
}

// The board as shown once it passes the test, or as last shown after ten seconds.
export async function boardUntil(p, test) {
  const end = Date.now() + 10000;
  let shown;
  do {
    shown = await boardShown(p);
    if (test(shown)) break;
    await new Promise((r) => setTimeout(r, 20));
  } while (Date.now() < end);
  return shown;
}
