// The web page's bytes, and its time from navigation to the first painted frame of the game
// area in the system's headless Chromium, beside a bare page with one canvas and one button,
// alternately, each served fresh from 127.0.0.1.
// Usage: node bench/web.mjs BUILD_WEB_DIR [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, skip } from '../tests/web/harness.mjs';

const [folder, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 15);
skip();
const bytes = ['index.html', 'korvelle.js', 'korvelle.wasm', 'icon.svg']
  .map((name) => fs.statSync(path.join(folder, name)).size);
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelle-bench-'));
for (const name of ['index.html', 'korvelle.js', 'korvelle.wasm', 'icon.svg'])
  fs.copyFileSync(path.join(folder, name), path.join(site, name));
fs.copyFileSync(new URL('./bare_page.html', import.meta.url), path.join(site, 'bare.html'));

const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const server = await serve(site);
const browser = await launch();
const times = { game: [], bare: [] };
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 420, height: 440 });
  const measure = async (file) => {
    await page.goto(server.url + file);
    await page.waitForFunction(() => performance.getEntriesByName('korvelle-first-paint').length > 0);
    return page.evaluate(() => performance.getEntriesByName('korvelle-first-paint')[0].startTime);
  };
  await measure('bare.html'); // warm the browser
  for (let i = 0; i < runs; i++) {
    times.game.push(await measure('index.html'));
    times.bare.push(await measure('bare.html'));
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(site, { recursive: true, force: true });
}
const game = median(times.game), bare = median(times.bare);
console.log(`The page: ${bytes.reduce((a, b) => a + b)} bytes (index.html ${bytes[0]}, korvelle.js ${bytes[1]},` +
            ` korvelle.wasm ${bytes[2]}, icon.svg ${bytes[3]})`);
console.log(`Navigation to the first painted frame in headless Chromium, median of ${runs} runs each, alternating:`);
console.log(`  korvelle page                  ${game.toFixed(1)} ms`);
console.log(`  bare page, canvas + button     ${bare.toFixed(1)} ms`);
console.log(`  korvelle / bare page: ${(game / bare).toFixed(2)}`);
