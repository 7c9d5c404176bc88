// The page: the choices of the window, the cards and answers side by side, the series key,
// print and save. Everything runs here; nothing is sent anywhere.
(function () {
  'use strict';

  // The browser lays out this many cards for print in reasonable time; longer runs are saved.
  const kPrintLimit = 500;

  const $ = (id) => document.getElementById(id);
  const form = $('choices');
  const firstField = $('first');
  const lastField = $('last');
  const makeButton = $('make');
  const saveButton = $('save');
  const printButton = $('print');
  const printAnswersButton = $('print-answers');
  const sheets = $('sheets');

  let engine = null;
  let shown = null;  // the run the panes show
  let busy = false;  // a run is under way

  // The engine in its worker, its methods as promises.
  function connectEngine() {
    const worker = new Worker('engine-worker.js');
    const waiting = new Map();
    let next = 0;
    worker.onmessage = (event) => {
      const { id, value, error } = event.data;
      const call = waiting.get(id);
      waiting.delete(id);
      if (error === undefined) {
        call.resolve(value);
      } else {
        call.reject(new Error(error));
      }
    };
    worker.onerror = (event) => {
      for (const call of waiting.values()) call.reject(new Error(event.message));
      waiting.clear();
    };
    const call = (method) => (...args) => new Promise((resolve, reject) => {
      next += 1;
      waiting.set(next, { resolve, reject });
      worker.postMessage({ id: next, method, args });
    });
    const runJson = call('runJson');
    const runKeyJson = call('runKeyJson');
    return {
      run: (...args) => runJson(...args).then(JSON.parse),
      runKey: (...args) => runKeyJson(...args).then(JSON.parse),
      description: call('description'),
      rtf: call('rtf'),
      rtfName: call('rtfName'),
    };
  }

  // While the engine works, nothing else can be started.
  function setBusy(running) {
    busy = running;
    makeButton.disabled = busy || checkedValue('action') === 0;
    $('restore').disabled = busy;
    if (busy) enableSaveAndPrint(false);
  }

  function showFailure(error) {
    setStatus('Программа в браузере остановилась: обновите страницу. (' + error.message + ')');
  }

  function setStatus(text) {
    $('status').textContent = text;
  }

  function checkedValue(name) {
    const checked = form.querySelector('input[name="' + name + '"]:checked');
    return checked ? Number(checked.value) : 0;
  }

  function check(name, value) {
    const input = form.querySelector('input[name="' + name + '"][value="' + value + '"]');
    if (input) input.checked = true;
  }

  // A card number from a field, or NaN when it holds none in 1..9999.
  function cardNumber(field) {
    const text = field.value.trim();
    if (!/^\d+$/.test(text)) return NaN;
    const value = Number(text);
    return value >= 1 && value <= 9999 ? value : NaN;
  }

  function refreshCount() {
    const first = cardNumber(firstField);
    const last = cardNumber(lastField);
    if (Number.isNaN(first) || Number.isNaN(last)) return;
    $('count').textContent = 'Всего карточек: ' + Math.max(last - first + 1, 0);
  }

  const kEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };
  const escapeHtml = (text) => text.replace(/[&<>]/g, (c) => kEscapes[c]);
  const kOpenTags = { r: '', b: '<b>', i: '<b><i>' };
  const kCloseTags = { r: '', b: '</b>', i: '</i></b>' };

  // The blocks a pane adds at a time: a long run shows its first cards at once and the rest
  // as the pane is scrolled towards them (laying out 9999 cards at once took the browser
  // longer than making them).
  const kBlocksAtOnce = 200;

  // The HTML of a document's blocks: the lines up to each empty one (a card, an answers block),
  // a line per paragraph, empty lines kept.
  function blocksHtml(lines) {
    const blocks = [];
    let html = [];
    lines.forEach((line, index) => {
      if (line.length === 0) {
        html.push('<div class="line"><br></div>');
      } else {
        html.push('<div class="line">');
        for (const [style, text] of line) {
          html.push(kOpenTags[style], escapeHtml(text), kCloseTags[style]);
        }
        html.push('</div>');
      }
      if (line.length === 0 || index + 1 === lines.length) {
        blocks.push('<div class="block">' + html.join('') + '</div>');
        html = [];
      }
    });
    return blocks;
  }

  function showLines(pane, lines, centered) {
    if (pane.moreObserver) pane.moreObserver.disconnect();
    pane.moreObserver = null;
    pane.classList.toggle('centered', centered);
    const blocks = blocksHtml(lines);
    pane.innerHTML = blocks.slice(0, kBlocksAtOnce).join('');
    if (blocks.length <= kBlocksAtOnce) return;
    let shownBlocks = kBlocksAtOnce;
    const more = document.createElement('div');
    more.className = 'more';
    more.textContent = 'Дальше…';
    pane.appendChild(more);
    pane.moreObserver = new IntersectionObserver((entries) => {
      if (!entries.some((entry) => entry.isIntersecting)) return;
      const end = Math.min(shownBlocks + kBlocksAtOnce, blocks.length);
      more.insertAdjacentHTML('beforebegin', blocks.slice(shownBlocks, end).join(''));
      shownBlocks = end;
      if (shownBlocks === blocks.length) {
        pane.moreObserver.disconnect();
        more.remove();
      }
    }, { root: pane, rootMargin: '600px' });
    pane.moreObserver.observe(more);
  }

  function showDescription(title, lines) {
    $('cards-title').textContent = title;
    showLines($('cards'), lines.map((text) => (text ? [['r', text]] : [])), true);
    showLines($('answers'), [], false);
  }

  function enableSaveAndPrint(enabled) {
    saveButton.disabled = !enabled;
    printButton.disabled = !enabled;
    printAnswersButton.disabled = !enabled;
  }

  function showRun(result) {
    shown = result;
    $('cards-title').textContent = 'Карточки';
    showLines($('cards'), result.cards, false);
    showLines($('answers'), result.answers, false);
    $('run-key').textContent = result.key || '—';
    enableSaveAndPrint(true);
    setStatus('Готово. Ключ серии: ' + (result.key || '—') + '.');
  }

  function makeCards(event) {
    event.preventDefault();
    const action = checkedValue('action');
    if (!engine || busy || action === 0) return;
    const first = cardNumber(firstField);
    const last = cardNumber(lastField);
    if (Number.isNaN(first) || Number.isNaN(last)) {
      setStatus('Номера карточек — целые числа от 1 до 9999.');
      return;
    }
    if (last < first) {
      setStatus('Начальный № больше конечного: карточки не сформированы.');
      return;
    }
    setStatus('Формирование карточек…');
    setBusy(true);
    engine.run(action, checkedValue('level'), first, last).then((result) => {
      setBusy(false);
      if (result.ok) {
        showRun(result);
      } else {
        shown = null;  // the documents hold what was written before the failure
        setStatus(result.error);
      }
    }, showFailure);
  }

  function restoreFromKey(event) {
    event.preventDefault();
    if (!engine || busy) return;
    const keyError = $('key-error');
    keyError.textContent = '';
    const firstText = $('key-first').value.trim();
    const lastText = $('key-last').value.trim();
    let first = 0;
    let last = 0;
    if (firstText || lastText) {
      first = cardNumber($('key-first'));
      last = cardNumber($('key-last'));
      if (!firstText) first = last;
      if (!lastText) last = first;
      if (Number.isNaN(first) || Number.isNaN(last)) {
        keyError.textContent = 'Номера карточек — целые числа от 1 до 9999.';
        return;
      }
    }
    // A key that cannot be read changes nothing: the status and the commands come back.
    const status = $('status').textContent;
    const couldSave = !saveButton.disabled;
    setStatus('Формирование карточек…');
    setBusy(true);
    engine.runKey($('key').value, first, last).then((result) => {
      setBusy(false);
      if (!result.ok) {
        enableSaveAndPrint(couldSave);
        setStatus(status);
        keyError.textContent = result.error;
        $('key').focus();
        return;
      }
      check('action', result.action);
      check('level', result.level);
      firstField.value = result.first;
      lastField.value = result.last;
      refreshCount();
      makeButton.disabled = false;
      showRun(result);
    }, showFailure);
  }

  function download(name, text) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/rtf' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // Both RTF files of the run shown, named as the window names them.
  async function save() {
    if (!shown) return;
    const [names, texts] = await Promise.all([
      Promise.all([engine.rtfName(false), engine.rtfName(true)]),
      Promise.all([engine.rtf(false), engine.rtf(true)]),
    ]);
    download(names[0], texts[0]);
    download(names[1], texts[1]);
    setStatus('Сохранены файлы ' + names[0] + ' и ' + names[1] + '.');
  }

  function sheetOptions() {
    return {
      perPage: Number($('per-page').value),
      fontPt: Number($('font-size').value),
      nameLine: $('name-line').checked,
    };
  }

  // Says whether the chosen count of cards fits a page at the chosen size.
  function refreshFit() {
    const options = sheetOptions();
    const fixButton = $('fit-fix');
    if (Sheets.fits(options.perPage, options.fontPt, options.nameLine)) {
      $('fit').textContent = '';
      fixButton.hidden = true;
      return true;
    }
    const largest = Sheets.largestFit(options.fontPt, options.nameLine);
    $('fit').textContent = 'При шрифте ' + options.fontPt + ' пт на странице помещается не больше '
      + largest + ' карточ' + (largest === 1 ? 'ки' : 'ек') + '.';
    fixButton.textContent = 'Печатать по ' + largest + ' на странице';
    fixButton.dataset.count = largest;
    fixButton.hidden = false;
    return false;
  }

  function printable() {
    return shown && shown.last - shown.first + 1 <= kPrintLimit;
  }

  function printSheet(answers) {
    if (!shown) return;
    const count = (shown.last - shown.first) + 1;
    if (!printable()) {
      setStatus('Печать из браузера — не больше ' + kPrintLimit + ' карточек за раз (сейчас '
        + count + '). Сохраните файлы RTF кнопкой «Сохранить» и напечатайте их, '
        + 'или напечатайте серию частями по ключу.');
      saveButton.focus();
      return;
    }
    if (!answers && !refreshFit()) {
      setStatus('Карточки не помещаются на странице: выберите меньше карточек или шрифт мельче.');
      return;
    }
    if (answers) {
      Sheets.buildAnswersSheet(sheets, shown);
    } else {
      Sheets.buildCardsSheet(sheets, shown, sheetOptions());
    }
    document.body.classList.add('printing');
    window.print();
  }

  // The browser's own print command prints the cards sheet too, when there is one to print.
  window.addEventListener('beforeprint', () => {
    if (document.body.classList.contains('printing') || !printable()) return;
    const options = sheetOptions();
    if (!Sheets.fits(options.perPage, options.fontPt, options.nameLine)) return;
    Sheets.buildCardsSheet(sheets, shown, options);
    document.body.classList.add('printing');
  });

  window.addEventListener('afterprint', () => {
    document.body.classList.remove('printing');
    sheets.textContent = '';
  });

  function wire() {
    form.addEventListener('submit', makeCards);
    $('key-form').addEventListener('submit', restoreFromKey);
    firstField.addEventListener('input', refreshCount);
    lastField.addEventListener('input', refreshCount);
    for (const input of form.querySelectorAll('input[name="action"]')) {
      input.addEventListener('change', async () => {
        const lines = await engine.description(Number(input.value));
        showDescription('Виды примеров', lines);
        makeButton.disabled = busy;
        enableSaveAndPrint(false);
        shown = null;
        setStatus('Нажмите кнопку Сформировать.');
      });
    }
    for (const input of form.querySelectorAll('input[name="level"]')) {
      input.addEventListener('change', () => enableSaveAndPrint(false));
    }
    saveButton.addEventListener('click', save);
    printButton.addEventListener('click', () => printSheet(false));
    printAnswersButton.addEventListener('click', () => printSheet(true));
    for (const id of ['per-page', 'font-size', 'name-line']) {
      $(id).addEventListener('change', refreshFit);
    }
    $('fit-fix').addEventListener('click', (event) => {
      $('per-page').value = event.currentTarget.dataset.count;
      refreshFit();
      $('per-page').focus();
    });
  }

  async function start() {
    engine = connectEngine();
    showDescription('Описание', await engine.description(0));
    wire();
    const action = checkedValue('action');
    if (action) {
      showDescription('Виды примеров', await engine.description(action));
      makeButton.disabled = false;
      setStatus('Нажмите кнопку Сформировать.');
    } else {
      setStatus('Выберите действие.');
    }
    refreshCount();
    refreshFit();
    document.body.dataset.ready = 'true';
  }

  start().catch(showFailure);
})();
