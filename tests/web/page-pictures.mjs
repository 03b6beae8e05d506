// Pictures of the whole page as a player sees it, for a developer to look at: at the six phone
// sizes the page's tests use and at 1280 × 800, in English, German and Japanese, each with a game
// of two some moves in, How to Play open at one phone size, and "Play again?" on a full board.
// Usage: node tests/web/page-pictures.mjs SITE_DIR OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, skip, cellMiddle } from './harness.mjs';

const [folder, out] = process.argv.slice(2);
if (!folder || !out) {
  console.error('usage: node tests/web/page-pictures.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
skip();
fs.mkdirSync(out, { recursive: true });
const sizes = [[320, 568], [360, 640], [390, 844], [412, 915], [640, 360], [844, 390], [1280, 800]];
const cell = (c) => `${'BR'[c % 2]}${Math.floor(c / 16) + 1}${Math.floor(c / 4) % 4 + 1}${c % 4 + 1}`;
const full = `Korvelle record 2\n2 - easy: ${[...Array(64).keys()].map(cell).join(' ')}`;
const server = await serve(folder);
const browser = await launch();
try {
  for (const language of ['en', 'de', 'ja']) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument((tag) => Object.defineProperty(navigator, 'languages', { get: () => [tag] }), language);
    for (const [width, height] of sizes) {
      const phone = width < 1000;
      await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: phone, hasTouch: phone });
      await page.goto(server.url);
      const area = await page.waitForSelector('.korvelle-room:not(.korvelle-early):not([hidden]) .korvelle-form');
      const box = await area.boundingBox();
      const scale = box.width / 384;
      const press = ([x, y]) => page.mouse.click(box.x + x * scale, box.y + y * scale);
      await press([90, 216]); // "2 Players?"
      for (const c of [21, 0, 42, 5, 63, 10]) await press(cellMiddle(c));
      await new Promise((resolve) => setTimeout(resolve, 300));
      const name = `${language}-${width}x${height}`;
      fs.writeFileSync(path.join(out, `${name}.png`), await page.screenshot());
      if (width === 360) {
        await page.evaluate(() => [...document.querySelectorAll('.korvelle-bar:not([hidden]) button')].at(-2).click());
        await page.waitForSelector('dialog.korvelle-guide[open]');
        await new Promise((resolve) => setTimeout(resolve, 300));
        fs.writeFileSync(path.join(out, `${name}-how-to-play.png`), await page.screenshot());
        await page.keyboard.press('Escape');
      }
      await page.evaluate((text) => sessionStorage.setItem('korvelle.game', text), full);
      await page.reload();
      await page.waitForSelector('dialog[open]');
      await new Promise((resolve) => setTimeout(resolve, 300));
      fs.writeFileSync(path.join(out, `${name}-play-again.png`), await page.screenshot());
      await page.evaluate(() => sessionStorage.clear());
    }
    await page.close();
  }
  console.log(`wrote ${fs.readdirSync(out).length} pictures in ${out}`);
} finally {
  await browser.close();
  server.close();
}
