// The check page: one card of a series opened from its key and number (the address
// "#key=…&card=N", as the QR code on a card holds it, or typed in), a field for the answer of
// each example, and the check button. The engine, in a worker of its own, keeps the card and
// marks the answers; the page never sees the card's answers, only the marks. Nothing is sent
// or stored: the part of the address after "#" never reaches a server.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const view = $('check');
  const chooseForm = $('check-choose');
  const cardForm = $('check-card');
  const examplesList = $('check-examples');

  let engine = null;
  let texts = null;  // the catalogue, key to text
  let opening = 0;  // the last card asked for; answers to earlier ones are dropped
  let open = null;  // the card open: its key and number as asked
  let focusCard = false;  // the card was asked for on the page: the header takes the focus

  // The engine in its worker, its methods as promises of parsed answers. A call the engine
  // fails rejects; the next call starts a fresh worker.
  function connectEngine() {
    const client = EngineClient.connectEngine();
    const json = (method) => (...args) => client.call(method)(...args).then(JSON.parse);
    return { terminate: client.terminate, texts: json('textsJson'),
      checkCard: json('checkCardJson'), markCard: json('markCardJson') };
  }

  // The engine, started when the view is first shown. Should a new version of the page have
  // taken over since this one was loaded, the page loads again instead of starting the new
  // version's engine under the old page: the address keeps the card asked for.
  async function theEngine() {
    if (engine) return engine;
    if (window.PageVersion && window.PageVersion.replacedSinceLoad()) {
      location.reload();
      return new Promise(() => {});
    }
    engine = connectEngine();
    if (!texts) {
      texts = await engine.texts();
      for (const node of view.querySelectorAll('[data-text]')) {
        node.textContent = texts[node.dataset.text];
      }
    }
    return engine;
  }

  // After a failure the engine's memory may be in any state: the next call starts a fresh one.
  function dropEngine() {
    if (engine) engine.terminate();
    engine = null;
  }

  function setState(state) {
    view.dataset.state = state;
  }

  function showView(shown) {
    view.hidden = !shown;
    $('screen').hidden = shown;
  }

  function clearCard() {
    open = null;
    cardForm.hidden = true;
    examplesList.textContent = '';
    $('check-score').textContent = '';
    $('check-stopped').textContent = '';
  }

  // The number as typed: digits alone, blanks around them allowed; anything else is no number.
  function cardNumber(text) {
    return /^\s*\d{1,9}\s*$/.test(text) ? Number(text) : NaN;
  }

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function showCard(card) {
    $('check-key-line').textContent = card.keyLine;
    $('check-header').textContent = card.header;
    for (const example of card.examples) {
      const n = example.position;
      const item = element('li', 'check-example');
      const line = element('span', 'check-line', example.line);
      line.id = 'check-line-' + n;
      const field = element('input', 'check-answer');
      field.id = 'check-answer-' + n;
      field.type = 'text';
      field.inputMode = 'decimal';
      field.autocomplete = 'off';
      field.spellcheck = false;
      field.setAttribute('autocapitalize', 'off');
      field.setAttribute('enterkeyhint', 'done');
      field.setAttribute('aria-label', example.label);
      const mark = element('span', 'check-mark');
      mark.id = 'check-mark-' + n;
      const message = element('p', 'check-message error');
      message.id = 'check-message-' + n;
      field.setAttribute('aria-describedby', [line.id, mark.id, message.id].join(' '));
      field.addEventListener('input', () => clearMark(n));
      const answerBox = element('span', 'check-answer-box');
      answerBox.append(field, mark);
      item.append(line, answerBox, message);
      examplesList.appendChild(item);
    }
    cardForm.hidden = false;
  }

  function clearMark(n) {
    const field = $('check-answer-' + n);
    field.classList.remove('right', 'wrong', 'empty');
    field.removeAttribute('aria-invalid');
    $('check-mark-' + n).textContent = '';
    $('check-mark-' + n).className = 'check-mark';
    $('check-message-' + n).textContent = '';
  }

  // Opens card `cardText` of the key's series, or says why there is none.
  async function openCard(keyText, cardText) {
    const asked = ++opening;
    $('check-key').value = keyText;
    $('check-number').value = cardText;
    $('check-refusal').textContent = '';
    clearCard();
    setState('loading');
    const checker = await theEngine();
    const card = await checker.checkCard(keyText, cardNumber(cardText));
    if (asked !== opening) return;
    if (!card.ok) {
      $('check-refusal').textContent = card.error;
      setState('refused');
      return;
    }
    open = { key: keyText, card: cardText };
    showCard(card);
    setState('card');
    if (focusCard) $('check-header').focus();
    focusCard = false;
  }

  function typedAnswers() {
    return Array.from(examplesList.querySelectorAll('.check-answer'), (field) => field.value);
  }

  function showMarks(answer) {
    answer.marks.forEach((mark, index) => {
      const n = index + 1;
      clearMark(n);
      const field = $('check-answer-' + n);
      if (mark.mark === 'notANumber') {
        field.setAttribute('aria-invalid', 'true');
        $('check-message-' + n).textContent = mark.text;
        return;
      }
      field.classList.add(mark.mark);
      const shown = $('check-mark-' + n);
      shown.classList.add(mark.mark);
      shown.textContent = mark.sign ? mark.sign + ' ' + mark.text : mark.text;
    });
    $('check-score').textContent = answer.score;
  }

  // The check button: the engine marks every field. Should it fail, a fresh one opens the card
  // again, and the pupil checks once more with the answers as typed.
  // Marks that come back after another card was asked for belong to a card no longer shown:
  // they are dropped, and so is a failure of theirs.
  async function markAnswers(event) {
    event.preventDefault();
    if (!open) return;
    const asked = opening;
    const card = open;
    $('check-stopped').textContent = '';
    let answer;
    try {
      answer = await (await theEngine()).markCard(typedAnswers());
    } catch (error) {
      if (asked !== opening) return;
      dropEngine();
      await (await theEngine()).checkCard(card.key, cardNumber(card.card));
      $('check-stopped').textContent = texts['check.stopped'];
      return;
    }
    if (asked !== opening) return;
    if (answer.ok) {
      showMarks(answer);
      setState('marked');
    }
  }

  // The typed key and number go into the address, so it can be kept or shared like the QR
  // code's; the address then opens the card.
  function chooseCard(event) {
    event.preventDefault();
    focusCard = true;
    const hash = '#key=' + encodeURIComponent($('check-key').value.trim()) + '&card='
      + encodeURIComponent($('check-number').value.trim());
    if (location.hash === hash) {
      route();
    } else {
      location.hash = hash;
    }
  }

  // "#key=…&card=N" opens that card, "#check" the view to type them in; any other address is
  // the teacher's page.
  function route() {
    const hash = location.hash.replace(/^#/, '');
    const params = new URLSearchParams(hash);
    if (params.has('key') || params.has('card')) {
      showView(true);
      openCard(params.get('key') || '', params.get('card') || '').catch(failed);
    } else if (hash === 'check') {
      showView(true);
      opening += 1;
      clearCard();
      $('check-refusal').textContent = '';
      setState('empty');
      theEngine().then(() => $('check-key').focus(), failed);
    } else {
      opening += 1;
      showView(false);
    }
  }

  // The engine failed while opening a card: a fresh one is ready for the next try.
  function failed(error) {
    dropEngine();
    $('check-refusal').textContent = texts ? texts['check.stopped'] : String(error.message);
    setState('refused');
  }

  chooseForm.addEventListener('submit', chooseCard);
  cardForm.addEventListener('submit', (event) => markAnswers(event).catch(failed));
  window.addEventListener('hashchange', route);
  route();
})();
