// The page's picture beside the desktop's: four players some moves into a game, the same moves
// as packaging/screenshot, the game area alone, at a device pixel ratio (1 unless given).
// Usage: node tests/web/screenshot.mjs SITE_DIR OUT.png [RATIO]
import fs from 'node:fs';
import { serve, launch, skip, roomy, cellMiddle } from './harness.mjs';

const [folder, output, ratio] = process.argv.slice(2);
skip();
const server = await serve(folder);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.setViewport({ ...roomy, deviceScaleFactor: Number(ratio || 1) });
  await page.goto(server.url);
  const area = await page.waitForSelector('.korvelle-room:not(.korvelle-early):not([hidden]) .korvelle-form');
  const box = await area.boundingBox();
  const click = ([x, y]) => page.mouse.click(box.x + x, box.y + y);
  await click([290, 216]); // "4 Players?"
  for (const cell of [0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 21, 42, 63, 38, 26, 47, 52, 17, 33, 30, 56])
    await click(cellMiddle(cell));
  await new Promise((r) => setTimeout(r, 300));
  fs.writeFileSync(output, await area.screenshot({ type: 'png' }));
  console.log(`wrote ${output}`);
} finally {
  await browser.close();
  server.close();
}
