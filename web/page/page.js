// The page: the choices of the window, the cards and answers side by side, the series key,
// print and save. The engine, in a worker, keeps the session and decides every rule; every text
// shown comes from its catalogue. Nothing is sent anywhere.
(function () {
  'use strict';

  // The browser lays out this many cards for print in reasonable time; longer runs are saved.
  const kPrintLimit = 500;
  // Where the browser remembers the choices between visits.
  const kStorageKey = 'decimal-cards.web.choices';
  // The blocks a pane adds at a time: a long run shows its first cards at once and the rest
  // as the pane is scrolled towards them (laying out 9999 cards at once took the browser
  // longer than making them).
  const kBlocksAtOnce = 200;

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
  let texts = {};  // the catalogue, key to text
  let state = null;  // the session as the engine last told it
  let shown = null;  // the run the panes show: its status line
  let sheet = null;  // the sheet data of the run shown, or why the browser does not print it
  let busy = false;  // a run is under way
  let restarting = false;

  // The engine in its worker, its methods as promises; a call the engine fails rejects.
  function connectEngine() {
    const client = EngineClient.connectEngine();
    const call = client.call;
    const json = (method) => {
      const send = call(method + 'Json');
      return (...args) => send(...args).then(JSON.parse);
    };
    const methods = { terminate: client.terminate };
    for (const name of ['bounds', 'texts', 'description', 'chooseAction', 'chooseLevel',
      'chooseRange', 'leaveSeries', 'make', 'takeKey', 'sheet']) {
      methods[name] = json(name);
    }
    for (const name of ['rtf', 'rtfName', 'savedText', 'stoppedText']) methods[name] = call(name);
    for (const name of ['moodle', 'moodleName', 'moodleStatus']) methods[name] = call(name);
    return methods;
  }

  // A command of the page; when the engine fails under it, a fresh engine takes its place.
  function command(body) {
    return (...args) => {
      body(...args).catch(restart);
    };
  }

  // A new version of the page that took over since this one was loaded would start its own
  // engine under this page's script: the page loads again instead, and the choices it keeps
  // in the browser come back with it.
  async function restart(error) {
    if (restarting) return;
    restarting = true;
    engine.terminate();
    if (window.PageVersion && window.PageVersion.replacedSinceLoad()) {
      location.reload();
      return;
    }
    engine = connectEngine();
    busy = false;
    try {
      await sendChoices();
      setStatus(await engine.stoppedText(error.message));
    } catch (again) {
      setStatus(again.message);
    } finally {
      restarting = false;
      refreshCommands();
    }
  }

  function setStatus(text) {
    $('status').textContent = text;
  }

  function refreshCommands() {
    makeButton.disabled = busy || checkedValue('action') === 0;
    $('restore').disabled = busy;
    const canPrint = !busy && state !== null && state.canSave && shown !== null;
    saveButton.disabled = !canPrint;
    printButton.disabled = !canPrint;
    printAnswersButton.disabled = !canPrint;
  }

  // While the engine works, nothing else can be started.
  function setBusy(running) {
    busy = running;
    refreshCommands();
  }

  function showState(newState) {
    state = newState;
    $('count').textContent = state.count;
    $('key-in-force').textContent = state.keyInForceText;
    $('key-in-force').hidden = !state.keyInForce;
    $('leave-series').hidden = !state.keyInForce;
    refreshCommands();
  }

  function radios(name) {
    return Array.from(form.querySelectorAll('input[name="' + name + '"]'));
  }

  function checkedValue(name) {
    const checked = radios(name).find((input) => input.checked);
    return checked ? Number(checked.value) : 0;
  }

  function check(name, value) {
    const input = radios(name).find((radio) => radio.value === String(value));
    if (input) input.checked = true;
  }

  // A number field's value as the engine takes it: NaN when the field holds none.
  function fieldNumber(field) {
    return field.value === '' ? NaN : Number(field.value);
  }

  // A field that may stay empty: nothing given, or what it holds.
  function optionalNumber(field) {
    return field.value === '' && !field.validity.badInput ? undefined : fieldNumber(field);
  }

  // The address a card's QR code opens: this page, without what follows "#".
  function checkAddress() {
    return $('check-code').checked ? window.location.href.split('#')[0] : '';
  }

  // The sheet's choices as the engine takes them.
  function sheetOptions() {
    return {
      perPage: Number($('per-page').value),
      fontSize: Number($('font-size').value),
      nameLine: $('name-line').checked,
      keyOnCards: $('key-on-cards').checked,
      answerBlanks: $('answer-blanks').checked,
      title: $('title').value.trim(),
      checkAddress: checkAddress(),
    };
  }

  // The choices and the sheet settings, remembered by the browser for the next visit.
  function rememberChoices() {
    const options = sheetOptions();
    const choices = { action: checkedValue('action'), level: checkedValue('level'),
      first: firstField.value, last: lastField.value, perPage: options.perPage,
      fontPt: options.fontSize, nameLine: options.nameLine, keyOnCards: options.keyOnCards,
      answerBlanks: options.answerBlanks, title: $('title').value,
      checkCode: $('check-code').checked, answersForm: $('answers-form').value };
    try {
      localStorage.setItem(kStorageKey, JSON.stringify(choices));
    } catch (error) {
      // Storage switched off or full: the page forgets, as it did without it.
    }
  }

  // Takes back what was remembered; anything the page does not offer is left as it is.
  function recallChoices() {
    let choices = null;
    try {
      choices = JSON.parse(localStorage.getItem(kStorageKey));
    } catch (error) {
      return;
    }
    if (!choices || typeof choices !== 'object') return;
    check('action', choices.action);
    check('level', choices.level);
    for (const [field, value] of [[firstField, choices.first], [lastField, choices.last]]) {
      if (typeof value === 'string' && /^\d{1,9}$/.test(value)) field.value = value;
    }
    for (const [select, value] of [[$('per-page'), choices.perPage],
      [$('font-size'), choices.fontPt], [$('answers-form'), choices.answersForm]]) {
      if (Array.from(select.options).some((option) => option.value === String(value))) {
        select.value = String(value);
      }
    }
    for (const [box, value] of [[$('name-line'), choices.nameLine],
      [$('key-on-cards'), choices.keyOnCards], [$('answer-blanks'), choices.answerBlanks],
      [$('check-code'), choices.checkCode]]) {
      if (typeof value === 'boolean') box.checked = value;
    }
    if (typeof choices.title === 'string' && choices.title.length <= $('title').maxLength) {
      $('title').value = choices.title;
    }
  }

  const kEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };
  const escapeHtml = (text) => text.replace(/[&<>]/g, (c) => kEscapes[c]);
  const kOpenTags = { b: '<b>', i: '<b><i>' };
  const kCloseTags = { b: '</b>', i: '</i></b>' };

  // The HTML of a document's blocks: the lines up to each empty one (a card, an answers block),
  // a line per paragraph, empty lines kept. A run is its text (regular) or [style, text].
  function blocksHtml(lines) {
    const blocks = [];
    let html = [];
    lines.forEach((line, index) => {
      if (line.length === 0) {
        html.push('<div class="line"><br></div>');
      } else {
        html.push('<div class="line">');
        for (const run of line) {
          if (typeof run === 'string') {
            html.push(escapeHtml(run));
          } else {
            html.push(kOpenTags[run[0]], escapeHtml(run[1]), kCloseTags[run[0]]);
          }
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
    more.textContent = texts['web.more'];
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

  // The panes show the description of the action chosen (or of every card), and no run.
  async function showDescription() {
    const action = checkedValue('action');
    const lines = await engine.description(action);
    shown = null;
    sheet = null;
    $('cards-title').textContent = texts[action ? 'pane.kinds' : 'pane.description'];
    showLines($('cards'), lines.map((text) => (text ? [text] : [])), true);
    showLines($('answers'), [], false);
    setStatus(texts[action ? 'status.pressMake' : 'status.chooseAction']);
    refreshCommands();
  }

  // The choices on the page become the session's (a fresh engine's, or at start).
  async function sendChoices() {
    const action = checkedValue('action');
    if (action) await engine.chooseAction(action);
    await engine.chooseLevel(checkedValue('level'));
    showState(await engine.chooseRange(fieldNumber(firstField), fieldNumber(lastField)));
    await showDescription();
  }

  // The engine's word on whether the cards fit, under the sheet's settings.
  function showFit() {
    const cards = sheet && sheet.cards && sheet.cards.ok ? sheet.cards : null;
    const fixButton = $('fit-fix');
    $('fit').textContent = cards && !cards.fits ? cards.text : '';
    fixButton.hidden = !cards || cards.fits || cards.largest === 0;
    fixButton.textContent = cards ? cards.take : '';
    fixButton.dataset.count = cards ? cards.largest : '';
  }

  // The sheets of the run shown as the engine lays them out for the settings (or why the
  // browser does not print them), made before they are printed, so that the browser's own
  // print command finds them at hand.
  async function prepareSheets() {
    if (!shown) return;
    const options = sheetOptions();
    const [cards, answers] = await Promise.all([
      engine.sheet({ ...options, kind: 'cards' }, kPrintLimit),
      engine.sheet({ ...options, kind: $('answers-form').value === 'table' ? 'table' : 'answers' },
        kPrintLimit)]);
    sheet = { cards, answers };
    showFit();
  }

  function showRun(run) {
    shown = { status: run.status };
    $('cards-title').textContent = texts['pane.cards'];
    showLines($('cards'), run.cards, false);
    showLines($('answers'), run.answers, false);
    $('run-key').textContent = run.key || texts['key.none'];
    setStatus(run.status);
    showState(run.state);
  }

  // A run the engine made, or why it made none: a refusal changes nothing but the status
  // line; a run that failed leaves nothing to save or print.
  async function finishRun(answer) {
    setBusy(false);
    if (answer.ok) {
      showRun(answer);
      await prepareSheets();
      return;
    }
    setStatus(answer.error);
    if (answer.state) {
      shown = null;
      showState(answer.state);
    }
  }

  async function makeCards(event) {
    event.preventDefault();
    if (busy || checkedValue('action') === 0) return;
    setStatus(texts['status.making']);
    setBusy(true);
    await finishRun(await engine.make());
  }

  async function restoreFromKey(event) {
    event.preventDefault();
    if (busy) return;
    const keyError = $('key-error');
    keyError.textContent = '';
    // A key that is refused changes nothing: the status and the commands come back.
    const status = $('status').textContent;
    setStatus(texts['status.making']);
    setBusy(true);
    const answer = await engine.takeKey($('key').value, optionalNumber($('key-first')),
      optionalNumber($('key-last')));
    if (!answer.ok) {
      setBusy(false);
      setStatus(status);
      keyError.textContent = answer.error;
      $('key').focus();
      return;
    }
    check('action', answer.state.action);
    check('level', answer.state.level);
    firstField.value = answer.state.first;
    lastField.value = answer.state.last;
    rememberChoices();
    await finishRun(answer);
  }

  async function leaveSeries() {
    showState(await engine.leaveSeries());
    makeButton.focus();
  }

  function download(name, text, type = 'application/rtf') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // Both RTF files of the run shown, named as the window names them.
  async function save() {
    if (!shown) return;
    const [names, files, status] = await Promise.all([
      Promise.all([engine.rtfName(false), engine.rtfName(true)]),
      Promise.all([engine.rtf(false), engine.rtf(true)]),
      engine.savedText(),
    ]);
    download(names[0], files[0]);
    download(names[1], files[1]);
    setStatus(status);
  }

  async function printSheet(answers) {
    if (!shown || !sheet) return;
    const chosen = answers ? sheet.answers : sheet.cards;
    if (!chosen.ok) {
      setStatus(chosen.error);
      saveButton.focus();
      return;
    }
    if (!chosen.fits && !answers) {
      setStatus(chosen.text);
      return;
    }
    Sheets.buildSheet(sheets, chosen);
    setStatus(shown.status);
    document.body.classList.add('printing');
    window.print();
  }

  // The browser's own print command prints the cards sheet too, when there is one to print;
  // otherwise the print styles give a note on how to print instead of the page's form.
  window.addEventListener('beforeprint', () => {
    if (document.body.classList.contains('printing')) return;
    if (!shown || !sheet || !sheet.cards.ok || !sheet.cards.fits) return;
    Sheets.buildSheet(sheets, sheet.cards);
    document.body.classList.add('printing');
  });

  window.addEventListener('afterprint', () => {
    document.body.classList.remove('printing');
    sheets.textContent = '';
  });

  // The page's own texts from the catalogue, and the limits of its fields from the engine.
  function fillTexts(bounds) {
    document.title = texts['web.title'];
    for (const node of document.querySelectorAll('[data-text]')) {
      node.textContent = texts[node.dataset.text];
    }
    for (const node of document.querySelectorAll('[data-title]')) {
      node.title = texts[node.dataset.title];
    }
    for (const id of ['first', 'last', 'key-first', 'key-last']) {
      $(id).min = bounds.firstCard;
      $(id).max = bounds.lastCard;
    }
    $('key').maxLength = bounds.keyTextLimit;
    $('title').maxLength = bounds.titleLimit;
    $('title').placeholder = texts['sheet.titleExample'];
  }

  function wire() {
    form.addEventListener('submit', command(makeCards));
    $('key-form').addEventListener('submit', command(restoreFromKey));
    const rangeChanged = command(async () => {
      rememberChoices();
      showState(await engine.chooseRange(fieldNumber(firstField), fieldNumber(lastField)));
    });
    firstField.addEventListener('input', rangeChanged);
    lastField.addEventListener('input', rangeChanged);
    for (const input of radios('action')) {
      input.addEventListener('change', command(async () => {
        rememberChoices();
        showState(await engine.chooseAction(Number(input.value)));
        await showDescription();
      }));
    }
    for (const input of radios('level')) {
      input.addEventListener('change', command(async () => {
        rememberChoices();
        showState(await engine.chooseLevel(Number(input.value)));
      }));
    }
    $('leave-series').addEventListener('click', command(leaveSeries));
    saveButton.addEventListener('click', command(save));
    printButton.addEventListener('click', command(() => printSheet(false)));
    printAnswersButton.addEventListener('click', command(() => printSheet(true)));
    for (const id of ['per-page', 'font-size', 'name-line', 'key-on-cards', 'answer-blanks',
      'check-code', 'title', 'answers-form']) {
      $(id).addEventListener('change', command(async () => {
        rememberChoices();
        await prepareSheets();
      }));
    }
    $('fit-fix').addEventListener('click', command(async (event) => {
      $('per-page').value = event.currentTarget.dataset.count;
      rememberChoices();
      await prepareSheets();
      $('per-page').focus();
    }));
  }

  // The Moodle button: the run shown as the two question files for Moodle, Moodle XML (a card a
  // question) and GIFT (an example a question), written by the engine as the command line
  // writes them. They can be saved exactly when the RTF files can.
  const moodleButton = $('moodle');
  new MutationObserver(() => {
    moodleButton.disabled = saveButton.disabled;
  }).observe(saveButton, { attributes: true, attributeFilter: ['disabled'] });

  async function saveMoodle() {
    if (!shown) return;
    const [names, files] = await Promise.all([
      Promise.all([engine.moodleName(false), engine.moodleName(true)]),
      Promise.all([engine.moodle(false), engine.moodle(true)]),
    ]);
    const written = files.every((file) => file !== '');
    if (written) {
      download(names[0], files[0], 'application/xml');
      download(names[1], files[1], 'text/plain');
    }
    setStatus(await engine.moodleStatus(written));
  }
  moodleButton.addEventListener('click', command(saveMoodle));

  async function start() {
    engine = connectEngine();
    const [catalogue, bounds] = await Promise.all([engine.texts(), engine.bounds()]);
    texts = catalogue;
    fillTexts(bounds);
    recallChoices();
    wire();
    await sendChoices();
    // The sheets' typeface, at hand before anything is printed.
    await Promise.all([document.fonts.load('12pt "Sheet Serif"'),
      document.fonts.load('bold 12pt "Sheet Serif"')]).catch(() => {});
    document.body.dataset.ready = 'true';
  }

  start().catch((error) => setStatus(error.message));
})();
