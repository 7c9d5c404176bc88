// Named checks of the web tests: each runs on its own, a failure is reported and the next
// check runs; the program ends with status 1 when one failed.
// DC_WEB_TEST_FILTER=text runs only the checks whose names hold that text.
'use strict';

function checkRunner() {
  const filter = process.env.DC_WEB_TEST_FILTER || '';
  let failures = 0;
  const wanted = (name) => {
    if (name.includes(filter)) return true;
    console.log('skip ' + name + ' (DC_WEB_TEST_FILTER)');
    return false;
  };
  const failed = (name, error) => {
    failures += 1;
    console.log('FAIL ' + name + '\n' + String(error.stack || error).slice(0, 3000));
  };
  // A check that awaits the browser or the engine.
  async function check(name, body) {
    if (!wanted(name)) return;
    try {
      await body();
      console.log('ok   ' + name);
    } catch (error) {
      failed(name, error);
    }
  }
  // A check that runs to its end at once.
  function checkNow(name, body) {
    if (!wanted(name)) return;
    try {
      body();
      console.log('ok   ' + name);
    } catch (error) {
      failed(name, error);
    }
  }
  // Says how many checks failed and ends the program with status 1 if any did.
  function exitIfFailed() {
    if (!failures) return;
    console.log(failures + ' check(s) failed');
    process.exit(1);
  }
  return { check, checkNow, failures: () => failures, exitIfFailed };
}

module.exports = { checkRunner };
