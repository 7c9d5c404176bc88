// The page offline and as an app, in Debian's chromium: after one visit the browser keeps every
// file of the site and may install it; with the server stopped, another card of the series
// opens by its address and is checked; a new version of the site (a file changed and the
// site's offline step run again) replaces the old one on the next visit, with every kept file
// the new one and the old version's files gone.
//   node --no-experimental-fetch offline_test.js SITE_DIR CLI WRITE_OFFLINE_FILES
'use strict';

const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { serveFolder } = require('./static_server.js');
const { launchChromium, kChromium } = require('./browser.js');
const { nativeJsonLines, nativeCard } = require('./native.js');
const { checkRunner, openPage, typeInto, runTests } = require('./page_driver.js');
const {
  waitForCheck, goToHash, shownCard, typeAnswers, checkAnswers,
} = require('./check_view.js');

const kSkip = 77;
const [siteDir, cli, writeOffline] = process.argv.slice(2).map((arg) => path.resolve(arg));
const { check, exitIfFailed } = checkRunner();

// Every file of a site folder but the service worker itself, as paths with "/".
function siteFiles(folder, prefix = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(folder, prefix), { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) {
      files.push(...siteFiles(folder, name + '/'));
    } else if (name !== 'sw.js') {
      files.push(name);
    }
  }
  return files.sort();
}

// What the browser keeps for the site: for each cache, its files' bytes (base64) by path.
async function keptFiles(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      kept[name] = {};
      for (const request of await cache.keys()) {
        const bytes = new Uint8Array(await (await cache.match(request)).arrayBuffer());
        let binary = '';
        for (let i = 0; i < bytes.length; i += 0x8000) {
          binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        }
        kept[name][new URL(request.url).pathname.slice(1)] = btoa(binary);
      }
    }
    return kept;
  });
}

// The one cache of the site holds every file of `folder`, each as it is there now.
function assertKeepsSite(kept, folder) {
  const names = Object.keys(kept);
  assert.strictEqual(names.length, 1, 'caches: ' + names);
  assert.match(names[0], /^decimal-cards-[0-9a-f]{16}$/);
  const files = kept[names[0]];
  assert.deepStrictEqual(Object.keys(files).sort(), siteFiles(folder));
  for (const [file, base64] of Object.entries(files)) {
    assert.ok(Buffer.from(base64, 'base64').equals(fs.readFileSync(path.join(folder, file))),
      file + ' is not the file of the site');
  }
  return names[0];
}

// Waits until the page is in the hands of the service worker, with its version's files kept.
async function waitUntilKept(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: 30000 });
}

// The version of the style the page was given: '2' for the changed one.
function version(page) {
  return page.evaluate(() =>
    getComputedStyle(document.documentElement).getPropertyValue('--dc-test-version').trim());
}

// Whether anything answers at the address.
function reachable(url) {
  return new Promise((resolve) => {
    http.get(url, (response) => {
      response.resume();
      resolve(true);
    }).on('error', () => resolve(false));
  });
}

async function main() {
  if (!fs.existsSync(kChromium)) {
    console.log('SKIP: no chromium at ' + kChromium + ' (Debian package chromium)');
    process.exit(kSkip);
  }
  const { key } = nativeJsonLines(cli, 5, 3, 1, 12, 4711);
  // The site as a teacher copies it to a host; this test changes it.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dc-offline-test-'));
  const site = path.join(work, 'site');
  fs.cpSync(siteDir, site, { recursive: true });
  let server = await serveFolder(site);
  const { port } = server;
  const { browser, close } = await launchChromium();
  const addressOf = (number) => server.url + '#key=' + key + '&card=' + number;

  await check('after one visit the page works with no network: another card of the series '
    + 'opens by its address and is checked; the browser offers to install the page', async () => {
    const page = await openPage(browser, addressOf(2));
    assert.strictEqual(await waitForCheck(page), 'card');
    await waitUntilKept(page);
    assertKeepsSite(await keptFiles(page), site);

    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, []);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepStrictEqual(manifest.errors, []);
    const app = JSON.parse(manifest.data);
    assert.strictEqual(app.name, 'Десятичные дроби: карточки с примерами');
    assert.strictEqual(app.short_name, 'Десятичные дроби');
    assert.deepStrictEqual(app.icons.filter((icon) => icon.type === 'image/png')
      .map((icon) => icon.sizes), ['192x192', '512x512']);
    await page.close();

    await server.close();
    assert.ok(!await reachable(server.url), 'the server still answers');
    const offline = await openPage(browser, addressOf(7));
    assert.strictEqual(await waitForCheck(offline), 'card');
    const native = nativeCard(cli, key, 7);
    assert.deepStrictEqual((await shownCard(offline)).lines, native.lines);
    await typeAnswers(offline, native.answers);
    assert.strictEqual((await checkAnswers(offline)).score, 'Верно 12 из 12');
    // The teacher's page works too: its engine answered (openPage waits for it).
    assert.strictEqual(await offline.$eval('#cards-title', (node) => node.textContent),
      'Описание');
    assert.deepStrictEqual(offline.errors, []);
    await offline.close();
  });

  await check('a new version of the site replaces the old one on the next visit, with no file '
    + 'of the old one', async () => {
    server = await serveFolder(site, port);
    const first = await openPage(browser, server.url);
    await waitUntilKept(first);
    const old = assertKeepsSite(await keptFiles(first), site);
    await first.close();

    // The new version: a file changed and the site's offline step run again.
    fs.appendFileSync(path.join(site, 'style.css'), '\n:root {\n  --dc-test-version: 2;\n}\n');
    execFileSync(process.execPath, ['--no-experimental-fetch', writeOffline, site]);

    // The next visit gets the old version from the browser and finds the new one, which takes
    // over once it is kept whole; the old one is then gone. A card asked for on the old page
    // opens in the new version, the page loaded again, never under the old page.
    // A teacher's page open on the old version too, whose engine will stop.
    const teacher = await openPage(browser, server.url);
    const page = await openPage(browser, server.url);
    const replaced = async (previous) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== previous && PageVersion.replacedSinceLoad();
    };
    try {
      await page.waitForFunction(replaced, { timeout: 30000 }, old);
    } catch (error) {
      const names = await page.evaluate(() => caches.keys());
      assert.fail(`the new version did not take over the old ${old}: caches ${names}, `
        + `the page told so: ${await page.evaluate(() => PageVersion.replacedSinceLoad())}`);
    }
    assert.strictEqual(await version(page), '');
    assert.strictEqual(await goToHash(page, '#key=' + key + '&card=4'), 'card');
    // The teacher's page, whose engine stops in a run once the new version has taken over,
    // loads again rather than start the new version's engine under the old page.
    await teacher.bringToFront();
    await teacher.waitForFunction(() => PageVersion.replacedSinceLoad(),
      { timeout: 30000, polling: 100 });
    assert.strictEqual(await version(teacher), '');
    const [worker] = teacher.workers();
    await worker.evaluate(() => {
      WebAssembly.Memory.prototype.grow = () => {
        throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
      };
    });
    await teacher.click('input[name="action"][value="1"]');
    await teacher.waitForFunction(() => !document.getElementById('make').disabled);
    await typeInto(teacher, '#last', 9999);
    const reloaded = teacher.waitForNavigation({ timeout: 30000 });
    await teacher.keyboard.press('Enter');
    await reloaded;
    assert.strictEqual(await version(teacher), '2');
    assert.strictEqual(await teacher.evaluate(() => PageVersion.replacedSinceLoad()), false);
    await teacher.close();
    assert.deepStrictEqual((await shownCard(page)).lines, nativeCard(cli, key, 4).lines);
    assert.strictEqual(await version(page), '2');
    assert.notStrictEqual(assertKeepsSite(await keptFiles(page), site), old);
    await page.close();

    // And the visit after it, with the server stopped.
    await server.close();
    const next = await openPage(browser, addressOf(9));
    assert.strictEqual(await waitForCheck(next), 'card');
    assert.strictEqual(await version(next), '2');
    await next.close();
  });

  return { close, server, work, exitIfFailed };
}

runTests(main);
