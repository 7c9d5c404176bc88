// The card engine (engine.js, engine.wasm) behind plain JavaScript calls that mirror the
// teacher's commands. Used by the page's worker and, under Node, by the tests and the benchmark.
(function (root) {
  'use strict';

  // Wraps a loaded engine module. The engine answers in JSON text (the ...Json methods; the
  // page parses it after it has crossed from the worker, which is faster than objects) or in
  // plain text.
  function wrapEngine(module) {
    const handle = module._dc_engine_create();
    const answer = (pointer) => module.UTF8ToString(pointer);
    const boundsJson = answer(module._dc_bounds(handle));
    const bounds = JSON.parse(boundsJson);

    // A text goes to the engine on the module's heap, never on its small stack.
    function withText(text, use) {
      const size = module.lengthBytesUTF8(text) + 1;
      const pointer = module._malloc(size);
      if (!pointer) throw new Error('malloc(' + size + ')');
      try {
        module.stringToUTF8(text, pointer, size);
        return use(pointer, size - 1);
      } finally {
        module._free(pointer);
      }
    }

    const given = (value) => value !== undefined && value !== null && value !== '';

    const engine = {
      boundsJson: () => boundsJson,
      textsJson: () => answer(module._dc_texts(handle)),
      // 0: what every card holds; 1..7: the kinds of that action set.
      descriptionJson: (action) => answer(module._dc_description(handle, Number(action))),
      chooseActionJson: (action) => answer(module._dc_choose_action(handle, Number(action))),
      chooseLevelJson: (level) => answer(module._dc_choose_level(handle, Number(level))),
      chooseRangeJson: (first, last) =>
        answer(module._dc_choose_range(handle, Number(first), Number(last))),
      leaveSeriesJson: () => answer(module._dc_leave_series(handle)),
      // The make command; without a seed, one drawn from the clock.
      makeJson: (seed) => answer(module._dc_make(handle, seed === undefined ? -1 : seed)),
      // A key typed in: the whole series, or first..last of it (one of them: that card alone). A
      // key text longer than any key is refused here, without reaching the engine.
      takeKeyJson(key, first, last) {
        const text = String(key);
        if (module.lengthBytesUTF8(text) > bounds.keyTextLimit) {
          return JSON.stringify({ ok: false, error: bounds.keyTextRefusal });
        }
        return withText(text, (pointer, length) => answer(module._dc_take_key(handle, pointer,
          length, given(first) ? 1 : 0, Number(first), given(last) ? 1 : 0, Number(last))));
      },
      // The sheets of the run shown as the engine lays them out for `options` (the sheet's
      // choices and which sheet), or why the browser should not print them.
      sheetJson: (options, limit) => withText(JSON.stringify(options), (pointer, length) =>
        answer(module._dc_sheet(handle, pointer, length, Number(limit)))),
      // The RTF text and the file name of the cards or the answers of the run shown.
      rtf: (answers) => answer(module._dc_rtf(handle, answers ? 1 : 0)),
      rtfName: (answers) => answer(module._dc_rtf_name(handle, answers ? 1 : 0)),
      savedText: () => answer(module._dc_saved_text(handle)),
      // The status line after an engine stopped: its reason, cut to a few hundred characters.
      stoppedText: (reason) => withText(String(reason).slice(0, bounds.reportedErrorLimit),
        (pointer, length) => answer(module._dc_stopped_text(handle, pointer, length))),
      // The command line's text of a run with a seed, made without the session.
      runText: (action, level, first, last, seed) =>
        answer(module._dc_run_text(handle, action, level, first, last, seed)),
      // A number's text as the cards print it.
      decimalText: (value) => answer(module._dc_decimal_text(handle, value)),
      // The Moodle XML (or GIFT) file of the run shown, its name, and the status line after
      // both were saved (or why they were not).
      moodle: (gift) => answer(module._dc_moodle(handle, gift ? 1 : 0)),
      moodleName: (gift) => answer(module._dc_moodle_name(handle, gift ? 1 : 0)),
      moodleStatus: (written) => answer(module._dc_moodle_status(handle, written ? 1 : 0)),
    };

    Object.assign(engine, checkMethods(module, answer, withText));

    // The same answers parsed, for callers beside the engine.
    for (const name of Object.keys(engine)) {
      if (name.endsWith('Json')) {
        const json = engine[name];
        engine[name.slice(0, -4)] = (...args) => JSON.parse(json(...args));
      }
    }

    // A run as the command line makes it: the choices, then the make command.
    engine.runJson = (action, level, first, last, seed) => {
      engine.chooseActionJson(action);
      engine.chooseLevelJson(level);
      engine.chooseRangeJson(first, last);
      return engine.makeJson(seed);
    };
    engine.run = (...args) => JSON.parse(engine.runJson(...args));
    engine.runKeyJson = engine.takeKeyJson;
    engine.runKey = engine.takeKey;
    return engine;
  }

  // The check page's calls: a card of a series opened for checking, and the pupil's answers
  // marked against it, on a handle of their own made at the first call. The texts handed over
  // are bounded here as the engine asks: a key text longer than any key is refused without
  // reaching it, and each answer is cut to one character more than the longest it reads (the
  // verdict on a longer one stays the same). The answers go as one text, a zero character
  // between two; one typed in an answer becomes U+FFFD.
  function checkMethods(module, answer, withText) {
    let checker = 0;
    let bounds = null;
    const handle = () => {
      if (!checker) {
        checker = module._dc_checker_create();
        bounds = JSON.parse(answer(module._dc_check_bounds(checker)));
      }
      return checker;
    };
    // A lone surrogate would take the character after it along on its way to the module's
    // heap (the zero between two answers, say): it becomes U+FFFD, no more a number than it was.
    const wellFormed = (text) => text.replace(
      /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
    return {
      // Card `number` of the key's series: its header and examples as printed, no answers.
      checkCardJson(key, number) {
        const text = String(key);
        const checking = handle();
        if (module.lengthBytesUTF8(text) > bounds.keyTextLimit) {
          return JSON.stringify({ ok: false, error: bounds.keyTextRefusal });
        }
        return withText(text, (pointer, length) =>
          answer(module._dc_check_card(checking, pointer, length, Number(number))));
      },
      // The marks of the twelve answers typed for the card open, and the score line.
      markCardJson(answers) {
        const checking = handle();
        const cut = Array.from(answers, (typed) => Array.from(wellFormed(String(typed))
          .replace(/\0/g, '\uFFFD')).slice(0, bounds.answerLimit + 1).join(''));
        const text = cut.join('\0');
        if (module.lengthBytesUTF8(text) > bounds.answersTextLimit) {
          return JSON.stringify({ ok: false, error: '' });
        }
        return withText(text, (pointer, length) =>
          answer(module._dc_mark_card(checking, pointer, length)));
      },
    };
  }

  // The text of a document's line, its runs joined (a regular run is its text alone).
  function lineText(line) {
    return line.map((run) => (typeof run === 'string' ? run : run[1])).join('');
  }

  // What the command line prints for a run: the cards, then the answers, a line each.
  function runText(result) {
    let text = '';
    for (const line of result.cards) text += lineText(line) + '\n';
    for (const line of result.answers) text += lineText(line) + '\n';
    return text;
  }

  const api = { wrapEngine, lineText, runText };
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.EngineApi = api;
  }
})(this);
