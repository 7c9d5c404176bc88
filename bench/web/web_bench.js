// The WebAssembly engine under Node against the native command line, 9999 cards each, timed
// side by side in one run; with --page, what a teacher waits for in the page itself (headless
// chromium): a run of 30, 300 and 9999 cards shown, and the print layout of 30, 300 and 500.
//   node --no-experimental-fetch bench/web/web_bench.js build/web build/release/app/decimal-cards-cli [--page|--page-only]
// The page part needs puppeteer-core: NODE_PATH=<folder with node_modules> (tests/web/package.json).
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [siteArg, cliArg, ...flags] = process.argv.slice(2);
const siteDir = path.resolve(siteArg);
const cli = path.resolve(cliArg);
const createEngine = require(path.join(siteDir, 'engine.js'));
const { wrapEngine } = require(path.join(siteDir, 'engine-api.js'));

const kRepetitions = 5;
const kRuns = [[7, 3], [5, 2], [2, 1]];  // set, level
const kSeed = 7;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function milliseconds(work) {
  const start = process.hrtime.bigint();
  work();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

async function engineAgainstNative() {
  const engine = wrapEngine(await createEngine());
  console.log('9999 cards, text of the cards and answers; medians of ' + kRepetitions + ' runs');
  console.log('set level   module ms   native ms   ratio   page\'s JSON MB');
  for (const [action, level] of kRuns) {
    const module = [];
    const native = [];
    for (let i = 0; i < kRepetitions; ++i) {
      module.push(milliseconds(() => engine.runText(action, level, 1, 9999, kSeed)));
      native.push(milliseconds(() => execFileSync(cli, ['--set', action, '--level', level,
        '--from', 1, '--to', 9999, '--seed', kSeed].map(String), { stdio: 'ignore' })));
    }
    const [m, n] = [median(module), median(native)];
    // What the worker hands the page for the same run: the panes' lines and the run's facts.
    const json = Buffer.byteLength(engine.runJson(action, level, 1, 9999, kSeed)) / 1e6;
    console.log(`${action}   ${level}     ${m.toFixed(0).padStart(8)}  ${n.toFixed(0).padStart(10)}`
      + `   ${(m / n).toFixed(1).padStart(5)}x   ${json.toFixed(1).padStart(8)}`);
  }
}

async function pageTimes() {
  const { serveFolder } = require('../../tests/web/static_server.js');
  const { launchChromium } = require('../../tests/web/browser.js');
  const server = await serveFolder(siteDir);
  const { browser, close } = await launchChromium();
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(server.url);
  await page.waitForSelector('body[data-ready]');
  await page.click('input[name="action"][value="7"]');
  await page.click('input[name="level"][value="3"]');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-web-bench-'));
  console.log('\nthe page in chromium (set 7, level 3)');
  for (const count of [30, 300, 500, 9999]) {
    await page.$eval('#last', (field, value) => {
      field.value = value;
      field.dispatchEvent(new Event('input'));
    }, String(count));
    // The engine takes the range before the press.
    await page.waitForFunction((cards) => document.getElementById('count').innerText
      .endsWith(' ' + cards), {}, String(count));
    // From the press of the button until the panes are painted.
    const shown = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      const status = document.getElementById('status');
      const observer = new MutationObserver(() => {
        if (!status.textContent.startsWith('Готово')) return;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
      });
      observer.observe(status, { childList: true, characterData: true, subtree: true });
      document.getElementById('make').click();
    }));
    let printed = '';
    if (count <= 500) {
      await page.evaluate(() => {
        delete document.body.dataset.printed;
        window.print = () => { document.body.dataset.printed = '1'; };
      });
      const start = Date.now();
      await page.click('#print');
      await page.waitForSelector('body[data-printed]', { timeout: 120000 });
      await page.pdf({ path: path.join(work, 'cards.pdf'), preferCSSPageSize: true });
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
      printed = `, print layout to PDF ${((Date.now() - start) / 1000).toFixed(1)} s`;
    }
    console.log(`${String(count).padStart(5)} cards: shown in ${(shown / 1000).toFixed(1)} s${printed}`);
  }
  fs.rmSync(work, { recursive: true, force: true });
  await close();
  await server.close();
}

(async () => {
  if (!flags.includes('--page-only')) await engineAgainstNative();
  if (flags.includes('--page') || flags.includes('--page-only')) await pageTimes();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
