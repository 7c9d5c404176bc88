// The words of a PDF with their boxes, as `pdftotext -bbox` reads them back.
'use strict';

const { execFileSync } = require('child_process');

function unescape(text) {
  return text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
    .replace(/&#39;/g, "'").replace(/&amp;/g, '&');
}

// [{ width, height, words: [{ x0, y0, x1, y1, text }] }] for every page, in points.
function pdfPages(file) {
  const html = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8',
    maxBuffer: 1 << 28 });
  const pages = [];
  const pattern = /<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g;
  for (const match of html.matchAll(pattern)) {
    if (match[1]) {
      pages.push({ width: Number(match[1]), height: Number(match[2]), words: [] });
    } else {
      pages[pages.length - 1].words.push({ x0: Number(match[3]), y0: Number(match[4]),
        x1: Number(match[5]), y1: Number(match[6]), text: unescape(match[7]) });
    }
  }
  return pages;
}

// Words grouped into lines by their top edge, each line's words joined by one space, top down.
function textLines(words) {
  const sorted = words.slice().sort((a, b) => a.y0 - b.y0 || a.x0 - b.x0);
  const lines = [];
  for (const word of sorted) {
    const line = lines[lines.length - 1];
    if (line && Math.abs(line.y0 - word.y0) < 2) {
      line.words.push(word);
    } else {
      lines.push({ y0: word.y0, words: [word] });
    }
  }
  return lines.map((line) => line.words.sort((a, b) => a.x0 - b.x0).map((w) => w.text).join(' '));
}

// The texts of the QR codes zbarimg reads on one page of a PDF rendered at 150 dpi.
function pdfQrCodes(file, page) {
  const image = execFileSync('pdftoppm', ['-gray', '-r', '150', '-f', String(page), '-l',
    String(page), file], { maxBuffer: 1 << 28 });
  const found = execFileSync('zbarimg', ['-q', '--raw', '-Sdisable', '-Sqrcode.enable', '-'],
    { input: image, encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'] });
  return found.split('\n').filter((line) => line);
}

module.exports = { pdfPages, pdfQrCodes, textLines };
