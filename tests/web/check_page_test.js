// The check page in Debian's chromium, used as a pupil uses it: a card opened from the address
// a card's QR code holds, or from its key and number typed in, shows the examples the command
// line prints for that key and card; "Проверить" marks every answer with the core's marks and
// counts the right ones; the answers are nowhere before that; a key that cannot be read and a
// card outside the series are explained, with no card. DC_WEB_SCREENSHOTS=FOLDER keeps
// screenshots of the page on a phone and on a desktop screen there.
//   node --no-experimental-fetch check_page_test.js SITE_DIR CLI
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { serveFolder } = require('./static_server.js');
const { launchChromium, kChromium } = require('./browser.js');
const { nativeJsonLines, nativeCard } = require('./native.js');
const { checkRunner, openPage, text, shownText, waitForShownText, typeInto, runTests } =
  require('./page_driver.js');
const {
  answerField, waitForCheck, goToHash, shownCard, typeAnswers, checkAnswers,
  marksShown,
} = require('./check_view.js');

const kSkip = 77;
const [siteDir, cli] = process.argv.slice(2).map((arg) => path.resolve(arg));
const { check, exitIfFailed } = checkRunner();

const kPhone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kDesktop = { width: 1280, height: 800 };
const kPractice = 'Это тренировка: ответы проверяются здесь, на этом устройстве. Они никуда не '
  + 'отправляются и нигде не сохраняются.';
const kRight = '✓ Верно';
const kWrong = '✗ Неверно';
const kEmpty = 'Нет ответа';
const kBadKeyLength = 'Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB.';
const kBadNumber = 'Номер карточки — целое число от 1 до 9999.';

// The answers as a pupil might type them, each with what the page then shows beside and under
// its field. A right answer may be typed with a point or with zeros after the last digit.
function typedAnswers(answers) {
  const right = { mark: kRight, message: '', invalid: false };
  const rows = answers.map((answer) => [answer, right]);
  rows[1] = [answers[1].replace(',', '.'), right];
  rows[2] = [answers[2] + (answers[2].includes(',') ? '00' : ',0'), right];
  rows[8] = [answers[8] + '1', { mark: kWrong, message: '', invalid: false }];
  rows[9] = [null, { mark: kEmpty, message: '', invalid: false }];
  rows[10] = ['2 5', { mark: '', message: 'Уберите пробел внутри числа.', invalid: true }];
  return rows;
}

// Records every reply a worker of the page sends it, to see what the engine hands over.
async function recordWorkerReplies(page) {
  await page.evaluateOnNewDocument(() => {
    window.dcWorkerReplies = [];
    const PageWorker = window.Worker;
    window.Worker = class extends PageWorker {
      constructor(...args) {
        super(...args);
        this.addEventListener('message', (event) => window.dcWorkerReplies.push(event.data));
      }
    };
  });
}

// The replies of the check page's engine hold nothing but the catalogue of texts, the card as
// printed and the marks: no answer.
async function assertRepliesHoldNoAnswers(page) {
  const replies = await page.evaluate(() => window.dcWorkerReplies);
  const shapes = [];
  for (const reply of replies) {
    if (typeof reply.value !== 'string' || !reply.value.startsWith('{')) continue;
    const value = JSON.parse(reply.value);
    if ('web.title' in value || !('ok' in value)) continue;  // the catalogue; the sheets' fit
    if ('examples' in value) {
      assert.deepStrictEqual(Object.keys(value).sort(),
        ['card', 'examples', 'header', 'key', 'keyLine', 'ok']);
      for (const example of value.examples) {
        assert.deepStrictEqual(Object.keys(example).sort(), ['label', 'line', 'position']);
      }
      shapes.push('card');
    } else if ('marks' in value) {
      assert.deepStrictEqual(Object.keys(value).sort(), ['marks', 'ok', 'right', 'score']);
      for (const mark of value.marks) {
        assert.deepStrictEqual(Object.keys(mark).sort(), ['mark', 'sign', 'text']);
      }
      shapes.push('marks');
    }
  }
  return shapes;
}

async function main() {
  if (!fs.existsSync(kChromium)) {
    console.log('SKIP: no chromium at ' + kChromium + ' (Debian package chromium)');
    process.exit(kSkip);
  }
  const { key } = nativeJsonLines(cli, 7, 2, 1, 20, 12345);
  const server = await serveFolder(siteDir);
  const { browser, close } = await launchChromium();
  const addressOf = (number) => server.url + '#key=' + key + '&card=' + number;

  await check('a card opened by its address shows the examples the command line prints, marks '
    + 'the answers and counts the right ones; the answers are nowhere before "Проверить"',
  async () => {
    const native = nativeCard(cli, key, 17);
    const page = await openPage(browser, addressOf(17), kDesktop, recordWorkerReplies);
    assert.strictEqual(await waitForCheck(page), 'card');
    assert.ok(await page.$eval('#screen', (screen) => screen.hidden), 'the teacher\'s form');
    assert.strictEqual(await shownText(page, '#check-title'), 'Проверка карточки');
    assert.strictEqual(await shownText(page, '.check-practice'), kPractice);
    assert.deepStrictEqual(await shownCard(page), { visible: true,
      keyLine: 'Ключ серии: ' + key, header: native.header, lines: native.lines });
    for (let n = 1; n <= 12; ++n) {
      const field = await page.$(answerField(n));
      assert.ok(field, `a field named "Ответ ${n}"`);
      assert.strictEqual(await field.evaluate((input) => input.inputMode), 'decimal');
      assert.strictEqual(await field.evaluate((input) => input.value), '');
    }
    assert.strictEqual(await shownText(page, '#check-submit'), 'Проверить');

    // Before "Проверить": no answer in the page (those that appear nowhere on the card) nor in
    // what the engine handed over.
    const html = await page.content();
    const telling = native.answers.filter((answer) => answer.length >= 4
      && !native.lines.some((line) => line.includes(answer)));
    assert.ok(telling.length >= 6, 'the test needs answers that tell: ' + telling);
    for (const answer of telling) assert.ok(!html.includes(answer), answer + ' in the page');
    assert.deepStrictEqual(await assertRepliesHoldNoAnswers(page), ['card']);

    const rows = typedAnswers(native.answers);
    await typeAnswers(page, rows.map((row) => row[0]));
    let shown = await checkAnswers(page);
    assert.deepStrictEqual(shown.marks, rows.map((row) => row[1]));
    assert.strictEqual(shown.score, 'Верно 9 из 12');

    // The wrong answer corrected: its mark goes as it is typed, and comes back right.
    await typeInto(page, answerField(9), native.answers[8]);
    assert.strictEqual((await marksShown(page)).marks[8].mark, '');
    shown = await checkAnswers(page);
    const corrected = rows.map((row) => row[1]);
    corrected[8] = { mark: kRight, message: '', invalid: false };
    assert.deepStrictEqual(shown.marks, corrected);
    assert.strictEqual(shown.score, 'Верно 10 из 12');
    assert.deepStrictEqual(await assertRepliesHoldNoAnswers(page), ['card', 'marks', 'marks']);

    const elsewhere = page.requests.filter((url) => !url.startsWith(server.url));
    assert.deepStrictEqual(elsewhere, [], 'requests that left the page');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  await check('"Проверить карточку" takes a key and a card number typed in, and the address '
    + 'opens another card when it changes', async () => {
    const page = await openPage(browser, server.url);
    assert.ok(await page.$eval('#check', (view) => view.hidden));
    await page.click('.check-link a');
    await page.waitForSelector('#check[data-state="empty"]');
    assert.ok(await page.$eval('#screen', (screen) => screen.hidden));
    const labels = [['label[for="check-key"]', 'Ключ серии:'],
      ['label[for="check-number"]', 'Номер карточки:'], ['#check-open', 'Проверить карточку']];
    for (const [selector, expected] of labels) {
      assert.strictEqual(await shownText(page, selector), expected, selector);
    }
    // As a pupil may copy it: small letters, blanks for hyphens.
    await typeInto(page, '#check-key', key.toLowerCase().replace(/-/g, ' '));
    await typeInto(page, '#check-number', 5);
    await page.keyboard.press('Enter');
    assert.strictEqual(await waitForCheck(page), 'card');
    const five = nativeCard(cli, key, 5);
    assert.deepStrictEqual(await shownCard(page), { visible: true,
      keyLine: 'Ключ серии: ' + key, header: five.header, lines: five.lines });
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'check-header');
    assert.strictEqual(await page.evaluate(() => decodeURIComponent(location.hash)),
      '#key=' + key.toLowerCase().replace(/-/g, ' ') + '&card=5');

    assert.strictEqual(await goToHash(page, '#key=' + key + '&card=9'), 'card');
    const nine = nativeCard(cli, key, 9);
    assert.deepStrictEqual((await shownCard(page)).lines, nine.lines);
    assert.strictEqual(await page.$eval('#check-number', (field) => field.value), '9');
    await typeAnswers(page, nine.answers);
    assert.strictEqual((await checkAnswers(page)).score, 'Верно 12 из 12');

    // Back to the teacher's page.
    assert.strictEqual(await shownText(page, '.check-back a'), 'Составить карточки');
    await page.click('.check-back a');
    await page.waitForFunction(() => document.getElementById('check').hidden);
    assert.ok(!await page.$eval('#screen', (screen) => screen.hidden));
    await page.close();
  });

  await check('cards of three and four digits open by their numbers, and marks that come back '
    + 'after another card was asked for are dropped: the new card stays, its check works',
  async () => {
    const { key: wide } = nativeJsonLines(cli, 5, 3, 995, 1003, 4242);
    const page = await openPage(browser, server.url + '#key=' + wide + '&card=999');
    assert.strictEqual(await waitForCheck(page), 'card');
    const card999 = nativeCard(cli, wide, 999);
    const card1000 = nativeCard(cli, wide, 1000);
    assert.strictEqual((await shownCard(page)).header, 'Вариант 5.999.');
    assert.deepStrictEqual((await shownCard(page)).lines, card999.lines);
    for (let round = 0; round < 10; ++round) {
      const [from, to] = round % 2 === 0 ? [999, 1000] : [1000, 999];
      const answers = (from === 999 ? card999 : card1000).answers;
      await typeAnswers(page, answers);
      // "Проверить", and another card asked for before the marks come back.
      await page.evaluate((hash) => {
        document.getElementById('check-submit').click();
        document.getElementById('check').dataset.state = 'asked';
        location.hash = hash;
      }, '#key=' + wide + '&card=' + to);
      assert.strictEqual(await waitForCheck(page), 'card', 'round ' + round);
      const shown = await shownCard(page);
      assert.strictEqual(shown.header, 'Вариант 5.' + to + '.', 'round ' + round);
      assert.deepStrictEqual(shown.lines, (to === 999 ? card999 : card1000).lines);
      // Nothing of the card before: no mark, no score, no word of a stopped engine.
      await new Promise((resolve) => setTimeout(resolve, 150));
      const marks = await marksShown(page);
      assert.deepStrictEqual(marks.marks.filter((mark) => mark.mark !== ''), [], 'round ' + round);
      assert.strictEqual(marks.score, '', 'round ' + round);
      assert.strictEqual(await text(page, '#check-stopped'), '', 'round ' + round);
    }
    await goToHash(page, '#key=' + wide + '&card=1003');
    const card1003 = nativeCard(cli, wide, 1003);
    assert.strictEqual((await shownCard(page)).header, 'Вариант 5.1003.');
    await typeAnswers(page, card1003.answers);
    assert.strictEqual((await checkAnswers(page)).score, 'Верно 12 из 12');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  await check('a key that cannot be read and a card outside the series are explained, with no '
    + 'card', async () => {
    const { key: later } = nativeJsonLines(cli, 3, 1, 5, 9, 777);
    const typo = key.slice(0, 5) + (key[5] === 'X' ? 'Y' : 'X') + key.slice(6);
    const cases = [
      // the part of the address after "#", the message
      ['key=' + typo + '&card=3', 'Ключ серии введён с ошибкой: проверьте каждый знак.'],
      ['key=3K7Q&card=3', kBadKeyLength],
      ['key=' + 'A'.repeat(5000) + '&card=3', kBadKeyLength],
      ['key=&card=3', kBadKeyLength],
      ['key=' + key + '&card=21',
        `Карточки 21 нет в серии ключа ${key}: в этой серии карточки с 1 по 20.`],
      ['key=' + later + '&card=4',
        `Карточки 4 нет в серии ключа ${later}: в этой серии карточки с 5 по 9.`],
      ['key=' + later + '&card=10',
        `Карточки 10 нет в серии ключа ${later}: в этой серии карточки с 5 по 9.`],
      ['key=' + key + '&card=0', kBadNumber],
      ['key=' + key + '&card=10000', kBadNumber],
      ['key=' + key + '&card=1e1', kBadNumber],
      ['key=' + key + '&card=2.5', kBadNumber],
      ['key=' + key, kBadNumber],
    ];
    // On opening the address, then as the address changes, each time after a card was shown.
    const page = await openPage(browser, server.url + '#' + cases[0][0]);
    assert.strictEqual(await waitForCheck(page), 'refused');
    for (const [hash, message] of cases) {
      assert.strictEqual(await goToHash(page, '#key=' + later + '&card=7'), 'card');
      assert.strictEqual(await goToHash(page, '#' + hash), 'refused', hash.slice(0, 40));
      assert.strictEqual(await text(page, '#check-refusal'), message, hash.slice(0, 40));
      const shown = await shownCard(page);
      assert.deepStrictEqual([shown.visible, shown.lines], [false, []], hash.slice(0, 40));
    }
    // Typed in.
    await typeInto(page, '#check-key', key);
    await typeInto(page, '#check-number', 20);
    await page.click('#check-open');
    assert.strictEqual(await waitForCheck(page), 'card');
    await typeInto(page, '#check-number', 21);
    await page.click('#check-open');
    await waitForShownText(page, '#check-refusal',
      `Карточки 21 нет в серии ключа ${key}: в этой серии карточки с 1 по 20.`);
    assert.ok(await page.$eval('#check-card', (form) => form.hidden));
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  await check('on a phone the fields are large, the page needs no sideways scrolling, and the '
    + 'scripts hold no text of their own', async () => {
    const native = nativeCard(cli, key, 3);
    const screens = process.env.DC_WEB_SCREENSHOTS;
    for (const [name, viewport] of [['phone', kPhone], ['desktop', kDesktop]]) {
      const page = await openPage(browser, addressOf(3), viewport);
      assert.strictEqual(await waitForCheck(page), 'card');
      const rows = typedAnswers(native.answers);
      await typeAnswers(page, rows.map((row) => row[0]));
      await checkAnswers(page);
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth,
        document.documentElement.clientWidth]);
      assert.ok(widths[0] <= widths[1], `${name}: content ${widths[0]} px in ${widths[1]} px`);
      for (let n = 1; n <= 12; ++n) {
        const size = await page.$eval(answerField(n), (input) => ({
          height: input.getBoundingClientRect().height,
          font: parseFloat(getComputedStyle(input).fontSize),
        }));
        assert.ok(size.height >= 44 && size.font >= 16, `${name}: field ${n} is `
          + `${size.height} px high, its type ${size.font} px`);
      }
      if (screens) {
        // The phone as the pupil holds it after "Проверить", at the end of the card; the
        // desktop's whole page.
        await page.$eval('#check-score', (score) => score.scrollIntoView({ block: 'end' }));
        fs.mkdirSync(screens, { recursive: true });
        await page.screenshot({ path: path.join(screens, `check-${name}.png`),
          fullPage: name === 'desktop' });
      }
      await page.close();
    }
    for (const file of ['check.js', 'offline.js', 'sw.js']) {
      const source = fs.readFileSync(path.join(siteDir, file), 'utf8');
      assert.doesNotMatch(source, /[А-Яа-яЁё]/, file);
    }
  });

  return { close, server, exitIfFailed };
}

runTests(main);
