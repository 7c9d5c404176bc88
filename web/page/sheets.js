// The class-set sheets for the browser's print: cards in a fixed grid of cells on A4, cut
// lines between them, every card whole in its cell; the answers in compact blocks. Built from
// the engine's sheet data (the cards as data, their lines as printed); whether a count of
// cards fits its type size is the engine's word, asked before a sheet is built.
(function (root) {
  'use strict';

  // A4 portrait less the 10 mm margins of the page, and a cell's padding at its sides.
  const kPageWidthMm = 190;
  const kMmPerPoint = 25.4 / 72;
  const kCellSidePaddingMm = 3;

  // Columns and rows of the grid for each count of cards per page; the cards fill it row by
  // row, in reading order.
  const kGrids = { 1: [1, 1], 2: [1, 2], 4: [2, 2], 6: [2, 3], 8: [2, 4] };

  // The name line is about this many times its type size wide; in a narrow cell its type is
  // made smaller so that it keeps to one line.
  const kNameLineEms = 25;

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The cards sheet: pages of perPage cells; returns the number of pages.
  function buildCardsSheet(container, sheet, options) {
    const [columns, rows] = kGrids[options.perPage];
    container.textContent = '';
    container.className = 'sheet-cards';
    container.style.setProperty('--card-font', options.fontPt + 'pt');
    container.style.setProperty('--columns', columns);
    container.style.setProperty('--rows', rows);
    const cellWidthPt = (kPageWidthMm / columns - 2 * kCellSidePaddingMm) / kMmPerPoint;
    const namePt = Math.min(0.9 * options.fontPt, cellWidthPt / kNameLineEms);
    container.style.setProperty('--name-font', namePt.toFixed(2) + 'pt');
    let page = null;
    sheet.cards.forEach((card, index) => {
      const place = index % options.perPage;
      if (place === 0) {
        page = element('div', 'page');
        container.appendChild(page);
      }
      const cell = element('div', 'cell');
      const column = place % columns;
      const row = Math.floor(place / columns);
      if (column < columns - 1) cell.classList.add('cut-right');
      if (row < rows - 1) cell.classList.add('cut-below');
      const body = element('div', 'card');
      body.appendChild(element('p', 'card-key', sheet.key));
      body.appendChild(element('p', 'card-header', card.header));
      if (options.nameLine) body.appendChild(element('p', 'name-line', sheet.nameLine));
      for (const example of card.examples) body.appendChild(element('p', 'example', example.line));
      cell.appendChild(body);
      page.appendChild(cell);
    });
    return container.children.length;
  }

  // A text as a CSS string.
  function cssString(text) {
    return '"' + text.replace(/[\\"]/g, '\\$&').replace(/\n/g, ' ') + '"';
  }

  // The answers sheet: a block per card under its header, its answers numbered as on the card.
  function buildAnswersSheet(container, sheet) {
    container.textContent = '';
    container.className = 'sheet-answers';
    // The key at the foot of every page, in the page's margin.
    container.appendChild(element('style', '',
      '@page { @bottom-right { content: ' + cssString(sheet.keyLine) + '; font-size: 8pt; '
      + 'font-family: "DejaVu Sans Mono", monospace; } }'));
    const flow = element('div', 'answers-flow');
    for (const card of sheet.cards) {
      const box = element('div', 'answers-block');
      box.appendChild(element('p', 'answers-header', card.header));
      const list = element('p', 'answers-list');
      card.examples.forEach((example, index) => {
        if (index > 0) list.appendChild(document.createTextNode(' '));
        list.appendChild(element('span', 'answer', example.answerItem));
      });
      box.appendChild(list);
      flow.appendChild(box);
    }
    container.appendChild(flow);
  }

  const api = { buildCardsSheet, buildAnswersSheet };
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.Sheets = api;
  }
})(this);
