// The files a game keeps in the browser: a Top Ten shared by the tabs of one copy of the site and
// apart from another copy's, and the word list of one's own.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {at, atMenu, bundledWords, playToRescue, rows, servedInBrowser, site, waitForScreen} from './site.mjs';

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
  await page.keyboard.type('a');
  await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  await waitForScreen(page, (s) => s[1].startsWith(`    Word number 1, ${name}`), 'word 1');
  await playToRescue(page, words, name, (letter) => page.keyboard.type(letter));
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

const namesIn = (screen) => screen.slice(5, 15)
                                .map((row) => /% is (\w+)\./.exec(row))
                                .filter(Boolean)
                                .map((found) => found[1])
                                .filter((name) => name !== 'No')
                                .sort();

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

test(
    'a word list of one\'s own plays its words from the next start; a list with no word is refused; the bundled list comes back',
    async () => {
      const folder = mkdtempSync(path.join(tmpdir(), 'gallows-lists-'));
      const ownList = path.join(folder, 'animals.txt');
      writeFileSync(ownList, 'zebra\r\nyak\r\n');
      const page = await open('a');

      const chooser = await page.$('.word-list input[type=file]');
      await chooser.uploadFile(ownList);
      await page.waitForFunction(
          () => document.querySelector('.word-list-status').textContent.includes('animals.txt'));
      await page.reload();
      await waitForScreen(page, atMenu, 'the options menu with the list');
      await playToResults(page, 'Zed', ['ZEBRA', 'YAK']);
      const results = await rows(page);
      assert.ok(results.some((row) => /ZEBRA|YAK/.test(row)), results.join('\n'));

      // A list dropped on the page, without a single word.
      await page.evaluate(() => {
        const transfer = new DataTransfer();
        transfer.items.add(new File(['123\r\n- -\r\n'], 'numbers.lst', {type: 'text/plain'}));
        document.body.dispatchEvent(
            new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
      });
      await page.waitForFunction(
          () => document.querySelector('.word-list-status').textContent.includes('numbers.lst'));
      await page.reload();
      await page.waitForFunction(() => window.gallowsExitCode !== undefined);
      const refusal = await rows(page);
      assert.equal(refusal[1].trimEnd(), 'Program found no words in NUMBERS.LST');
      assert.equal(refusal[9].trimEnd(), 'PROGRAM ABORTED');

      await page.click('.word-list-bundled');
      await page.waitForFunction(
          () => document.querySelector('.word-list-status').textContent.includes('bundled'));
      await page.reload();
      await waitForScreen(page, atMenu, 'the options menu with the bundled list');
      await page.close();
      rmSync(folder, {recursive: true, force: true});
    });
