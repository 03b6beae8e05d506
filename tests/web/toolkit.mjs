// The page's side of the toolkit (toolkit/web/page.js) for what the game does not use yet, in the
// system's headless Chromium: on the game's own page, page.js is asked as the program asks it to
// draw a line five device pixels wide with round ends on the game's canvas, and to put a menu of
// choices in groups, a separator and a heading between them, on the bar. Each is read back from a
// screenshot and from the page: the heading names its group, the rule parts the groups, each run
// of choices is a radio group of its own, and Tab passes the heading by.
// Usage: node tests/web/toolkit.mjs SITE_DIR   (exits 77, skipped, without Chromium)
import { PNG } from 'pngjs';
import { open, roomy, white, same, check, runSuite } from './harness.mjs';

const game = 1; // the game's window, the first the program made
const kinds = { command: 0, check: 1, choice: 2, separator: 3, heading: 4 }; // tk::MenuKind's


async function screenshot(page) {
  const image = PNG.sync.read(await page.screenshot({ type: 'png' }));
  return ([x, y]) => {
    const i = (Math.floor(y) * image.width + Math.floor(x)) * 4;
    return [image.data[i], image.data[i + 1], image.data[i + 2]];
  };
}

// Rows 98 to 102 across, centred on the pixels a one-pixel line at 100 would take; each end
// reaches two pixels on along the line, and not into the corners a square end would fill.
async function wideLine(page, p) {
  const navy = [0, 0, 160];
  await page.evaluate((id, color) => {
    const page = Module.korvelle;
    page.beginPaint(id, 0, 0, 384, 408);
    page.line(id, 40.5, 100.5, 340.5, 100.5, 5, true, color);
    page.endPaint(id);
  }, game, 160 << 16);
  const [left, top] = await p.origin();
  const at = await screenshot(page);
  const shown = ([x, y]) => at([left + x, top + y]);
  check([41, 190, 339].every((x) => [98, 99, 100, 101, 102].every((y) => same(shown([x, y]), navy))),
        'a line five pixels wide covers rows 98 to 102');
  check([41, 190, 339].every((x) => same(shown([x, 97]), white) && same(shown([x, 103]), white)), 'and no row beside them');
  check(same(shown([39, 100]), navy) && same(shown([341, 100]), navy), 'its ends reach on along the line');
  check([[38, 98], [38, 102], [342, 98], [342, 102]].every((corner) => shown(corner)[0] > 128),
        'round: not into the corners a square end fills');
}

async function groupedMenu(page) {
  await page.evaluate((id, kinds) => {
    const page = Module.korvelle;
    const items = [[900, 0, '&Probe', kinds.command], [901, 900, 'First', kinds.choice], [902, 900, '', kinds.separator],
                   [903, 900, 'Second', kinds.choice], [904, 900, 'Last', kinds.heading], [905, 900, 'Third', kinds.choice],
                   [906, 900, 'Fourth', kinds.choice]];
    for (const [item, parent, caption, kind] of items) page.makeMenu(id, item, parent, caption, kind, false, true, 0, 0);
  }, game, kinds);
  const menu = await page.evaluate(() => {
    const fieldset = [...document.querySelectorAll('.korvelle-bar:not([hidden]) fieldset')]
      .find((group) => group.querySelector('legend').textContent === 'Probe');
    fieldset.scrollIntoView({ block: 'end' }); // the bar's last menu, below the fold beside a bar of one column
    const group = fieldset.querySelector('[role=group]');
    const named = group && document.getElementById(group.getAttribute('aria-labelledby'));
    const rule = fieldset.querySelector('hr');
    const box = (element) => { const r = element.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
    return {
      order: [...fieldset.children].map((child) => child.tagName + (child.getAttribute('role') ? `:${child.getAttribute('role')}` : '')),
      groupName: named ? named.textContent : null,
      inGroup: group ? [...group.querySelectorAll('label')].map((label) => label.textContent) : [],
      names: [...fieldset.querySelectorAll('input')].map((input) => input.name),
      rule: rule ? box(rule) : null,
      heading: named ? box(named) : null,
    };
  });
  check(menu.order.join(' ') === 'LEGEND LABEL HR LABEL DIV:group', `the menu: its first choice, a rule, a choice, a group (${menu.order})`);
  check(menu.groupName === 'Last' && menu.inGroup.join() === 'Third,Fourth', 'the heading names the group of the choices under it');
  check(menu.names[0] !== menu.names[1] && menu.names[1] !== menu.names[2] && menu.names[2] === menu.names[3],
        `each run of choices is a radio group of its own (${menu.names})`);
  const at = await screenshot(page);
  if (check(menu.rule && menu.rule[2] > 20, 'the rule spans the menu')) {
    const middle = at([menu.rule[0] + menu.rule[2] / 2, menu.rule[1] + 0.5]);
    check(!same(middle, white), `the rule shows (rgb(${middle}))`);
  }
  if (check(menu.heading && menu.heading[3] > 8, 'the heading takes a line')) {
    let ink = 0;
    for (let x = menu.heading[0]; x < menu.heading[0] + menu.heading[2]; x++)
      for (let y = menu.heading[1]; y < menu.heading[1] + menu.heading[3]; y++) if (at([x, y])[0] < 128) ink++;
    check(ink > 10, 'and its words show');
  }
  // From the first choice, Tab goes to the next run's, then to the first of the heading's group.
  await page.evaluate(() => [...document.querySelectorAll('.korvelle-bar:not([hidden]) label')]
    .find((label) => label.textContent === 'First').querySelector('input').focus());
  const reached = [];
  for (let step = 0; step < 2; step++) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.parentElement.textContent));
  }
  check(reached.join() === 'Second,Third', `Tab passes the rule and the heading by (${reached})`);
}

await runSuite('toolkit.mjs', async (browser, url) => {
  const page = await browser.newPage();
  const p = await open(page, url, roomy);
  await wideLine(page, p);
  await groupedMenu(page);
});
