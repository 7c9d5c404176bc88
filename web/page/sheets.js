// The sheets for the browser's print, drawn from the engine's plan: every text, line and QR
// code of every page at the place the engine gives, in points, on pages of the paper's size.
// The window and the command line paint the same plan, so the same key and choices give the
// same pages everywhere.
/* global qrcode */
(function (root) {
  'use strict';

  const kSvg = 'http://www.w3.org/2000/svg';

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function svgElement(tag, attributes) {
    const node = document.createElementNS(kSvg, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    return node;
  }

  // A QR code of `text` filling the square at x, y: one path of its dark modules.
  function qrPath(x, y, side, text) {
    const code = qrcode(0, 'M');
    code.addData(text, 'Byte');
    code.make();
    const count = code.getModuleCount();
    const module = side / count;
    let path = '';
    for (let row = 0; row < count; row += 1) {
      for (let column = 0; column < count; column += 1) {
        if (!code.isDark(row, column)) continue;
        path += 'M' + (x + column * module).toFixed(3) + ' ' + (y + row * module).toFixed(3)
          + 'h' + module.toFixed(3) + 'v' + module.toFixed(3) + 'h-' + module.toFixed(3) + 'z';
      }
    }
    return svgElement('path', { d: path, fill: '#000' });
  }

  function drawPage(page, lineHeight) {
    const node = element('div', page.w > page.h ? 'page landscape' : 'page');
    node.style.width = page.w + 'pt';
    node.style.height = page.h + 'pt';
    const drawing = svgElement('svg', { width: page.w + 'pt', height: page.h + 'pt',
      viewBox: '0 0 ' + page.w + ' ' + page.h });
    for (const [x1, y1, x2, y2, width, dashed] of page.l) {
      const attributes = { x1, y1, x2, y2, 'stroke-width': width,
        stroke: dashed ? '#5a5a5a' : '#000' };
      // A cut line: dashes of 4 pt and gaps of 3 pt.
      if (dashed) attributes['stroke-dasharray'] = '4 3';
      drawing.appendChild(svgElement('line', attributes));
    }
    for (const [x, y, side, text] of page.c) drawing.appendChild(qrPath(x, y, side, text));
    node.appendChild(drawing);
    for (const [x, top, size, bold, right, text] of page.t) {
      const line = element('div', bold ? 'text bold' : 'text', text);
      line.style.top = top + 'pt';
      line.style.fontSize = size + 'pt';
      line.style.lineHeight = String(lineHeight);
      if (right) {
        line.style.right = (page.w - x) + 'pt';
      } else {
        line.style.left = x + 'pt';
      }
      node.appendChild(line);
    }
    return node;
  }

  // Draws every page of a sheet into `container`; returns the number of pages.
  function buildSheet(container, sheet) {
    container.textContent = '';
    container.className = 'sheet';
    for (const page of sheet.pages) container.appendChild(drawPage(page, sheet.lineHeight));
    return sheet.pages.length;
  }

  const api = { buildSheet };
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.Sheets = api;
  }
})(this);
