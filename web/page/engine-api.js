// The card engine (engine.js, engine.wasm) behind plain JavaScript calls. Used by the page and,
// under Node, by the tests and the benchmark.
(function (root) {
  'use strict';

  // Wraps a loaded engine module; every answer is JSON made by the engine.
  function wrapEngine(module) {
    const handle = module._dc_engine_create();
    const call = (name, types, args) => module.ccall(name, 'string', ['number'].concat(types),
      [handle].concat(args));
    return {
      // A run of cards first..last; without a seed, one drawn from the clock. As JSON text,
      // which passes to the page faster than the objects it holds.
      runJson(action, level, first, last, seed) {
        const drawn = seed === undefined ? -1 : seed;
        return call('dc_run', ['number', 'number', 'number', 'number', 'number'],
          [action, level, first, last, drawn]);
      },
      run(action, level, first, last, seed) {
        return JSON.parse(this.runJson(action, level, first, last, seed));
      },
      // The command line's text of a run with a seed, made without the page's documents.
      runText(action, level, first, last, seed) {
        return call('dc_run_text', ['number', 'number', 'number', 'number', 'number'],
          [action, level, first, last, seed]);
      },
      // The cards of a key's series: all of them, or first..last of them.
      runKeyJson(key, first, last) {
        return call('dc_run_key', ['string', 'number', 'number'], [key, first || 0, last || 0]);
      },
      runKey(key, first, last) {
        return JSON.parse(this.runKeyJson(key, first, last));
      },
      // A number's text as the cards print it.
      decimalText(value) {
        return call('dc_decimal_text', ['number'], [value]);
      },
      // 0: what every card holds; 1..7: the kinds of that action set.
      description(action) {
        return JSON.parse(call('dc_description', ['number'], [action]));
      },
      // The RTF text and the file name of the cards or the answers of the last run.
      rtf(answers) {
        return call('dc_rtf', ['number'], [answers ? 1 : 0]);
      },
      rtfName(answers) {
        return call('dc_rtf_name', ['number'], [answers ? 1 : 0]);
      },
    };
  }

  // The text of a document's line, its runs joined.
  function lineText(line) {
    return line.map((run) => run[1]).join('');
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
