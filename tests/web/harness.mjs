// What the web tests and the web benchmark share: the static server of serve.mjs on 127.0.0.1
// and the system's Chromium, headless, with nothing that reaches outside the machine.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export { serve } from './serve.mjs';

export const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

export function skip() {
  if (!fs.existsSync(chromium)) {
    console.log(`skipped: no Chromium at ${chromium}`);
    process.exit(77);
  }
}

// Options go to puppeteer; args are added to the ones every test needs.
export async function launch({ args = [], ...options } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvelle-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--font-render-hinting=none',
           // Headless Chromium otherwise builds its omnibox's WebUI afresh for every browser
           // context, in two more processes, while the page under test loads beside it.
           '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup,PreloadTopChromeWebUI',
           ...args],
    ...options,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, { recursive: true, force: true }); };
  return browser;
}
