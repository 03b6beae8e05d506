// The page in the appearances a browser asks for: dark, more contrast and forced colours, each
// from its first frame (the program's script held back) and in the program's frame after it,
// and each switched to while a game runs; the balls and the labels keep the players' colours.
// Played in the system's headless Chromium on a server this test starts on 127.0.0.1.
// Usage: node tests/web/appearance.mjs SITE_DIR   (exits 77, skipped, without Chromium)
import { serve, launch, skip, open, roomy, programArea, Player, blue, red, white, cellMiddle, sidePixel, holdProgram } from './harness.mjs';

skip();
const folder = process.argv[2];
let failures = 0;
function check(ok, what) {
  if (!ok) failures++;
  console.log(`${ok ? 'PASS' : 'FAIL'}: ${what}`);
  return ok;
}

const asked = {
  dark: [{ name: 'prefers-color-scheme', value: 'dark' }],
  'more contrast': [{ name: 'prefers-contrast', value: 'more' }],
  // A dark system's forced colours, so that their ground is not the light one's white.
  'forced colours': [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }],
};
const corner = [383, 407]; // the area's far corner: its ground
const redButton = [56, 206]; // "2 Players?"

const sessions = new WeakMap(); // one a page: another session's emulation would outlive a change
async function emulate(page, features) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  await sessions.get(page).send('Emulation.setEmulatedMedia', { features });
}
// The page's own ground in the appearance asked now, as its style has it.
const pageGround = (page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor.match(/\d+/g).map(Number));

// From the first frame: the early area on the appearance's ground, the buttons in the players'
// colours; then the program's frame on the same ground.
async function fromTheFirstFrame(browser, url, name) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await emulate(page, asked[name]);
  const release = await holdProgram(page);
  await page.setViewport(roomy);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('.korvelle-early');
  const ground = await pageGround(page);
  const p = new Player(page, 1);
  check(ground.join() !== white.join() && await p.shows(corner, ground) && await p.shows(redButton, red),
        `${name}: the first frame on the page's ground (${ground}), its button red`);
  release();
  await page.waitForSelector(programArea);
  check(await p.shows(corner, ground) && await p.shows(redButton, red), `${name}: the program's frame on the same ground`);
  await context.close();
}

// Switched while a game runs: the ground follows, the balls and the turn label keep their colours
// (the balls' initials show from high contrast on: read beside them).
async function whileAGameRuns(browser, url) {
  const page = await browser.newPage();
  const p = await open(page, url, roomy);
  await p.click([90, 216]); // "2 Players?"
  await p.click(cellMiddle(0));
  await p.click(cellMiddle(1));
  check(await p.shows(corner, white), 'light: a white ground');
  for (const name of Object.keys(asked)) {
    await emulate(page, asked[name]);
    const ground = await pageGround(page);
    check(await p.shows(corner, ground) && await p.shows(sidePixel(0), blue) && await p.shows(sidePixel(1), red) &&
          await p.shows([190, 268], blue), `${name}, switched to mid-game: the ground ${ground}, the balls and the turn label as they were`);
  }
  await emulate(page, []);
  check(await p.shows(corner, white) && await p.shows(sidePixel(0), blue), 'back to light: white again');
  await page.close();
}

const server = await serve(folder);
const browser = await launch();
try {
  for (const name of Object.keys(asked)) await fromTheFirstFrame(browser, server.url, name);
  await whileAGameRuns(browser, server.url);
} finally {
  await browser.close();
  server.close();
}
process.exit(failures ? 1 : 0);
