// The Moodle question files of a run, read by parsers that are not the program's: GIFT by the
// gift-pegjs grammar, Moodle XML by libxml2's xmllint. Every answer must be the one the
// command line prints for the same run, with a decimal point.
//   node gift_parses_test.js MOODLE_FILES CLI
'use strict';

const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { parse } = require('gift-pegjs');
const { nativeJsonLines } = require('./native.js');
const { checkRunner } = require('./check_runner.js');

const [moodleFiles, cli] = process.argv.slice(2);

const kSeed = 4242;
const kCards = 30;
const kAbbreviations = ['СДД', 'ВДД', 'СВДД', 'УДД', 'ДДД', 'УДДД', 'АДсДД'];
const kLevels = ['простой', 'средний', 'сложный'];
// Between the values of one XPath expression; no name or text holds it.
const kSeparator = '\u241E';
// What Moodle reads as a number: no exponent, no comma.
const kMoodleNumber = /^-?[0-9]+(\.[0-9]+)?$/;

const { checkNow: check, exitIfFailed } = checkRunner();

// The answers written in a GIFT text, as they stand in it: "{#2.5:0}" gives "2.5".
function giftAnswerTexts(text) {
  return [...text.matchAll(/\{#([^}]*)\}/g)].map((match) => {
    const [number, tolerance] = match[1].split(':');
    assert.strictEqual(tolerance, '0', 'tolerance 0 in ' + match[0]);
    return number;
  });
}

// An example as the sheets print it, from the command line's record.
function exampleText(record) {
  return record.a + ' ' + (record.sign === '-' ? '−' : record.sign) + ' ' + record.b;
}

// The value of an XPath expression over the file, without the line break xmllint adds.
function xpath(file, expression) {
  return execFileSync('xmllint', ['--xpath', expression, file], { encoding: 'utf8' })
    .replace(/\n$/, '');
}

// Titles and texts holding every character GIFT reads as markup, and numbers beyond the range
// where a plain printout of a double stays without an exponent.
check('GIFT questions with markup characters and extreme numbers read back as written', () => {
  const rows = [
    { title: 'Вариант 7.17, пример 5', text: '0,512 : 78,125 =', answer: '40', moodle: '40' },
    { title: 'a~b', text: 'x ~ y', answer: '0.000005', moodle: '0.000005' },
    { title: 'a=b', text: '1 = 1', answer: '0.0000001', moodle: '0.0000001' },
    { title: '#1', text: '# 2', answer: '1234567890.5', moodle: '1234567890.5' },
    { title: '{x}', text: '{y} {', answer: '5000000000', moodle: '5000000000' },
    { title: 'a:b', text: ':: c ::', answer: '-2.5', moodle: '-2.5' },
    { title: 'C:\\d\\', text: '\\ \\\\ \\:', answer: '0', moodle: '0' },
    { title: 'все ~=#{}:\\', text: 'все ~=#{}:\\ вместе', answer: '0.00012345',
      moodle: '0.00012345' },
  ];
  const gift = execFileSync(moodleFiles, ['gift'], {
    input: rows.map((row) => [row.title, row.text, row.answer].join('\t') + '\n').join(''),
    encoding: 'utf8',
  });
  const questions = parse(gift);
  assert.strictEqual(questions.length, rows.length);
  rows.forEach((row, index) => {
    const question = questions[index];
    assert.strictEqual(question.type, 'Numerical');
    assert.strictEqual(question.title, row.title);
    assert.strictEqual(question.stem.text, row.text);
    assert.strictEqual(question.choices.number, Number(row.moodle), row.title);
  });
  const answers = giftAnswerTexts(gift);
  assert.deepStrictEqual(answers, rows.map((row) => row.moodle));
});

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-moodle-'));
try {
  execFileSync(moodleFiles, ['runs', folder, kSeed, kCards].map(String));
  for (let action = 1; action <= 7; action += 1) {
    for (let level = 1; level <= 3; level += 1) {
      const name = `${kAbbreviations[action - 1]}_1-${kCards}_${kLevels[level - 1]}`;
      const native = nativeJsonLines(cli, action, level, 1, kCards, kSeed);
      const category = `$course$/Десятичные дроби/${kAbbreviations[action - 1]} `
        + `${kLevels[level - 1]} 1–${kCards} ${native.key}`;
      const cards = [];
      for (const record of native.records) {
        if (!cards[record.card]) cards[record.card] = [];
        cards[record.card][record.position] = record;
      }

      check(`${name}_gift.txt`, () => {
        assert.notStrictEqual(native.key, '', 'the run has a key');
        const gift = fs.readFileSync(path.join(folder, name + '_gift.txt'), 'utf8');
        const items = parse(gift);
        const categories = items.filter((item) => item.type === 'Category');
        const questions = items.filter((item) => item.type === 'Numerical');
        assert.strictEqual(categories.length, kCards);
        assert.strictEqual(questions.length, kCards * 12);
        assert.strictEqual(items.length, kCards * 13);

        const answers = giftAnswerTexts(gift);
        assert.strictEqual(answers.length, kCards * 12);
        let index = 0;
        for (let card = 1; card <= kCards; card += 1) {
          assert.strictEqual(items[(card - 1) * 13].title, `${category}/Вариант ${action}.${card}`);
          for (let position = 1; position <= 12; position += 1, index += 1) {
            const record = cards[card][position];
            const question = questions[index];
            const answer = record.answer.replace(',', '.');
            assert.strictEqual(question.title, `Вариант ${action}.${card}, пример ${position}`);
            assert.strictEqual(question.stem.text, exampleText(record) + ' =');
            assert.match(answers[index], kMoodleNumber);
            assert.strictEqual(answers[index], answer, question.title);
            assert.strictEqual(question.choices.number, Number(answer), question.title);
          }
        }
      });

      check(`${name}_moodle.xml`, () => {
        const file = path.join(folder, name + '_moodle.xml');
        execFileSync('xmllint', ['--noout', file]);
        // Every value in one run of xmllint: the category, the count of cloze questions, and the
        // name and text of each.
        const expressions = ['string(/quiz/question[1]/category/text)',
          "count(/quiz/question[@type='cloze'])"];
        for (let card = 1; card <= kCards; card += 1) {
          expressions.push(`string(/quiz/question[${card + 1}]/name/text)`,
            `string(/quiz/question[${card + 1}]/questiontext/text)`);
        }
        const values = xpath(file, `concat(${expressions.join(`, '${kSeparator}', `)})`)
          .split(kSeparator);
        assert.strictEqual(values.length, expressions.length);
        assert.strictEqual(values[0], category);
        assert.strictEqual(values[1], String(kCards));
        let answers = 0;
        for (let card = 1; card <= kCards; card += 1) {
          assert.strictEqual(values[2 * card], `Вариант ${action}.${card}`);
          const lines = values[2 * card + 1].split('\n');
          assert.strictEqual(lines.pop(), '');
          assert.strictEqual(lines.length, 12);
          lines.forEach((line, index) => {
            const record = cards[card][index + 1];
            const blank = /\{1:NUMERICAL:=([^:}]*):0\}/.exec(line);
            assert.ok(blank, 'a blank in ' + line);
            assert.match(blank[1], kMoodleNumber);
            assert.strictEqual(line, `<p>${index + 1}) ${exampleText(record)} = `
              + `{1:NUMERICAL:=${record.answer.replace(',', '.')}:0}</p>`);
            answers += 1;
          });
        }
        assert.strictEqual(answers, kCards * 12);
      });
    }
  }
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}

exitIfFailed();
