// Orca, as Debian ships it, hears the page's board in a visible Chromium: the cursor's cell as
// it moves and stays at an edge, every claim, by key, by mouse and by the computer, a move taken
// back and a hint, with the menus' bar used by the mouse. Runs under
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
const keys = { Right: 'ArrowRight', Left: 'ArrowLeft', Up: 'ArrowUp', Down: 'ArrowDown', ctrl: 'Control' };

// A key, or keys held together as in "ctrl+z".
async function press(keyboard, chord) {
  const held = chord.split('+').map((key) => keys[key] ?? key);
  for (const key of held) await keyboard.down(key);
  for (const key of held.reverse()) await keyboard.up(key);
}

// The bar's control of a menu's item, found by their captions.
async function control(page, menu, item) {
  const found = await page.evaluateHandle((menu, item) => {
    const group = [...document.querySelectorAll('.korvelle-bar:not([hidden]) fieldset.korvelle-menu')]
      .find((fieldset) => fieldset.querySelector('legend')?.textContent.trim() === menu);
    return [...(group?.querySelectorAll('button, label') ?? [])].find((each) => each.textContent.trim() === item);
  }, menu, item);
  if (!found.asElement()) throw new Error(`no control ${item} in the menu ${menu}`);
  return found.asElement();
}

const server = await serve(process.argv[2]);
// Visible, so that the window system and the screen reader see it, with its renderers'
// accessibility trees built from the start.
const browser = await launch({ headless: false, args: ['--force-renderer-accessibility', '--window-position=0,0'] });
let status = 1;
try {
  const player = await open(await browser.newPage(), server.url, roomy);
  const steps = execFileSync(heard, ['steps', game], { encoding: 'utf8' }).trim().split('\n');
  for (const [index, step] of steps.entries()) {
    const [kind, what, ...rest] = step.split('|')[0].trim().split(/\s+/);
    if (kind === 'press') await player.click([Number(what), Number(rest[0])]);
    else if (kind === 'menu') await (await control(player.page, what, rest.join(' '))).click();
    else await press(player.page.keyboard, what);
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
