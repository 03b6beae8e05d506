// Orca, as Debian ships it, hears the page's board in a visible Chromium: the cursor's cell as
// it moves and stays at an edge, and every claim, by key and by mouse. Runs under
// tests/with-xvfb and tests/with-orca, which give the display, the session and the log of
// what Orca says. The steps are tests/screen-reader/game.txt's; after each, the page waits
// until tests/screen-reader/heard finds that Orca has said what it should.
// Usage: node tests/web/screen_reader.mjs SITE_DIR      (exits 77, skipped, without Chromium)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, skip, open, roomy } from './harness.mjs';

skip();
const here = path.dirname(fileURLToPath(import.meta.url));
const heard = path.join(here, '..', 'screen-reader', 'heard');
const game = path.join(here, '..', 'screen-reader', 'game.txt');
const keys = { Right: 'ArrowRight', Left: 'ArrowLeft', Up: 'ArrowUp', Down: 'ArrowDown' };

const server = await serve(process.argv[2]);
// Visible, so that the window system and the screen reader see it, with its renderers'
// accessibility trees built from the start.
const browser = await launch({ headless: false, args: ['--force-renderer-accessibility', '--window-position=0,0'] });
let status = 1;
try {
  const player = await open(await browser.newPage(), server.url, roomy);
  const steps = execFileSync(heard, ['steps', game], { encoding: 'utf8' }).trim().split('\n');
  for (const [index, step] of steps.entries()) {
    const [kind, what, y] = step.split('|')[0].trim().split(/\s+/);
    if (kind === 'press') await player.click([Number(what), Number(y)]);
    else await player.page.keyboard.press(keys[what] ?? what);
    execFileSync(heard, [process.env.KORVELLE_SPEECH_LOG, game, String(index + 1)], { stdio: 'inherit' });
  }
  console.log(`screen_reader: Orca said all ${steps.length} steps' sentences`);
  status = 0;
} catch (error) {
  console.log(`screen_reader: ${error.message.split('\n')[0]}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
