// The computer player's time per move in the system's headless Chromium: engine_web.js as the
// page's own Emscripten flags build it, served from 127.0.0.1; its report is printed as it comes.
// Usage: node bench/engine_web.mjs BUILD_DIR   (the folder that holds engine_web.js)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, skip } from '../tests/web/harness.mjs';

const [folder] = process.argv.slice(2);
skip();
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelle-engine-bench-'));
for (const name of ['engine_web.js', 'engine_web.wasm'])
  fs.copyFileSync(path.join(folder, name), path.join(site, name));
fs.copyFileSync(new URL('./engine_web.html', import.meta.url), path.join(site, 'index.html'));
const server = await serve(site);
const browser = await launch();
try {
  const page = await browser.newPage();
  const done = new Promise((resolve) => page.on('console', (message) => {
    const text = message.text();
    if (text === 'done') resolve();
    else console.log(text);
  }));
  console.log('The computer player in headless Chromium, wall time of the first seat\'s moves against Hard:');
  await page.goto(server.url + 'index.html');
  await done;
} finally {
  await browser.close();
  await server.close();
  fs.rmSync(site, { recursive: true, force: true });
}
