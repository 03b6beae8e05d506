// The computer player on the real page in the system's headless Chromium, served from 127.0.0.1:
// every seat the computer's, whole games at each strength (two, three and four players), and
// for each strength the wall time of its moves from the job posted to the page's Web Worker to
// the result back on the page's main thread, and the browser's long tasks (over 50 ms) on that
// thread in the games: while the computer thinks, and at other times.
// Usage: node bench/engine_web.mjs SITE_DIR [GAMES]   (GAMES a strength, 3 by default)
import { serve, launch, skip, open, roomy } from '../tests/web/harness.mjs';

const [folder, gamesArgument] = process.argv.slice(2);
const games = Number(gamesArgument || 3);
const strengths = ['Beginner', 'Easy', 'Medium', 'Hard', 'Expert'];
skip();

// From the document's start: the jobs' times, posted and answered, and the page's long tasks.
const watch = (page) => page.evaluateOnNewDocument(() => {
  const seen = (self.benchSeen = { posted: [], answered: [], long: [] });
  self.Worker = class extends Worker {
    postMessage(message) {
      seen.posted.push(performance.now());
      super.postMessage(message);
    }
    set onmessage(handler) {
      super.onmessage = (event) => {
        seen.answered.push(performance.now());
        handler(event);
      };
    }
  };
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) seen.long.push({ start: task.startTime, end: task.startTime + task.duration });
  }).observe({ type: 'longtask', buffered: true });
});

// A control of the menus' bar by its caption, used as a player would (its click event).
const use = (page, caption) => page.evaluate((text) => [...document.querySelectorAll('.korvelle-bar:not([hidden]) label')]
  .find((label) => label.textContent.trim() === text).querySelector('input').click(), caption);

const sorted = (values) => [...values].sort((a, b) => a - b);
const at = (values, share) => values[Math.floor((values.length - 1) * share)];
const ms = (value) => (value === undefined ? '-' : `${value.toFixed(1)} ms`);

const server = await serve(folder);
const browser = await launch();
try {
  console.log(`The page in headless Chromium, every seat the computer's, ${games} whole games a strength:`);
  for (const strength of strengths) {
    const page = await browser.newPage();
    await watch(page);
    await open(page, server.url, roomy);
    await use(page, strength);
    for (const seat of ['Blue', 'Red', 'Green', 'Yellow']) await use(page, seat);
    const started = performance.now();
    const gamesFrom = await page.evaluate(() => performance.now());
    for (let game = 0; game < games; game++) {
      const players = 2 + game % 3;
      await page.evaluate((count) => [...document.querySelectorAll('.korvelle-form:not([hidden]) button')]
        .find((button) => button.textContent === `${count} Players?`).click(), players);
      await page.waitForSelector('dialog[open]', { timeout: 600000 });
      await page.keyboard.press('Enter'); // Yes: the next game
      await page.waitForSelector('dialog[open]', { hidden: true });
    }
    const seen = await page.evaluate(() => self.benchSeen);
    const times = seen.answered.map((answered, i) => answered - seen.posted[i]);
    const inGames = seen.long.filter((task) => task.end > gamesFrom); // the page's start is web.mjs's
    const thinking = inGames.filter((task) => seen.posted.some((posted, i) => task.start < seen.answered[i] && task.end > posted));
    const longest = (tasks) => ms(tasks.length ? Math.max(...tasks.map((task) => task.end - task.start)) : undefined);
    const wall = sorted(times);
    console.log(`  ${strength.padEnd(6)} ${String(wall.length).padStart(4)} moves in ${((performance.now() - started) / 1000).toFixed(0)} s; ` +
                `job to result: median ${ms(at(wall, 0.5))}, 99th ${ms(at(wall, 0.99))}, worst ${ms(wall[wall.length - 1])}; ` +
                `long tasks on the main thread: ${thinking.length} while thinking (longest ${longest(thinking)}), ` +
                `${inGames.length - thinking.length} else (longest ${longest(inGames.filter((task) => !thinking.includes(task)))})`);
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
