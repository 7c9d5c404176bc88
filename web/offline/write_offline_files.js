// Writes the files that make the built site work offline and install as an app, once every
// other file of it is in place:
//  - manifest.webmanifest: the app's name and description from the engine's catalogue of
//    texts, its icons;
//  - sw.js: the service worker (sw.js.in beside this script), with the list of the site's
//    files and the version they make: the first 16 hex digits of the SHA-256 of every file's
//    name and SHA-256.
//   node --no-experimental-fetch write_offline_files.js SITE_DIR
// (Node's own fetch cannot load the engine module from a file.)
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const kServiceWorker = 'sw.js';

function sha256(data) {
  return crypto.createHash('sha256').update(data).digest('hex');
}

// Every file under `folder` but the service worker and hidden ones, as paths with "/".
function siteFiles(folder, prefix = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(folder, prefix), { withFileTypes: true })) {
    if (entry.name.startsWith('.')) continue;
    const name = prefix + entry.name;
    if (entry.isDirectory()) {
      files.push(...siteFiles(folder, name + '/'));
    } else if (name !== kServiceWorker) {
      files.push(name);
    }
  }
  return files.sort();
}

async function writeManifest(site) {
  const createEngine = require(path.join(site, 'engine.js'));
  const { wrapEngine } = require(path.join(site, 'engine-api.js'));
  const texts = wrapEngine(await createEngine()).texts();
  const icon = (size) => ({ src: `icons/decimal-cards-${size}.png`, sizes: `${size}x${size}`,
    type: 'image/png', purpose: 'any' });
  const manifest = {
    name: texts['web.title'],
    short_name: texts['web.appShortName'],
    description: texts['web.appDescription'],
    lang: 'ru',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: '#f4f4f4',
    theme_color: '#000080',
    icons: [icon(192), icon(512),
      { src: 'icons/decimal-cards.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' }],
  };
  fs.writeFileSync(path.join(site, 'manifest.webmanifest'),
    JSON.stringify(manifest, null, 2) + '\n');
}

function writeServiceWorker(site) {
  const files = siteFiles(site);
  const digests = files.map((file) => file + ' ' + sha256(fs.readFileSync(path.join(site, file))));
  const version = sha256(digests.join('\n')).slice(0, 16);
  const template = fs.readFileSync(path.join(__dirname, 'sw.js.in'), 'utf8');
  const list = '[\n' + files.map((file) => '  ' + JSON.stringify(file) + ',\n').join('') + ']';
  fs.writeFileSync(path.join(site, kServiceWorker),
    template.replace('@VERSION@', version).replace('@FILES@', list));
}

async function main() {
  const site = path.resolve(process.argv[2]);
  await writeManifest(site);
  writeServiceWorker(site);
}

main().catch((error) => {
  console.error(String(error.stack || error));
  process.exit(1);
});
