// In headless Chromium: the site's size, plain and gzipped file by file as a server sends it; the
// time from page load to the drawn options menu with the title box skipped (speed 0), from the
// network and from the service worker's cache, on a desktop window and on a phone; and the title
// box's wall time at speed 1, from its first screen to the menu.
// Run: node bench/web_timing.mjs [site folder], with the site built (README).
import {readdirSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {openSite, site} from './site_browser.mjs';

const rounds = 5;
const {origin, browser, close} = await openSite();

// Every write to the page's terminal, stamped on the page's clock (ms from navigation start).
function recordWrites() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      if (!value.gallows || value.gallows.recorded) return;
      const write = value.gallows.write;
      window.writes = [];
      value.gallows.write = (bytes) => {
        window.writes.push([performance.now(), new TextDecoder().decode(bytes)]);
        write(bytes);
      };
      value.gallows.recorded = true;
    },
  });
}

const desktop = {
  width: 1024,
  height: 640
};
const phone = {
  width: 390,
  height: 844,
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 3
};

// The stamps of the first write and of the one that draws the menu.
async function run(query, viewport = desktop, context = browser) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(recordWrites);
  await page.goto(`${origin}/nooselet.html?${query}`);
  await page.waitForFunction(
      () => (window.writes || []).some(([, text]) => text.includes('Options')),
      {timeout: 60000, polling: 50});
  const stamps =
      await page.evaluate(() => ({
                            first: window.writes[0][0],
                            menu: window.writes.find(([, text]) => text.includes('Options'))[0],
                          }));
  await page.close();
  return stamps;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let plain = 0;
let gzipped = 0;
for (const file of readdirSync(site, {recursive: true, withFileTypes: true})) {
  if (!file.isFile()) continue;
  const bytes = readFileSync(path.join(file.parentPath ?? file.path, file.name));
  plain += bytes.length;
  gzipped += gzipSync(bytes, {level: 9}).length;
}
console.log(`site: ${plain} bytes, ${gzipped} bytes gzipped file by file`);

// From the network: each round in a fresh context, which no service worker controls yet. From
// the service worker: in one context that has visited the site once.
for (const [name, viewport] of [['desktop', desktop], ['phone', phone]]) {
  const online = [];
  for (let i = 0; i < rounds; i++) {
    const context = await browser.createBrowserContext();
    online.push((await run('speed=0&sound=off', viewport, context)).menu);
    await context.close();
  }
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await first.goto(`${origin}/index.html`);
  await first.evaluate(() => navigator.serviceWorker.ready);
  await first.close();
  const kept = [];
  for (let i = 0; i < rounds; i++)
    kept.push((await run('speed=0&sound=off', viewport, context)).menu);
  await context.close();
  for (const [from, loads] of [['network', online], ['service worker', kept]]) {
    console.log(
        `${name}: page load to drawn menu (speed 0) from the ${from}: median ` +
        `${median(loads).toFixed(0)} ms, min ${Math.min(...loads).toFixed(0)}, ` +
        `max ${Math.max(...loads).toFixed(0)} over ${rounds}`);
  }
}

const titles = [];
for (let i = 0; i < rounds; i++) {
  const {first, menu} = await run('speed=1&sound=off');
  titles.push(menu - first);
}
console.log(
    `title box at speed 1, first screen to menu: median ${median(titles).toFixed(1)} ms, ` +
    `min ${Math.min(...titles).toFixed(1)}, max ${Math.max(...titles).toFixed(1)} over ${rounds}`);
await close();
