// The class-set sheets for the browser's print: cards in a fixed grid of cells on A4, cut
// lines between them, every card whole in its cell; the answers in compact blocks.
(function (root) {
  'use strict';

  // A4 portrait less the 10 mm margins of the page.
  const kPageWidthMm = 190;
  const kPageHeightMm = 277;
  const kMmPerPoint = 25.4 / 72;
  const kLineHeight = 1.12;  // as the sheet's CSS sets it
  const kCellPaddingMm = 3;

  // Columns and rows of the grid for each count of cards per page.
  const kGrids = { 1: [1, 1], 2: [1, 2], 4: [2, 2], 6: [2, 3], 8: [2, 4] };
  const kCounts = [1, 2, 4, 6, 8];

  const kNameLine = 'Фамилия, имя ____________ Класс ____ Дата ______';
  // The name line is about this many times its type size wide; in a narrow cell its type is
  // made smaller so that it keeps to one line.
  const kNameLineEms = 25;

  // The height a card needs: its header, the name line and twelve examples (the key sits in
  // the corner beside the header).
  function cardHeightMm(fontPt, nameLine) {
    const lines = 1 + (nameLine ? 1 : 0) + 12;
    return lines * fontPt * kLineHeight * kMmPerPoint + 2 * kCellPaddingMm;
  }

  function fits(perPage, fontPt, nameLine) {
    const rows = kGrids[perPage][1];
    return cardHeightMm(fontPt, nameLine) <= kPageHeightMm / rows;
  }

  // The largest count of cards per page that fits at this size.
  function largestFit(fontPt, nameLine) {
    let best = 1;
    for (const count of kCounts) {
      if (fits(count, fontPt, nameLine)) best = count;
    }
    return best;
  }

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The lines of a run split into cards: header, examples; the empty line ends a card.
  function splitBlocks(lines) {
    const blocks = [];
    let block = [];
    for (const line of lines) {
      if (line.length === 0) {
        if (block.length) blocks.push(block);
        block = [];
      } else {
        block.push(line);
      }
    }
    if (block.length) blocks.push(block);
    return blocks;
  }

  // A printed example: the pane's text with a typographic minus, every run in regular weight.
  function exampleText(line) {
    return line.map((run) => run[1]).join('').replace(/-/g, '\u2212');
  }

  function textOf(line) {
    return line.map((run) => run[1]).join('');
  }

  // The cards sheet: pages of perPage cells; returns the number of pages.
  function buildCardsSheet(container, result, options) {
    const [columns, rows] = kGrids[options.perPage];
    container.textContent = '';
    container.className = 'sheet-cards';
    container.style.setProperty('--card-font', options.fontPt + 'pt');
    container.style.setProperty('--columns', columns);
    container.style.setProperty('--rows', rows);
    const cellWidthPt = (kPageWidthMm / columns - 2 * kCellPaddingMm) / kMmPerPoint;
    const namePt = Math.min(0.9 * options.fontPt, cellWidthPt / kNameLineEms);
    container.style.setProperty('--name-font', namePt.toFixed(2) + 'pt');
    const cards = splitBlocks(result.cards);
    let page = null;
    cards.forEach((card, index) => {
      if (index % options.perPage === 0) {
        page = element('div', 'page');
        container.appendChild(page);
      }
      const cell = element('div', 'cell');
      const column = (index % options.perPage) % columns;
      const row = Math.floor((index % options.perPage) / columns);
      if (column < columns - 1) cell.classList.add('cut-right');
      if (row < rows - 1) cell.classList.add('cut-below');
      const body = element('div', 'card');
      body.appendChild(element('p', 'card-key', result.key || ''));
      body.appendChild(element('p', 'card-header', textOf(card[0])));
      if (options.nameLine) body.appendChild(element('p', 'name-line', kNameLine));
      for (const line of card.slice(1)) body.appendChild(element('p', 'example', exampleText(line)));
      cell.appendChild(body);
      page.appendChild(cell);
    });
    return container.children.length;
  }

  // The answers sheet: a block per card, headed "Вариант 7.17.", its answers numbered.
  function buildAnswersSheet(container, result) {
    container.textContent = '';
    container.className = 'sheet-answers';
    // The key at the foot of every page, in the page's margin.
    const keyText = result.key ? 'Ключ серии: ' + result.key : '';
    container.appendChild(element('style', '',
      '@page { @bottom-right { content: "' + keyText + '"; font-size: 8pt; '
      + 'font-family: "DejaVu Sans Mono", monospace; } }'));
    const flow = element('div', 'answers-flow');
    for (const block of splitBlocks(result.answers)) {
      const box = element('div', 'answers-block');
      box.appendChild(element('p', 'answers-header', 'Вариант ' + textOf(block[0])));
      const list = element('p', 'answers-list');
      list.textContent = block.slice(1).map(textOf).join(' ').replace(/-/g, '\u2212');
      box.appendChild(list);
      flow.appendChild(box);
    }
    container.appendChild(flow);
  }

  const api = { kCounts, kNameLine, fits, largestFit, splitBlocks, buildCardsSheet,
    buildAnswersSheet, cardHeightMm };
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.Sheets = api;
  }
})(this);
