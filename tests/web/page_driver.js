// What the browser tests of the page share: named checks run one after another, the page
// opened as on a first visit, its texts read as the reader sees them, fields typed into as a
// user types, and the files the page downloads.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { checkRunner } = require('./check_runner.js');

// A fresh page at `url`, as on a first visit (a reload keeps what the page remembered), once
// the page is ready; every request it makes is recorded. `beforeLoad(page)` may prepare the
// page before its address is opened.
async function openPage(browser, url, viewport, beforeLoad) {
  const page = await browser.newPage();
  if (beforeLoad) await beforeLoad(page);
  await page.evaluateOnNewDocument(() => {
    if (!sessionStorage.getItem('dc-test-visited')) {
      localStorage.clear();
      sessionStorage.setItem('dc-test-visited', '1');
    }
  });
  page.requests = [];
  page.errors = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport || { width: 1280, height: 900 });
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');
  return page;
}

async function text(page, selector) {
  return page.$eval(selector, (node) => node.textContent);
}

// The text as the reader sees it (runs of blanks shown as one).
async function shownText(page, selector) {
  return page.$eval(selector, (node) => node.innerText);
}

// Waits until the shown text of an element is `expected`, and says what it was otherwise.
async function waitForShownText(page, selector, expected, timeout) {
  try {
    await page.waitForFunction((where, wanted) =>
      document.querySelector(where).innerText === wanted, { timeout: timeout || 10000 },
    selector, expected);
  } catch (error) {
    assert.strictEqual(await shownText(page, selector), expected, selector);
    throw error;
  }
}

// Types into a field as a user does: focus, select what is there, type over it.
async function typeInto(page, selector, value) {
  await page.focus(selector);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(String(value));
}

// Empties a field as a user does.
async function clearField(page, selector) {
  await page.focus(selector);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
}

// Lets the page's downloads go into `folder`.
async function allowDownloads(page, folder) {
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
}

// Waits until `folder` holds exactly the files `names` (a download is renamed into place once
// complete), and returns their bytes by name.
async function downloadedFiles(folder, names) {
  const deadline = Date.now() + 20000;
  const done = () => names.every((name) => fs.existsSync(path.join(folder, name)));
  while (!done() && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepStrictEqual(fs.readdirSync(folder).sort(), [...names].sort());
  return Object.fromEntries(names.map((name) => [name, fs.readFileSync(path.join(folder, name))]));
}

// Runs a test program's `main` and ends it: the browser and the server closed, the work folder
// (if any) removed, exit status 1 when a check failed. `main` resolves to { close, server,
// work, exitIfFailed } (from the program's checkRunner()).
function runTests(main) {
  main().then(async ({ close, server, work, exitIfFailed }) => {
    await close();
    await server.close();
    if (work) fs.rmSync(work, { recursive: true, force: true });
    exitIfFailed();
  }).catch((error) => {
    console.log(String(error.stack || error));
    process.exit(1);
  });
}

module.exports = {
  checkRunner, openPage, text, shownText, waitForShownText, typeInto, clearField, allowDownloads,
  downloadedFiles, runTests,
};
