// Runs the card engine beside the page, so that the page keeps answering during a long run.
// A message { id, method, args } calls that method of the engine; the answer carries the id and
// either the value or, when the engine failed in any way, the error. After an error the
// engine's memory may be in any state: the page starts a fresh worker.
/* global createEngine, EngineApi */
importScripts('engine.js', 'engine-api.js');

const ready = createEngine().then((module) => EngineApi.wrapEngine(module));

function reason(error) {
  if (error instanceof Error) return error.name + ': ' + error.message;
  return String(error);
}

onmessage = (event) => {
  const { id, method, args } = event.data;
  ready.then((engine) => {
    try {
      postMessage({ id, value: engine[method](...args) });
    } catch (error) {
      postMessage({ id, error: reason(error) });
    }
  }, (error) => postMessage({ id, error: reason(error) }));
};
