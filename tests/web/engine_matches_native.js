// The WebAssembly engine under Node gives the native command line's cards, answers and RTF
// files, byte for byte, for fixed seeds.
//   node --no-experimental-fetch engine_matches_native.js SITE_DIR CLI
'use strict';

const assert = require('assert');
const path = require('path');
const {
  nativeText, nativeExamples, nativeRtf, cardBlocks, nativeJsonLines, nativeCard,
} = require('./native.js');
const { checkRunner } = require('./check_runner.js');

const [siteDir, cli] = process.argv.slice(2);
const createEngine = require(path.resolve(siteDir, 'engine.js'));
const { wrapEngine, runText, lineText } = require(path.resolve(siteDir, 'engine-api.js'));

// Every set, every level, both ends of the card range, seeds up to the largest a key holds.
const kRuns = [
  // set, level, first, last, seed
  [1, 1, 1, 40, 1],
  [2, 2, 1, 40, 42],
  [3, 3, 100, 140, 7],
  [4, 1, 9960, 9999, 12345],
  [5, 2, 1, 40, 33554431],
  [6, 3, 500, 540, 99],
  [7, 2, 1, 60, 2024],
  [7, 3, 9999, 9999, 5],
];

const { checkNow: check, exitIfFailed } = checkRunner();

createEngine().then((module) => {
  const engine = wrapEngine(module);

  for (const [action, level, first, last, seed] of kRuns) {
    const name = `set ${action}, level ${level}, cards ${first}..${last}, seed ${seed}`;
    check(name + ': text', () => {
      const result = engine.run(action, level, first, last, seed);
      assert.ok(result.ok, result.error);
      assert.strictEqual(runText(result), nativeText(cli, action, level, first, last, seed));
    });
  }

  check('RTF files and their names as the command line writes them', () => {
    const [action, level, first, last, seed] = [5, 3, 3, 10, 31337];
    assert.ok(engine.run(action, level, first, last, seed).ok);
    const expected = nativeRtf(cli, action, level, first, last, seed);
    const names = ['ДДД_3-10_сложный_примеры.rtf', 'ДДД_3-10_сложный_ответы.rtf'];
    assert.deepStrictEqual(Object.keys(expected).sort(), names.slice().sort());
    assert.strictEqual(engine.rtfName(false), names[0]);
    assert.strictEqual(engine.rtfName(true), names[1]);
    assert.ok(Buffer.from(engine.rtf(false), 'latin1').equals(expected[names[0]]));
    assert.ok(Buffer.from(engine.rtf(true), 'latin1').equals(expected[names[1]]));
  });

  check('a key brings back its series, and one card of it as it was in the series', () => {
    const full = engine.run(6, 2, 1, 30, 777);
    assert.ok(full.ok && full.key, 'the run has a key');
    const again = engine.runKey(full.key.toLowerCase());
    assert.ok(again.ok, again.error);
    assert.strictEqual(again.seed, 777);
    assert.strictEqual(runText(again), runText(full));

    const one = engine.runKey(full.key, 17, 17);
    assert.ok(one.ok, one.error);
    const native = cardBlocks(nativeText(cli, 6, 2, 1, 30, 777), 6, 17);
    assert.deepStrictEqual(one.cards.map(lineText), native.card);
    assert.deepStrictEqual(one.answers.map(lineText), native.answers);
  });

  check('a key that cannot be read gets its Russian message', () => {
    const cases = [
      ['12345', 'Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB.'],
      ['3K7Q-M2XP-A9T!', 'В ключе серии есть знак, которого в ключах не бывает: допустимы '
        + 'цифры и латинские буквы.'],
    ];
    const key = engine.run(1, 1, 1, 5, 4242).key;
    const typo = key.slice(0, 3) + (key[3] === '7' ? '8' : '7') + key.slice(4);
    cases.push([typo, 'Ключ серии введён с ошибкой: проверьте каждый знак.']);
    for (const [text, message] of cases) {
      assert.deepStrictEqual(engine.runKey(text), { ok: false, error: message }, text);
    }
    assert.deepStrictEqual(engine.runKey(key, 4, 6),
      { ok: false, error: 'В серии этого ключа карточки с 1 по 5.' });
  });

  check('a key text of any length is refused without harm, and the engine goes on', () => {
    const message = 'Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB.';
    // A text of this size on the module's small stack ran over it for good.
    for (const length of [101, 1400000, 5000000]) {
      assert.deepStrictEqual(engine.runKey('A'.repeat(length)), { ok: false, error: message });
    }
    assert.deepStrictEqual(engine.runKey('Ж'.repeat(51)), { ok: false, error: message });
    const result = engine.run(3, 1, 1, 2, 11);
    assert.ok(result.ok, result.error);
    assert.strictEqual(runText(result), nativeText(cli, 3, 1, 1, 2, 11));
  });

  check('cards outside a key\'s series are refused, asked by the key or by the range', () => {
    const key = engine.run(4, 2, 5, 9, 321).key;
    const outside = 'В серии этого ключа карточки с 5 по 9.';
    const numbers = 'Номера карточек — целые числа от 1 до 9999.';
    const cases = [
      // first, last (undefined: not given), message
      [3, undefined, outside],
      [undefined, 3, outside],
      [3, 3, outside],
      [3, 7, outside],
      [8, 12, outside],
      [10, undefined, outside],
      [9, 5, 'Начальный № больше конечного: карточки не сформированы.'],
      [0, undefined, numbers],
      [10000, undefined, numbers],
      [6.5, undefined, numbers],
      [NaN, undefined, numbers],
      [2 ** 32 + 6, undefined, numbers],
    ];
    for (const [first, last, message] of cases) {
      assert.deepStrictEqual(engine.runKey(key, first, last), { ok: false, error: message },
        `${first}..${last}`);
    }
    // With the key in force, the range of "Сформировать" keeps to the series as well.
    const taken = engine.runKey(key);
    assert.ok(taken.ok, taken.error);
    assert.strictEqual(taken.state.keyInForce, key);
    engine.chooseRange(3, 3);
    assert.deepStrictEqual(engine.make(), { ok: false, error: outside });
    engine.chooseRange(7, 7);
    const card7 = engine.make();
    assert.ok(card7.ok, card7.error);
    assert.strictEqual(card7.status, 'Готово: карточка 7 из серии 5–9. Ключ серии: ' + key);
    const native = cardBlocks(nativeText(cli, 4, 2, 5, 9, 321), 4, 7);
    assert.deepStrictEqual(card7.cards.map(lineText), native.card);
    // Leaving the series makes a new one of the range.
    assert.strictEqual(engine.leaveSeries().keyInForce, null);
    engine.chooseRange(3, 3);
    const fresh = engine.make(77);
    assert.ok(fresh.ok, fresh.error);
    assert.strictEqual(runText(fresh), nativeText(cli, 4, 2, 3, 3, 77));
  });

  // The sheet's choices the page sends for a plain sheet of six cards a page.
  const kSheet = { perPage: 6, fontSize: 12, nameLine: true, keyOnCards: true, title: '',
    answerBlanks: false, checkAddress: '' };

  check('the sheets\' pages: every example of the command line in its card, with a true minus',
    () => {
      const [action, level, first, last, seed] = [7, 3, 20, 31, 4711];
      assert.ok(engine.run(action, level, first, last, seed).ok);
      const sheet = engine.sheet({ ...kSheet, kind: 'cards' }, 500);
      assert.ok(sheet.ok && sheet.fits, sheet.error || sheet.text);
      assert.strictEqual(sheet.pages.length, 2);
      const native = nativeExamples(cli, action, level, first, last, seed);
      // The texts of the cards in the order the pages give them, with the card each is on.
      const lines = [];
      let card = null;
      for (const page of sheet.pages) {
        for (const [, , , bold, , text] of page.t) {
          const header = /^Вариант 7\.(\d+)\.$/.exec(text);
          if (bold && header) card = Number(header[1]);
          if (/^\d+\) /.test(text)) lines.push(`${card}: ${text}`);
        }
      }
      assert.deepStrictEqual(lines, native.map((expected) => {
        const sign = expected.sign === '-' ? '\u2212' : expected.sign;
        return `${expected.card}: ${expected.position}) ${expected.a} ${sign} ${expected.b}`
          + (expected.position === 12 ? '.' : ';');
      }));
      const answers = engine.sheet({ ...kSheet, kind: 'answers' }, 500);
      const items = answers.pages.flatMap((page) => page.t.map((text) => text[5]))
        .filter((text) => /^\d+\) /.test(text));
      assert.deepStrictEqual(items, native.map((expected) =>
        `${expected.position}) ${expected.answer}`));
    });

  check('the browser prints 500 cards at a time and says so for more', () => {
    assert.ok(engine.run(1, 1, 1, 500, 3).ok);
    assert.strictEqual(engine.sheet({ ...kSheet, kind: 'cards' }, 500).pages.length, 84);
    assert.ok(engine.run(1, 1, 1, 501, 3).ok);
    for (const kind of ['cards', 'answers', 'table']) {
      assert.deepStrictEqual(engine.sheet({ ...kSheet, kind }, 500), { ok: false,
        error: 'Печать из браузера — не больше 500 карточек за раз (сейчас 501). Сохраните '
          + 'файлы RTF кнопкой «Сохранить» и напечатайте их, или напечатайте серию частями по '
          + 'ключу.' });
    }
  });

  check('an address a phone cannot open makes no QR codes', () => {
    assert.ok(engine.run(1, 1, 1, 3, 3).ok);
    for (const address of ['file:///home/teacher/cards/index.html', 'https://a b', 'h'.repeat(301),
      'https://' + 'h'.repeat(300)]) {
      const sheet = engine.sheet({ ...kSheet, kind: 'cards', checkAddress: address }, 500);
      assert.ok(sheet.ok, address.slice(0, 40));
      assert.deepStrictEqual(sheet.pages.map((page) => page.c.length), [0], address.slice(0, 40));
    }
    const coded = engine.sheet({ ...kSheet, kind: 'cards',
      checkAddress: 'https://school.example/cards/' }, 500);
    assert.deepStrictEqual(coded.pages[0].c.map((code) => code[3]), [1, 2, 3].map((card) =>
      'https://school.example/cards/#key=' + engine.run(1, 1, 1, 3, 3).key + '&card=' + card));
  });

  check('sheet choices the sheets do not offer are refused', () => {
    assert.ok(engine.run(1, 1, 1, 3, 3).ok);
    for (const bad of [{ perPage: 5 }, { fontSize: 13 }, { kind: 'poster' },
      { title: 'x'.repeat(161) }]) {
      assert.deepStrictEqual(engine.sheet({ ...kSheet, kind: 'cards', ...bad }, 500),
        { ok: false, error: '' }, JSON.stringify(bad).slice(0, 40));
    }
  });

  check('the count line says when a range cannot be made', () => {
    engine.chooseAction(1);
    const cases = [
      [1, 1000, 'Всего карточек:  1000'],
      [1, 10000, 'Всего карточек: —. Номера карточек — целые числа от 1 до 9999.'],
      [0, 5, 'Всего карточек: —. Номера карточек — целые числа от 1 до 9999.'],
      [NaN, 5, 'Всего карточек: —. Номера карточек — целые числа от 1 до 9999.'],
      [9, 3, 'Всего карточек:  0'],
      [9999, 9999, 'Всего карточек:  1'],
    ];
    for (const [first, last, count] of cases) {
      assert.strictEqual(engine.chooseRange(first, last).count, count, `${first}..${last}`);
    }
  });

  // The numbers whose 15 digits a quick product cannot decide (near a half, beyond the table
  // of powers of ten) take the library's correctly rounded scientific text, the one place
  // where the module's standard library differs from the native one.
  check('number texts rounded from the binary value, as the native build rounds them', () => {
    const zeros = (count) => '0'.repeat(count);
    const cases = [
      [1.000000000000005, '1,00000000000001'],
      [123456789.0123455, '123456789,012345'],
      [0.1 + 0.2, '0,3'],
      [2.675, '2,675'],
      [-2.5, '-2,5'],
      [1e20, '1' + zeros(20)],
      [1e-30, '0,' + zeros(29) + '1'],
      [5e-324, '0,' + zeros(323) + '494065645841247'],
    ];
    for (const [value, text] of cases) assert.strictEqual(engine.decimalText(value), text, value);
  });

  check('the descriptions the window shows', () => {
    assert.strictEqual(engine.description(0)[0], 'Все карточки однотипны.');
    assert.strictEqual(engine.description(5)[0], 'Деление десятичных дробей:');
    assert.strictEqual(engine.description(5).slice(-1)[0],
      'обязательно имеется хотя бы один пример со средним нулем в частном.');
  });

  check('the check page\'s card of every set and level is the command line\'s, and its answers '
    + 'are all right', () => {
    const fields = ['card', 'examples', 'header', 'key', 'keyLine', 'ok'];
    for (let action = 1; action <= 7; ++action) {
      for (let level = 1; level <= 3; ++level) {
        const { key } = nativeJsonLines(cli, action, level, 3, 9, action * 100 + level);
        for (const number of [3, 9]) {
          const native = nativeCard(cli, key, number);
          const card = engine.checkCard(key, number);
          assert.deepStrictEqual(Object.keys(card).sort(), fields, 'nothing but the card');
          assert.strictEqual(card.header, native.header);
          assert.deepStrictEqual(card.examples.map((example) => example.line), native.lines);
          const marks = engine.markCard(native.answers);
          assert.strictEqual(marks.score, 'Верно 12 из 12', `${key} card ${number}`);
        }
      }
    }
  });

  check('typed answers of any length and content are marked without harm', () => {
    const { key } = nativeJsonLines(cli, 2, 1, 1, 4, 99);
    const native = nativeCard(cli, key, 2);
    assert.ok(engine.checkCard(key, 2).ok);
    const tooLong = 'Слишком длинный ответ.';
    const notDigits = 'В ответе могут быть только цифры и запятая.';
    const cases = [
      // the first answer typed (the rest right), its words, the score
      [' '.repeat(32) + native.answers[0] + ' '.repeat(32 - native.answers[0].length),
        'Верно', 12],
      [' '.repeat(33) + native.answers[0] + ' '.repeat(32 - native.answers[0].length),
        tooLong, 11],
      ['7'.repeat(1400000), tooLong, 11],
      ['Ж'.repeat(65), tooLong, 11],
      ['\u{1F600}'.repeat(65), tooLong, 11],
      [native.answers[0] + '\0', notDigits, 11],
      ['\uD800', notDigits, 11],
    ];
    for (const [typed, words, right] of cases) {
      const marks = engine.markCard([typed].concat(native.answers.slice(1)));
      assert.strictEqual(marks.marks[0].text, words, JSON.stringify(typed.slice(0, 80)));
      assert.strictEqual(marks.score, `Верно ${right} из 12`);
    }
    // Not twelve answers: no marks.
    for (const count of [11, 13]) {
      assert.deepStrictEqual(engine.markCard(native.answers.concat(['1']).slice(0, count)),
        { ok: false, error: '' });
    }
  });

  exitIfFailed();
}, (error) => {
  console.log('the engine did not load: ' + error);
  process.exit(1);
});
