// Debian's chromium, headless, driven through puppeteer-core.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kChromium = process.env.DC_CHROMIUM || '/usr/bin/chromium';

// Resolves to { browser, close() }; a fresh profile each time, removed on close.
async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

module.exports = { launchChromium, kChromium };
