// Runs the card engine beside the page, so that the page keeps answering during a long run.
// A message { id, method, args } calls that method of the engine; the answer carries the id.
/* global createEngine, EngineApi */
importScripts('engine.js', 'engine-api.js');

const ready = createEngine().then((module) => EngineApi.wrapEngine(module));

onmessage = (event) => {
  const { id, method, args } = event.data;
  ready.then((engine) => postMessage({ id, value: engine[method](...args) }),
    (error) => postMessage({ id, error: String(error) }));
};
