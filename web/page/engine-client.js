// The engine in its worker, as the page's scripts call it: a method's answer as a promise; a
// call the engine fails rejects, and so does every call still waiting when the worker stops.
(function (root) {
  'use strict';

  // { call(method) -> (...args) -> Promise, terminate() }
  function connectEngine() {
    const worker = new Worker('engine-worker.js');
    const waiting = new Map();
    let next = 0;
    const failAll = (reason) => {
      for (const call of waiting.values()) call.reject(new Error(reason));
      waiting.clear();
    };
    worker.onmessage = (event) => {
      const { id, value, error } = event.data;
      const call = waiting.get(id);
      if (!call) return;
      waiting.delete(id);
      if (error === undefined) {
        call.resolve(value);
      } else {
        call.reject(new Error(error));
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      failAll(event.message || 'worker');
    };
    worker.onmessageerror = () => failAll('messageerror');
    return {
      call: (method) => (...args) => new Promise((resolve, reject) => {
        next += 1;
        waiting.set(next, { resolve, reject });
        worker.postMessage({ id: next, method, args });
      }),
      terminate: () => {
        worker.terminate();
        failAll('terminated');
      },
    };
  }

  root.EngineClient = { connectEngine };
})(this);
