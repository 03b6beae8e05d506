// The site's bytes, raw and gzip-compressed, and the time from navigation to the game's first
// frame (the first animation frame with a "2 Players?" button shown, seen by a script the
// bench adds to both pages) in the system's headless Chromium, beside a bare page with one
// canvas and one "2 Players?" button, alternately, each served from 127.0.0.1:
// as a first visit (a fresh browser context for every load: no cache, no service worker) and
// as a returning player (a reload in the same context, with what the page keeps, once the
// page has finished loading).
// Usage: node bench/web.mjs SITE_DIR [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch, skip, roomy } from '../tests/web/harness.mjs';

const [folder, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 31);
skip();
const names = fs.readdirSync(folder).sort();
const sizes = names.map((name) => {
  const bytes = fs.readFileSync(path.join(folder, name));
  return { name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
});
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelle-bench-'));
for (const name of names) fs.copyFileSync(path.join(folder, name), path.join(site, name));
fs.copyFileSync(new URL('./bare_page.html', import.meta.url), path.join(site, 'bare.html'));

const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const server = await serve(site);
// Without DevTools watching more than it must, as in a player's browser: no network events,
// no issues, and the service worker left alone (each costs the browser work while a page loads).
const browser = await launch({ networkEnabled: false, issuesEnabled: false,
                               targetFilter: (target) => target.type() !== 'service_worker' });
const times = { firstGame: [], firstBare: [], againGame: [], againBare: [] };
// The game's first frame, drawn in the page; and where the page has one, when the program's
// own first frame took its place. Both pages are watched alike, from the document's start:
// neither page's own scripts need to run for its frame to count.
const program = { firstGame: [], againGame: [] };
const watch = (page) => page.evaluateOnNewDocument(() => {
  const shown = () => [...document.querySelectorAll('button')]
    .some((button) => button.textContent === '2 Players?' && button.checkVisibility());
  requestAnimationFrame(function look() {
    if (shown()) performance.mark('bench-first-frame');
    else requestAnimationFrame(look);
  });
});
const firstFrame = async (page, programTimes) => {
  const mark = (name) => performance.getEntriesByName(name).length > 0;
  await page.waitForFunction(mark, {}, 'bench-first-frame');
  if (programTimes) {
    await page.waitForFunction(mark, {}, 'korvelle-program-paint');
    programTimes.push(await page.evaluate(() => performance.getEntriesByName('korvelle-program-paint')[0].startTime));
  }
  return page.evaluate(() => performance.getEntriesByName('bench-first-frame')[0].startTime);
};
const firstVisit = async (file) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await watch(page);
  await page.setViewport(roomy);
  await page.goto(server.url + file);
  const ms = await firstFrame(page, file === 'index.html' && program.firstGame);
  await context.close();
  return ms;
};
try {
  await firstVisit('bare.html'); // warm the browser
  for (let i = 0; i < runs; i++) {
    times.firstGame.push(await firstVisit('index.html'));
    times.firstBare.push(await firstVisit('bare.html'));
  }
  // Returning: one context per page, visited once, its service worker in control, then reloaded.
  const returning = async (file) => {
    const page = await (await browser.createBrowserContext()).newPage();
    await watch(page);
    await page.setViewport(roomy);
    await page.goto(server.url + file);
    await firstFrame(page);
    if (file === 'index.html')
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 })
        .catch(() => page.reload());
    return page;
  };
  const game = await returning('index.html'), bare = await returning('bare.html');
  // A player returns to a page that has finished loading, not to one still starting.
  const settled = (page) => page.evaluate(() => new Promise((resolve) => {
    const idle = () => requestIdleCallback(() => requestIdleCallback(resolve));
    if (document.readyState === 'complete') idle();
    else addEventListener('load', idle, { once: true });
  }));
  for (let i = 0; i < runs; i++) {
    await settled(game);
    await game.reload();
    times.againGame.push(await firstFrame(game, program.againGame));
    await settled(bare);
    await bare.reload();
    times.againBare.push(await firstFrame(bare));
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(site, { recursive: true, force: true });
}
const total = (key) => sizes.reduce((sum, file) => sum + file[key], 0);
console.log(`The site: ${total('raw')} bytes, ${total('gzip')} gzip-compressed:`);
for (const file of sizes) console.log(`  ${file.name.padEnd(22)} ${String(file.raw).padStart(7)} ${String(file.gzip).padStart(7)}`);
console.log(`Navigation to the game's first frame in headless Chromium, median of ${runs} runs each, alternating:`);
for (const [label, game, bare] of [['first visit', 'firstGame', 'firstBare'], ['returning', 'againGame', 'againBare']]) {
  const g = median(times[game]), b = median(times[bare]);
  console.log(`  ${label.padEnd(12)} korvelle ${g.toFixed(1)} ms, bare page ${b.toFixed(1)} ms: ${(g / b).toFixed(2)}` +
              `; the program's own first frame ${median(program[game]).toFixed(1)} ms`);
}
