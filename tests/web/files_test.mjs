// The files a game keeps in the browser: a Top Ten shared by the tabs of one copy of the site and
// apart from another copy's, and the word list of one's own.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {at, atMenu, bundledWords, namesIn, playFirstWord, rows, servedInBrowser, site, waitForScreen} from './site.mjs';

// Two copies of the site on one origin, in the folders a/ and b/.
let copies;

before(() => {
  copies = mkdtempSync(path.join(tmpdir(), 'gallows-copies-'));
  symlinkSync(path.resolve(site), path.join(copies, 'a'));
  symlinkSync(path.resolve(site), path.join(copies, 'b'));
});

const web = servedInBrowser(() => copies);

after(() => {
  if (copies) rmSync(copies, {recursive: true, force: true});
});

async function open(copy, query = 'speed=0&seed=1993&sound=off') {
  const page = await web.browser.newPage();
  await page.setViewport({width: 1024, height: 640});
  await page.goto(`${web.origin}/${copy}/nooselet.html?${query}`);
  await waitForScreen(page, atMenu, 'the options menu');
  return page;
}

// From the menu to the results of one word played to its rescue.
async function playToResults(page, name, words = bundledWords) {
  await playFirstWord(page, name, words);
  await page.keyboard.type('m');
  await waitForScreen(page, (s) => s[6].startsWith('Press <ANY KEY> for Top Ten'), 'the results');
}

async function toTopTen(page) {
  await page.keyboard.type(' ');
  const screen = await waitForScreen(
      page, (s) => at(s, 24, 19, 'Press <ANY KEY> for Options Menu'), 'the Top Ten');
  await page.waitForFunction(() => window.gallowsFiles.saves > 0 && !window.gallowsFiles.pending);
  return screen;
}

test(
    'tabs opened together each keep their Top Ten entry, saving one after the other and at once; another copy of the site keeps its own',
    async () => {
      const tabs = [];
      for (let i = 0; i < 4; i++) tabs.push(await open('a'));
      const [ann, bob, cy, di] = tabs;

      await playToResults(ann, 'Ann');
      assert.deepEqual(namesIn(await toTopTen(ann)), ['Ann']);
      await playToResults(bob, 'Bob');
      assert.deepEqual(namesIn(await toTopTen(bob)), ['Ann', 'Bob']);

      await Promise.all([playToResults(cy, 'Cy'), playToResults(di, 'Di')]);
      await Promise.all([cy.keyboard.type(' '), di.keyboard.type(' ')]);
      for (const tab of [cy, di]) {
        await waitForScreen(
            tab, (s) => at(s, 24, 19, 'Press <ANY KEY> for Options Menu'), 'the Top Ten');
        await tab.waitForFunction(
            () => window.gallowsFiles.saves > 0 && !window.gallowsFiles.pending);
      }
      await ann.keyboard.type(' ');
      await waitForScreen(ann, atMenu, 'the options menu');
      await ann.keyboard.type('e');
      const table =
          await waitForScreen(ann, (s) => at(s, 27, 2, 'Nooselet Top Ten'), 'the Top Ten');
      assert.deepEqual(namesIn(table), ['Ann', 'Bob', 'Cy', 'Di']);

      const other = await open('b');
      await other.keyboard.type('e');
      assert.deepEqual(
          namesIn(await waitForScreen(
              other, (s) => at(s, 27, 2, 'Nooselet Top Ten'), 'the other Top Ten')),
          []);
      for (const tab of [...tabs, other]) await tab.close();
    });

// Chooses a file, or drops it on the page; resolves with the word list's line once it tells of
// the file.
async function offer(page, file, how) {
  if (how === 'chosen') {
    await (await page.$('.word-list input[type=file]')).uploadFile(file);
  } else {
    const bytes = [...readFileSync(file)];
    await page.evaluate((bytes, name) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], name));
      document.body.dispatchEvent(
          new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
    }, bytes, path.basename(file));
  }
  const name = path.basename(file);
  await page.waitForFunction(
      (name) => document.querySelector('.word-list-status').textContent.includes(name), {}, name);
  return page.$eval('.word-list-status', (status) => status.textContent);
}

test(
    'a word list of one\'s own plays its words from the next start; the program refuses a file with no word or not text, and tells how many words of a long list it plays; the bundled list comes back',
    async () => {
      const folder = mkdtempSync(path.join(tmpdir(), 'gallows-lists-'));
      const file = (name, bytes) => {
        writeFileSync(path.join(folder, name), bytes);
        return path.join(folder, name);
      };
      const page = await open('a');

      assert.equal(
          await offer(page, file('animals.txt', 'zebra\r\nyak\r\n'), 'chosen'),
          'Next start: the list animals.txt, which holds 2 words.');
      await page.reload();
      await waitForScreen(page, atMenu, 'the options menu with the list');
      await playToResults(page, 'Zed', ['ZEBRA', 'YAK']);
      const results = await rows(page);
      assert.ok(results.some((row) => /ZEBRA|YAK/.test(row)), results.join('\n'));

      // Refused, by the program's own reading of the file: the list stays as it was.
      const png = Buffer.from('89504e470d0a1a0a0000000d4948445200000010000000100802000000', 'hex');
      const refusals = [
        ['empty.lst', '', 'holds no word'],
        ['numbers.lst', '123\r\n- -\r\n\r\n', 'holds no word'],
        ['zeros.lst', Buffer.from('cat\r\nd\0g\r\n', 'latin1'), 'is not a text file'],
        ['picture.png', png, 'is not a text file'],
      ];
      for (const [name, bytes, reason] of refusals) {
        const line = await offer(page, file(name, bytes), 'dropped');
        assert.ok(line.startsWith(`${name} is not taken: it ${reason}`), line);
        assert.ok(line.endsWith('Next start: the list animals.txt, which holds 2 words.'), line);
      }

      await page.click('.word-list-bundled');
      await page.waitForFunction(
          () => document.querySelector('.word-list-status').textContent.includes('bundled'));
      await page.reload();
      await waitForScreen(page, atMenu, 'the options menu with the bundled list');
      await page.close();

      // The index page's chooser asks the same program.
      const index = await web.browser.newPage();
      await index.goto(`${web.origin}/a/index.html`);
      const long = Array.from({length: 734}, (_, i) => `word${i}\r\n`).join('');
      assert.equal(
          await offer(index, file('long.txt', long), 'chosen'),
          'Next start: the list long.txt, which holds 734 words, ' +
              'of which the first 500 are played.');
      await index.close();
      rmSync(folder, {recursive: true, force: true});
    });
