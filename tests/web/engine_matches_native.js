// The WebAssembly engine under Node gives the native command line's cards, answers and RTF
// files, byte for byte, for fixed seeds.
//   node --no-experimental-fetch engine_matches_native.js SITE_DIR CLI
'use strict';

const assert = require('assert');
const path = require('path');
const { nativeText, nativeRtf, cardBlocks } = require('./native.js');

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

let failures = 0;
function check(name, body) {
  try {
    body();
    console.log('ok   ' + name);
  } catch (error) {
    failures += 1;
    console.log('FAIL ' + name + '\n' + error.message.slice(0, 2000));
  }
}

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

  if (failures) {
    console.log(failures + ' check(s) failed');
    process.exit(1);
  }
}, (error) => {
  console.log('the engine did not load: ' + error);
  process.exit(1);
});
