// The native command line's output for a run, to hold the web page's against.
'use strict';

const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// The text the command line prints for cards first..last of a set and level with a seed.
function nativeText(cli, action, level, first, last, seed) {
  return execFileSync(cli, ['--set', action, '--level', level, '--from', first, '--to', last,
    '--seed', seed].map(String), { encoding: 'utf8', maxBuffer: 1 << 28 });
}

// The two RTF files the command line writes for that run: { name: bytes }.
function nativeRtf(cli, action, level, first, last, seed) {
  return nativeSavedFiles(cli, ['--set', action, '--level', level, '--from', first, '--to', last,
    '--seed', seed, '--format', 'rtf']);
}

// The two PDF sheets the command line writes for cards of a key with sheet choices, in a
// fresh folder: { folder, cards, answers } (paths).
function nativeSheets(cli, key, choices) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-native-pdf-'));
  const args = ['--key', key, '--format', 'pdf', '--out', folder];
  if (choices.perPage) args.push('--per-page', String(choices.perPage));
  if (choices.fontSize) args.push('--font-size', String(choices.fontSize));
  if (choices.nameLine === false) args.push('--no-name-line');
  if (choices.keyOnCards === false) args.push('--no-key');
  if (choices.answerBlanks) args.push('--answer-blanks');
  if (choices.title) args.push('--title', choices.title);
  if (choices.answers) args.push('--answers', choices.answers);
  if (choices.checkUrl) args.push('--check-url', choices.checkUrl);
  const result = spawnSync(cli, args, { encoding: 'utf8' });
  if (result.status !== 0) throw new Error('the command line failed: ' + result.stderr);
  const [cards, answers] = result.stdout.split('\n').filter((line) => line);
  return { folder, cards, answers };
}

// The JSON Lines records of every example the command line prints for that run, and the
// series key it reports ('' when the run has none).
function nativeJsonLines(cli, action, level, first, last, seed) {
  const result = spawnSync(cli, ['--set', action, '--level', level, '--from', first, '--to', last,
    '--seed', seed, '--format', 'jsonl'].map(String), { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (result.status !== 0) throw new Error('the command line failed: ' + result.stderr);
  const key = /^ключ серии: ([0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4})$/m.exec(result.stderr);
  const records = result.stdout.split('\n').filter((line) => line).map((line) => JSON.parse(line));
  return { records, key: key ? key[1] : '' };
}

// The lines of card `number` and of its answers block in a command-line text: from its header
// through the empty line after it.
function cardBlocks(text, action, number) {
  const lines = text.split('\n');
  const block = (header) => {
    const start = lines.indexOf(header);
    if (start < 0) throw new Error('no line "' + header + '" in the native text');
    return lines.slice(start, lines.indexOf('', start) + 1);
  };
  return {
    card: block('Вариант ' + action + '.' + number + '.'),
    answers: block(action + '.' + number + '.'),
  };
}

// The command line's JSON Lines for that run: one object per example.
function nativeExamples(cli, action, level, first, last, seed) {
  return nativeJsonLines(cli, action, level, first, last, seed).records;
}

// The text the command line prints for cards first..last of a key's series.
function nativeKeyText(cli, key, first, last) {
  return execFileSync(cli, ['--key', key, '--from', String(first), '--to', String(last)],
    { encoding: 'utf8', maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'pipe'] });
}

// The files the command line saves with `args` and "--out" a folder of its own: { name: bytes }.
function nativeSavedFiles(cli, args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-native-files-'));
  try {
    execFileSync(cli, args.map(String).concat(['--out', folder]), { stdio: 'pipe' });
    const files = {};
    for (const name of fs.readdirSync(folder)) {
      files[name] = fs.readFileSync(path.join(folder, name));
    }
    return files;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The card `number` of the key's series as the command line prints it: the header, the twelve
// example lines with the true minus the page shows (the command line writes "-"), and the
// twelve answers as printed.
function nativeCard(cli, key, number) {
  const text = nativeKeyText(cli, key, number, number);
  const action = Number(/^Вариант (\d)\./.exec(text)[1]);
  const { card, answers } = cardBlocks(text, action, number);
  const printed = [...answers[1].matchAll(/(\d+)\)\s(\S+?)[;.](?=\s|$)/g)];
  assert.deepStrictEqual(printed.map((match) => Number(match[1])),
    Array.from({ length: 12 }, (_, i) => i + 1), answers[1]);
  return {
    header: card[0],
    lines: card.slice(1, 13).map((line) => line.replace(/-/g, '\u2212')),
    answers: printed.map((match) => match[2]),
  };
}

module.exports = {
  nativeText, nativeExamples, nativeRtf, nativeSheets, nativeJsonLines, cardBlocks,
  nativeKeyText, nativeSavedFiles, nativeCard,
};
