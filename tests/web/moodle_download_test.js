// "Для Moodle" on the page, in Debian's chromium: the run shown downloads as the Moodle XML and
// GIFT files the command line writes for the same key and cards, byte for byte and named alike.
//   node --no-experimental-fetch moodle_download_test.js SITE_DIR CLI
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serveFolder } = require('./static_server.js');
const { launchChromium, kChromium } = require('./browser.js');
const { nativeJsonLines, nativeSavedFiles } = require('./native.js');
const {
  checkRunner, openPage, shownText, waitForShownText, typeInto, clearField, allowDownloads,
  downloadedFiles, runTests,
} = require('./page_driver.js');

const kSkip = 77;
const [siteDir, cli] = process.argv.slice(2).map((arg) => path.resolve(arg));
const { check, exitIfFailed } = checkRunner();

async function main() {
  if (!fs.existsSync(kChromium)) {
    console.log('SKIP: no chromium at ' + kChromium + ' (Debian package chromium)');
    process.exit(kSkip);
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-moodle-test-'));
  const server = await serveFolder(siteDir);
  const { browser, close } = await launchChromium();

  await check('"Для Moodle" downloads the Moodle XML and GIFT files of the command line for the '
    + 'run shown', async () => {
    const { key } = nativeJsonLines(cli, 7, 2, 1, 8, 31337);
    const cases = [
      // the cards asked of the key's series (none: all), the names of the files
      [[], ['АДсДД_1-8_средний_moodle.xml', 'АДсДД_1-8_средний_gift.txt']],
      [[3, 5], ['АДсДД_3-5_средний_moodle.xml', 'АДсДД_3-5_средний_gift.txt']],
    ];
    for (const [cards, names] of cases) {
      const page = await openPage(browser, server.url);
      assert.strictEqual(await shownText(page, '#moodle'), 'Для Moodle');
      assert.strictEqual(await page.$eval('#moodle', (button) => button.title),
        'Сохранить вопросы для Moodle: файл Moodle XML (карточка — один вопрос) и файл GIFT '
        + '(пример — один вопрос)');
      assert.ok(await page.$eval('#moodle', (button) => button.disabled), 'before a run');
      const folder = fs.mkdtempSync(path.join(work, 'downloads-'));
      await allowDownloads(page, folder);
      await typeInto(page, '#key', key);
      await clearField(page, '#key-first');
      if (cards.length) {
        await typeInto(page, '#key-first', cards[0]);
        await typeInto(page, '#key-last', cards[1]);
      }
      await page.click('#restore');
      await page.waitForFunction(() => !document.getElementById('moodle').disabled,
        { timeout: 30000 });
      await page.click('#moodle');
      await waitForShownText(page, '#status',
        `Сохранены файлы для Moodle: ${names[0]} и ${names[1]}.`);
      const saved = await downloadedFiles(folder, names);
      const range = cards.length ? ['--from', cards[0], '--to', cards[1]] : [];
      const expected = {
        ...nativeSavedFiles(cli, ['--key', key, ...range, '--format', 'moodle']),
        ...nativeSavedFiles(cli, ['--key', key, ...range, '--format', 'gift']),
      };
      assert.deepStrictEqual(Object.keys(expected).sort(), [...names].sort());
      for (const name of names) assert.ok(saved[name].equals(expected[name]), name);
      await page.close();
    }
  });

  return { close, server, work, exitIfFailed };
}

runTests(main);
