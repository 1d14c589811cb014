// In headless Chromium: the bytes the index page and nooselet's page load for their first screen,
// and what the word-list editor, the sharing and the QR code add when asked for (each file's size
// and gzipped, as a server may send it); and the length of a link that carries a list of 50 and
// of 500 words of the bundled list.
// Run: node bench/word_list_sizes.mjs [site folder], with the site built (README).
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {openSite, root, site} from './site_browser.mjs';

const {origin, browser, close} = await openSite();

// The site's files a page has fetched so far, by path.
const fetched = (page) => page.evaluate(
    () => performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname));
const size = (files) => files.reduce(
    (sum, file) => {
      const bytes = readFileSync(path.join(site, file === '/' ? 'index.html' : file));
      return [sum[0] + bytes.length, sum[1] + gzipSync(bytes).length];
    },
    [0, 0]);
const report = (what, files) => {
  const [plain, gzipped] = size(files);
  console.log(`${what}: ${plain} bytes, ${gzipped} gzipped (${files.join(' ') || 'none'})`);
};

const editorFiles = (files) => files.filter((f) => /word_list_(editor|link)|qr\//.test(f));

for (const first of ['index.html', 'nooselet.html']) {
  const page = await browser.newPage();
  await page.goto(`${origin}/${first}`, {waitUntil: 'networkidle0'});
  report(`${first}, first screen, of the editor, sharing and QR code`,
         editorFiles(await fetched(page)));
  await page.close();
}

const page = await browser.newPage();
await page.goto(`${origin}/index.html`, {waitUntil: 'networkidle0'});
const before = await fetched(page);
await page.click('.word-list-edit');
await page.waitForFunction(() => document.querySelector('.list-counts')?.textContent);
const edited = await fetched(page);
report('the editor, when opened', edited.filter((f) => !before.includes(f) && !f.endsWith('.wasm') &&
                                                        !f.endsWith('nooselet.js')));
await page.type('#list-words', 'zebra');
await page.waitForFunction(() => !document.querySelector('.list-actions button').disabled);
await page.click('.list-actions button:nth-child(2)');
await page.waitForSelector('#list-link');
const linked = await fetched(page);
report('the sharing, when a link is made', linked.filter((f) => !edited.includes(f)));
await page.click('.list-actions button:nth-child(3)');
await page.waitForSelector('canvas.list-code');
report('the QR code, when shown', (await fetched(page)).filter((f) => !linked.includes(f)));

// The bundled words; past its end, each again with a letter added, as a longer list would be.
const bundled = readFileSync(path.join(root, 'data/NOOSELET.LST'), 'latin1')
                    .split(/\r?\n/)
                    .filter((w) => /[A-Za-z]/.test(w));
const wordsOf = (count) => Array.from(
    {length: count},
    (_, i) => bundled[i % bundled.length] +
        (i < bundled.length ? '' : String.fromCharCode(97 + Math.floor(i / bundled.length))));
for (const count of [50, 500]) {
  const link = await page.evaluate(
      (words) => window.gallowsWordListLink.linkOf('Week 3 spelling', words.join('\n')),
      wordsOf(count));
  const fragment = link.slice(link.indexOf('#'));
  console.log(`a link of ${count} words: ${link.length} characters (its fragment ${
      fragment.length}, for ${wordsOf(count).join('\n').length} characters of words)`);
}

await close();
