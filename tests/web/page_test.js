// The built web page in Debian's chromium, used as a teacher uses it: its cards equal the
// native ones for its key, a key brings a card back, a print of 30 cards keeps every card
// whole on A4, "Сохранить" downloads the command line's RTF files, a bad key is explained.
//   node --no-experimental-fetch page_test.js SITE_DIR CLI
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serveFolder } = require('./static_server.js');
const { launchChromium, kChromium } = require('./browser.js');
const { nativeText, nativeRtf, nativeSheets, cardBlocks } = require('./native.js');
const { pdfPages, pdfQrCodes, textLines } = require('./pdf_words.js');
const {
  checkRunner, openPage, text, shownText, waitForShownText, typeInto, clearField, allowDownloads,
  downloadedFiles, runTests,
} = require('./page_driver.js');

const kSkip = 77;
const [siteDir, cli] = process.argv.slice(2).map((arg) => path.resolve(arg));
const createEngine = require(path.join(siteDir, 'engine.js'));
const { wrapEngine } = require(path.join(siteDir, 'engine-api.js'));

const kMmToPt = 72 / 25.4;
const kA4 = { width: 210 * kMmToPt, height: 297 * kMmToPt };
const kPrintLimitMessage = 'Печать из браузера — не больше 500 карточек за раз (сейчас 501). '
  + 'Сохраните файлы RTF кнопкой «Сохранить» и напечатайте их, или напечатайте серию частями по '
  + 'ключу.';

const { check, exitIfFailed } = checkRunner();

async function paneLines(page, selector) {
  return page.$$eval(selector + ' .line', (lines) => lines.map((line) => line.textContent));
}

// Chooses a radio button from the keyboard.
async function choose(page, name, value) {
  await page.focus(`input[name="${name}"][value="${value}"]`);
  await page.keyboard.press('Space');
}

async function waitForStatus(page, start) {
  await page.waitForFunction((prefix) =>
    document.getElementById('status').textContent.startsWith(prefix), { timeout: 60000 }, start);
}

// Makes cards first..last of a set and level with the keyboard alone; returns the key.
async function makeCards(page, action, level, first, last) {
  await choose(page, 'action', action);
  await page.waitForFunction(() => !document.getElementById('make').disabled);
  await choose(page, 'level', level);
  await typeInto(page, '#first', first);
  await typeInto(page, '#last', last);
  await page.keyboard.press('Enter');
  await waitForStatus(page, 'Готово');
  return text(page, '#run-key');
}

// The print dialog is the system's: the page's print goes to a PDF instead. Without a button,
// what the browser prints as it stands.
async function printToPdf(page, button, file) {
  await page.evaluate(() => {
    delete document.body.dataset.printed;
    window.print = () => { document.body.dataset.printed = '1'; };
  });
  if (button) {
    await page.click(button);
    await page.waitForSelector('body[data-printed]', { timeout: 60000 });
  }
  await page.pdf({ path: file, preferCSSPageSize: true });
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  return pdfPages(file);
}

function assertA4(pages) {
  for (const [index, page] of pages.entries()) {
    assert.ok(Math.abs(page.width - kA4.width) < 1 && Math.abs(page.height - kA4.height) < 1,
      `page ${index + 1} is ${page.width} x ${page.height} pt, not A4`);
  }
}

async function main() {
  if (!fs.existsSync(kChromium)) {
    console.log('SKIP: no chromium at ' + kChromium + ' (Debian package chromium)');
    process.exit(kSkip);
  }
  const engine = wrapEngine(await createEngine());
  const seedOf = (key) => engine.runKey(key).seed;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-web-test-'));
  const server = await serveFolder(siteDir);
  const { browser, close } = await launchChromium();

  await check('at start the page asks for an action and shows what every card holds',
    async () => {
      const page = await openPage(browser, server.url);
      assert.strictEqual(await text(page, '#status'), 'Выберите действие.');
      assert.strictEqual(await text(page, '#cards-title'), 'Описание');
      assert.strictEqual((await paneLines(page, '#cards'))[0], 'Все карточки однотипны.');
      assert.ok(await page.$eval('#make', (button) => button.disabled));
      await choose(page, 'action', 5);
      await waitForStatus(page, 'Нажмите кнопку Сформировать.');
      assert.strictEqual(await text(page, '#cards-title'), 'Виды примеров');
      assert.strictEqual((await paneLines(page, '#cards'))[0], 'Деление десятичных дробей:');
      assert.strictEqual(await text(page, '#status'), 'Нажмите кнопку Сформировать.');
      await page.close();
    });

  await check('the cards and answers of a run are the native ones for its key', async () => {
    const page = await openPage(browser, server.url);
    const key = await makeCards(page, 3, 2, 5, 12);
    assert.match(key, /^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$/);
    assert.strictEqual(await shownText(page, '#count'), 'Всего карточек: 8');
    assert.strictEqual(await text(page, '#cards-title'), 'Карточки');
    const shown = (await paneLines(page, '#cards')).concat(await paneLines(page, '#answers'));
    const native = nativeText(cli, 3, 2, 5, 12, seedOf(key));
    assert.strictEqual(shown.map((line) => line + '\n').join(''), native);
    const elsewhere = page.requests.filter((url) => !url.startsWith(server.url));
    assert.deepStrictEqual(elsewhere, [], 'requests that left the page');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  await check('a key typed in brings one card of its series back as it was', async () => {
    const first = await openPage(browser, server.url);
    const key = await makeCards(first, 7, 3, 1, 20);
    await first.close();
    const native = cardBlocks(nativeText(cli, 7, 3, 1, 20, seedOf(key)), 7, 17);

    const page = await openPage(browser, server.url);
    await typeInto(page, '#key', key.toLowerCase().replace(/-/g, ' '));
    await typeInto(page, '#key-first', 17);
    await typeInto(page, '#key-last', 17);
    await page.keyboard.press('Enter');
    await waitForStatus(page, 'Готово');
    assert.deepStrictEqual(await paneLines(page, '#cards'), native.card);
    assert.deepStrictEqual(await paneLines(page, '#answers'), native.answers);
    assert.strictEqual(await text(page, '#run-key'), key);
    assert.ok(await page.$eval('input[name="action"][value="7"]', (input) => input.checked));
    assert.ok(await page.$eval('input[name="level"][value="3"]', (input) => input.checked));
    assert.strictEqual(await page.$eval('#first', (input) => input.value), '17');
    assert.strictEqual(await page.$eval('#last', (input) => input.value), '17');
    await page.close();
  });

  await check('a key that cannot be read is explained in Russian and changes nothing',
    async () => {
      const page = await openPage(browser, server.url);
      const key = await makeCards(page, 1, 1, 1, 3);
      const before = await paneLines(page, '#cards');
      const typo = key.slice(0, 5) + (key[5] === 'X' ? 'Y' : 'X') + key.slice(6);
      const cases = [
        [typo, 'Ключ серии введён с ошибкой: проверьте каждый знак.'],
        ['3K7Q', 'Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB.'],
      ];
      for (const [typed, message] of cases) {
        await typeInto(page, '#key', typed);
        await page.click('#restore');
        await page.waitForFunction((expected) =>
          document.getElementById('key-error').textContent === expected, { timeout: 5000 },
        message);
        assert.deepStrictEqual(await paneLines(page, '#cards'), before);
        assert.strictEqual(await text(page, '#run-key'), key);
      }
      await page.close();
    });

  // The page's print is the sheet the window and the command line make for the same key and
  // choices: the same pages, each with the same words at the same places (the two print with
  // the same typeface, so a word may move by rounding only). The page's own address is what
  // its QR codes open; the command line is given it too.
  const kCheckCodeOff = { checkCode: false };
  async function printLikeNative(settings) {
    const { action, level, count } = settings;
    const page = await openPage(browser, server.url);
    const key = await makeCards(page, action, level, 1, count);
    await page.select('#per-page', String(settings.perPage || 6));
    await page.select('#font-size', String(settings.fontSize || 12));
    const boxes = [['#name-line', settings.nameLine !== false],
      ['#key-on-cards', settings.keyOnCards !== false], ['#answer-blanks', !!settings.answerBlanks],
      ['#check-code', settings.checkCode !== false]];
    for (const [box, wanted] of boxes) {
      if (await page.$eval(box, (input) => input.checked) !== wanted) await page.click(box);
    }
    await page.$eval('#title', (input, title) => {
      input.value = title;
      input.dispatchEvent(new Event('change'));
    }, settings.title || '');
    await page.select('#answers-form', settings.answers === 'table' ? 'table' : 'blocks');
    const fitOk = await page.waitForFunction(() => document.getElementById('fit').textContent === '',
      { timeout: 10000 }).then(() => true, () => false);
    assert.ok(fitOk, 'the page refuses: ' + await text(page, '#fit'));
    const button = settings.sheet === 'cards' ? '#print' : '#print-answers';
    const pages = await printToPdf(page, button, path.join(work, 'page-sheet.pdf'));
    const native = nativeSheets(cli, key, {
      perPage: settings.perPage, fontSize: settings.fontSize, nameLine: settings.nameLine,
      keyOnCards: settings.keyOnCards, answerBlanks: settings.answerBlanks, title: settings.title,
      answers: settings.answers,
      checkUrl: settings.checkCode === false ? undefined : server.url,
    });
    const expected = pdfPages(settings.sheet === 'cards' ? native.cards : native.answers);
    const what = JSON.stringify(settings);
    assert.strictEqual(pages.length, expected.length, 'pages of ' + what);
    for (const [index, sheet] of pages.entries()) {
      const here = `page ${index + 1} of ${what}`;
      assert.ok(Math.abs(sheet.width - expected[index].width) < 1
        && Math.abs(sheet.height - expected[index].height) < 1, here + ': its paper');
      assert.deepStrictEqual(textLines(sheet.words), textLines(expected[index].words), here);
      const order = (words) => words.slice().sort((a, b) => a.y0 - b.y0 || a.x0 - b.x0);
      const ours = order(sheet.words);
      const theirs = order(expected[index].words);
      for (const [i, word] of ours.entries()) {
        const other = theirs[i];
        assert.ok(Math.abs(word.x0 - other.x0) < 1.5 && Math.abs(word.y0 - other.y0) < 1.5,
          `${here}: "${word.text}" at ${word.x0}, ${word.y0}, not ${other.x0}, ${other.y0}`);
      }
    }
    fs.rmSync(native.folder, { recursive: true, force: true });
    await page.close();
    return { key, pages };
  }

  await check('a print of 30 cards is the sheet of the window and the command line, page by page',
    async () => {
      const { key } = await printLikeNative({ action: 7, level: 1, count: 30, perPage: 6,
        sheet: 'cards' });
      // Each card's QR code opens the page's check of that card.
      const codes = pdfQrCodes(path.join(work, 'page-sheet.pdf'), 1);
      assert.deepStrictEqual(codes.sort(), [1, 2, 3, 4, 5, 6].map((card) =>
        server.url + '#key=' + key + '&card=' + card).sort());
    });

  await check('every other choice of the sheets prints the native sheet too', async () => {
    const layouts = [
      { action: 3, level: 3, count: 9, perPage: 4, fontSize: 16, sheet: 'cards', ...kCheckCodeOff },
      { action: 5, level: 2, count: 16, perPage: 8, fontSize: 12, nameLine: false,
        sheet: 'cards', ...kCheckCodeOff },
      { action: 2, level: 3, count: 2, perPage: 1, fontSize: 14, keyOnCards: false,
        title: 'Самостоятельная работа', sheet: 'cards' },
      { action: 6, level: 3, count: 5, perPage: 2, fontSize: 16, answerBlanks: true,
        sheet: 'cards', ...kCheckCodeOff },
      { action: 7, level: 1, count: 30, sheet: 'answers' },
      { action: 7, level: 3, count: 30, answers: 'table', sheet: 'answers' },
    ];
    for (const layout of layouts) await printLikeNative(layout);
  });

  await check('a count of cards that does not fit its type size is refused with one that does',
    async () => {
      const page = await openPage(browser, server.url);
      await makeCards(page, 7, 2, 1, 6);
      await page.select('#font-size', '16');
      await page.select('#per-page', '8');
      // 16 pt alone already refuses the default 6 a page; the answer for 8 follows the engine.
      await waitForShownText(page, '#fit', '8 карточек на странице при шрифте 16 пт не '
        + 'помещаются. Помещаются только 4 карточки.');
      assert.strictEqual(await text(page, '#fit-fix'), 'Взять по 4 на странице');
      await page.click('#fit-fix');
      assert.strictEqual(await page.$eval('#per-page', (select) => select.value), '4');
      await waitForShownText(page, '#fit', '');
      await page.close();
    });

  await check("the browser's own print command prints the cards sheet too", async () => {
    const page = await openPage(browser, server.url);
    await makeCards(page, 5, 2, 1, 6);
    // The browser announces its print as it does for Ctrl+P.
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const pages = await printToPdf(page, null, path.join(work, 'own-print.pdf'));
    assert.strictEqual(pages.length, 1);
    const headers = pages[0].words.filter((word) => /^5\.[1-6]\.$/.test(word.text));
    // "Вариант 5.1." … on each card: the number follows the word.
    assert.strictEqual(headers.length, 6);
    const nameLines = pages[0].words.filter((word) => word.text === 'Фамилия,');
    assert.strictEqual(nameLines.length, 6, 'a name line on every card');
    await page.close();
  });

  await check('"Сохранить" downloads the RTF files of the command line, named as the window names them',
    async () => {
      const page = await openPage(browser, server.url);
      const folder = fs.mkdtempSync(path.join(work, 'downloads-'));
      await allowDownloads(page, folder);
      const key = await makeCards(page, 2, 3, 9, 15);
      await page.click('#save');
      const expected = nativeRtf(cli, 2, 3, 9, 15, seedOf(key));
      const names = ['ВДД_9-15_сложный_ответы.rtf', 'ВДД_9-15_сложный_примеры.rtf'];
      assert.deepStrictEqual(Object.keys(expected).sort(), names);
      const saved = await downloadedFiles(folder, names);
      for (const name of names) assert.ok(saved[name].equals(expected[name]), name);
      await page.close();
    });

  await check('a long run shows every card as the pane is scrolled, and goes to the RTF files '
    + 'rather than the printer',
    async () => {
      const page = await openPage(browser, server.url);
      const key = await makeCards(page, 1, 1, 1, 501);
      // The pane shows the later cards as it is scrolled to them.
      for (let i = 0; i < 20 && await page.$('#cards .more'); ++i) {
        await page.$eval('#cards', (pane) => { pane.scrollTop = pane.scrollHeight; });
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      const native = nativeText(cli, 1, 1, 1, 501, seedOf(key));
      const cards = native.slice(0, native.indexOf('\n1.1.\n') + 1);
      assert.strictEqual((await paneLines(page, '#cards')).map((line) => line + '\n').join(''),
        cards);
      await page.evaluate(() => { window.print = () => { document.body.dataset.printed = '1'; }; });
      await page.click('#print');
      await waitForShownText(page, '#status', kPrintLimitMessage);
      assert.strictEqual(await page.$eval('body', (body) => body.dataset.printed), undefined);
      await page.close();
    });

  await check('500 cards go to the printer, every one in the sheet', async () => {
    const page = await openPage(browser, server.url);
    const key = await makeCards(page, 2, 1, 1, 500);
    await page.evaluate(() => { window.print = () => { document.body.dataset.printed = '1'; }; });
    await page.click('#print');
    await page.waitForSelector('body[data-printed]', { timeout: 30000 });
    const headers = await page.$$eval('#sheets .text.bold', (nodes) =>
      nodes.map((node) => node.textContent));
    assert.deepStrictEqual(headers, Array.from({ length: 500 }, (_, i) => `Вариант 2.${i + 1}.`));
    assert.strictEqual(await text(page, '#status'), 'Готово. Ключ серии: ' + key);
    await page.close();
  });

  await check("after a refused print the browser's own print command prints a note, never the "
    + 'form', async () => {
    const page = await openPage(browser, server.url);
    await makeCards(page, 1, 2, 1, 501);
    await page.click('#print');
    await waitForShownText(page, '#status', kPrintLimitMessage);
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const pages = await printToPdf(page, null, path.join(work, 'refused-print.pdf'));
    assert.strictEqual(pages.length, 1);
    assert.strictEqual(textLines(pages[0].words).join(' '), 'Эта страница печатает листы '
      + 'карточек и ответов: сформируйте карточки и нажмите на странице кнопку «Печать» или '
      + '«Печать ответов».');
    await page.close();
  });

  await check('a refusal to print goes from the status line once a print succeeds', async () => {
    const page = await openPage(browser, server.url);
    const key = await makeCards(page, 3, 1, 1, 6);
    await page.evaluate(() => { window.print = () => { document.body.dataset.printed = '1'; }; });
    await page.select('#font-size', '16');
    await page.select('#per-page', '8');
    await page.click('#print');
    await page.waitForFunction(() => document.getElementById('status').textContent
      .startsWith('8 карточек на странице при шрифте 16 пт не помещаются.'));
    assert.strictEqual(await page.$eval('body', (body) => body.dataset.printed), undefined);
    await page.click('#fit-fix');
    await waitForShownText(page, '#fit', '');
    await page.click('#print');
    await page.waitForSelector('body[data-printed]');
    assert.strictEqual(await text(page, '#status'), 'Готово. Ключ серии: ' + key);
    await page.close();
  });

  await check('another level keeps the cards shown but not for saving or printing, as in the '
    + 'window', async () => {
    const page = await openPage(browser, server.url);
    await makeCards(page, 4, 1, 1, 3);
    const shown = await paneLines(page, '#cards');
    for (const button of ['#save', '#print', '#print-answers']) {
      assert.ok(!await page.$eval(button, (node) => node.disabled), button);
    }
    await choose(page, 'level', 2);
    await page.waitForFunction(() => document.getElementById('save').disabled);
    for (const button of ['#save', '#print', '#print-answers']) {
      assert.ok(await page.$eval(button, (node) => node.disabled), button);
    }
    assert.deepStrictEqual(await paneLines(page, '#cards'), shown);
    await page.close();
  });

  await check('the count of cards says when the range cannot be made', async () => {
    const page = await openPage(browser, server.url);
    const unknown = 'Всего карточек: —. Номера карточек — целые числа от 1 до 9999.';
    const cases = [
      // first, last, the count line
      [1, 1000, 'Всего карточек: 1000'],
      [1, 10000, unknown],
      [1, 9999, 'Всего карточек: 9999'],
      [0, 9999, unknown],
      [12, 3, 'Всего карточек: 0'],
      [3, 12, 'Всего карточек: 10'],
    ];
    for (const [first, last, count] of cases) {
      await typeInto(page, '#first', first);
      await typeInto(page, '#last', last);
      await waitForShownText(page, '#count', count);
    }
    await page.close();
  });

  await check('a key and one card number bring that card of the series alone', async () => {
    const first = await openPage(browser, server.url);
    const key = await makeCards(first, 4, 2, 1, 20);
    await first.close();
    const native = nativeText(cli, 4, 2, 1, 20, seedOf(key));
    const page = await openPage(browser, server.url);
    await typeInto(page, '#key', key);
    for (const [field, other, number] of [['#key-first', '#key-last', 5],
      ['#key-last', '#key-first', 9]]) {
      await clearField(page, other);
      await typeInto(page, field, number);
      await page.click('#restore');
      await page.waitForFunction((header) => document.querySelector('#cards .line')
        .textContent === header, { timeout: 30000 }, `Вариант 4.${number}.`);
      assert.deepStrictEqual(await paneLines(page, '#cards'), cardBlocks(native, 4, number).card);
      assert.strictEqual(await text(page, '#status'),
        `Готово: карточка ${number} из серии 1–20. Ключ серии: ${key}`);
      assert.strictEqual(await page.$eval('#first', (input) => input.value), String(number));
      assert.strictEqual(await page.$eval('#last', (input) => input.value), String(number));
    }
    await page.close();
  });

  await check("a card before the key's series is refused, by the key or by the range",
    async () => {
      const first = await openPage(browser, server.url);
      const key = await makeCards(first, 6, 1, 5, 9);
      await first.close();
      const outside = 'В серии этого ключа карточки с 5 по 9.';
      const page = await openPage(browser, server.url);
      await typeInto(page, '#key', key);
      await typeInto(page, '#key-first', 3);
      await page.click('#restore');
      await waitForShownText(page, '#key-error', outside);
      assert.strictEqual(await text(page, '#status'), 'Выберите действие.');
      assert.ok(!await page.$eval('#restore', (button) => button.disabled));

      // The whole series, then card 3 asked by the range while the key is in force.
      await clearField(page, '#key-first');
      await page.click('#restore');
      await waitForStatus(page, 'Готово');
      const series = await paneLines(page, '#cards');
      assert.strictEqual(series[0], 'Вариант 6.5.');
      assert.strictEqual(await text(page, '#key-in-force'),
        `Номера карточек берутся из серии ключа ${key} (карточки 5–9).`);
      await typeInto(page, '#first', 3);
      await typeInto(page, '#last', 3);
      await page.keyboard.press('Enter');
      await waitForShownText(page, '#status', outside);
      assert.deepStrictEqual(await paneLines(page, '#cards'), series);

      // "Новая серия" leaves the key: card 3 of a new series.
      assert.strictEqual(await text(page, '#leave-series'), 'Новая серия');
      await page.click('#leave-series');
      await page.waitForSelector('#leave-series[hidden]');
      await page.click('#make');
      await waitForStatus(page, 'Готово. Ключ серии:');
      assert.strictEqual((await paneLines(page, '#cards'))[0], 'Вариант 6.3.');
      assert.notStrictEqual(await text(page, '#run-key'), key);
      await page.close();
    });

  await check('a giant key is refused and the page goes on working', async () => {
    const page = await openPage(browser, server.url);
    // As pasted by a program: the field's own length limit does not apply.
    await page.$eval('#key', (field) => { field.value = 'A'.repeat(1400000); });
    await page.click('#restore');
    await waitForShownText(page, '#key-error',
      'Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB.');
    assert.ok(!await page.$eval('#restore', (button) => button.disabled));
    const key = await makeCards(page, 2, 2, 1, 3);
    assert.match(key, /^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$/);
    await page.close();
  });

  await check('an engine that stops is replaced: the page says so and works again', async () => {
    const page = await openPage(browser, server.url);
    // The system refuses the engine more memory in the middle of a long run.
    const [worker] = page.workers();
    await worker.evaluate(() => {
      WebAssembly.Memory.prototype.grow = () => {
        throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
      };
    });
    await choose(page, 'action', 1);
    await page.waitForFunction(() => !document.getElementById('make').disabled);
    await typeInto(page, '#last', 9999);
    await page.keyboard.press('Enter');
    await waitForStatus(page, 'Программа в браузере остановилась и запущена заново: '
      + 'сформируйте карточки ещё раз.');
    assert.ok(!await page.$eval('#make', (button) => button.disabled));
    assert.ok(await page.$eval('#save', (button) => button.disabled), 'nothing to save');
    assert.strictEqual(await text(page, '#cards-title'), 'Виды примеров');
    await typeInto(page, '#last', 4);
    await page.keyboard.press('Enter');
    await waitForStatus(page, 'Готово');
    assert.strictEqual((await paneLines(page, '#cards'))[0], 'Вариант 1.1.');
    await page.close();
  });

  await check('the page remembers its choices after a reload, and ignores bad ones', async () => {
    const page = await openPage(browser, server.url);
    await choose(page, 'action', 4);
    await choose(page, 'level', 3);
    await typeInto(page, '#first', 5);
    await typeInto(page, '#last', 12);
    await page.select('#per-page', '4');
    await page.select('#font-size', '14');
    await page.click('#name-line');
    await waitForShownText(page, '#count', 'Всего карточек: 8');
    const choices = () => page.evaluate(() => ({
      action: document.querySelector('input[name="action"]:checked')?.value ?? null,
      level: document.querySelector('input[name="level"]:checked')?.value ?? null,
      first: document.getElementById('first').value,
      last: document.getElementById('last').value,
      perPage: document.getElementById('per-page').value,
      fontPt: document.getElementById('font-size').value,
      nameLine: document.getElementById('name-line').checked,
    }));
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepStrictEqual(await choices(), { action: '4', level: '3', first: '5', last: '12',
      perPage: '4', fontPt: '14', nameLine: false });
    assert.strictEqual(await shownText(page, '#count'), 'Всего карточек: 8');
    assert.strictEqual(await text(page, '#cards-title'), 'Виды примеров');
    assert.strictEqual(await text(page, '#status'), 'Нажмите кнопку Сформировать.');

    const defaults = { action: null, level: '1', first: '1', last: '1', perPage: '6',
      fontPt: '12', nameLine: true };
    const stored = ['{not json', '"text"', 'null', '[4, 3]',
      '{"action": 9, "level": [1], "first": "-4", "last": "1e3", "perPage": 7, "fontPt": "x",'
        + ' "nameLine": "no"}',
      '{"action": "1\\"]", "level": "2\\"], x", "first": 12}'];
    for (const value of stored) {
      await page.evaluate((text) => localStorage.setItem('decimal-cards.web.choices', text),
        value);
      await page.goto(server.url);
      await page.waitForSelector('body[data-ready]');
      assert.deepStrictEqual(await choices(), defaults, value);
      assert.strictEqual(await text(page, '#status'), 'Выберите действие.', value);
    }
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  await check("the page's own texts come filled in from the engine", async () => {
    const page = await openPage(browser, server.url);
    const labels = [
      ['h1', 'Десятичные дроби: карточки с примерами'],
      ['label[for="first"]', 'Начальный №:'],
      ['label[for="last"]', 'Конечный №:'],
      ['#make', 'Сформировать'],
      ['#print-answers', 'Печать ответов'],
      ['label[for="per-page"]', 'Карточек на странице:'],
      ['#restore', 'По ключу'],
      ['#answers-title', 'Ответы'],
      ['#run-key', '—'],
    ];
    for (const [selector, expected] of labels) {
      assert.strictEqual(await shownText(page, selector), expected, selector);
    }
    const choiceNames = await page.$$eval('label.choice', (nodes) =>
      nodes.map((node) => node.innerText.trim()));
    assert.deepStrictEqual(choiceNames, ['простой', 'средний', 'сложный', 'Сложение',
      'Вычитание', 'Сложение и вычитание', 'Умножение', 'Деление', 'Умножение и деление',
      'Все действия', 'Строка для фамилии', 'Ключ серии на карточках',
      'Место для ответа после примера', 'QR-код для самопроверки на карточках']);
    assert.deepStrictEqual(await page.$$eval('#answers-form option', (nodes) =>
      nodes.map((node) => node.textContent)), ['блоками', 'таблицей']);
    assert.strictEqual(await page.$eval('#save', (button) => button.title),
      'Сохранить примеры и ответы в двух файлах RTF (рекомендуется)');
    assert.strictEqual(await page.title(), 'Десятичные дроби: карточки с примерами');
    // The scripts hold no text of their own.
    for (const file of ['page.js', 'sheets.js', 'engine-api.js', 'engine-worker.js']) {
      const source = fs.readFileSync(path.join(siteDir, file), 'utf8');
      assert.doesNotMatch(source, /[А-Яа-яЁё]/, file);
    }
    await page.close();
  });

  await check('at 200 % zoom the page needs no sideways scrolling', async () => {
    const page = await openPage(browser, server.url, { width: 640, height: 450,
      deviceScaleFactor: 2 });
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth,
      document.documentElement.clientWidth]);
    assert.ok(widths[0] <= widths[1], `content ${widths[0]} px in a window of ${widths[1]} px`);
    await page.close();
  });

  return { close, server, work, exitIfFailed };
}

runTests(main);
