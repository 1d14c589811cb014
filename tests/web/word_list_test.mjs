// A word list made on the page: checked by the program as it is typed, played, shared by a link
// (and its QR code), and downloaded as a file that the terminal's program plays as it is.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {at, atMenu, bundledWords, namesIn, playFirstWord, root, servedInBrowser, waitForScreen} from './site.mjs';

const web = servedInBrowser();
const query = 'speed=0&seed=1993&sound=off';
const nativeNooselet =
    process.env.GALLOWS_NATIVE_NOOSELET || path.join(root, 'build/kids/nooselet');

// Opens the editor on the page and types a list into it; resolves with what the program said of
// it once it has said it of these words.
async function edit(page, name, words, expected) {
  await page.click('.word-list-edit');
  await page.waitForSelector('dialog.list-editor[open]');
  // The list of one's own is put into the fields first, and checked.
  await page.waitForFunction(() => document.querySelector('.list-counts').textContent !== '');
  for (const [field, text] of [['#list-name', name], ['#list-words', words]]) {
    await page.$eval(field, (element) => (element.value = ''));
    if (text.length < 200) {
      await page.type(field, text);
    } else {
      // Pasted, as a long list would be.
      await page.$eval(field, (element, text) => {
        element.value = text;
        element.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste'}));
      }, text);
    }
  }
  await page.waitForFunction(
      (expected) => document.querySelector('.list-counts').textContent === expected, {}, expected);
  return page.evaluate(
      () => ({
        counts: document.querySelector('.list-counts').textContent,
        noted: [...document.querySelectorAll('.list-noted li')].map((item) => item.textContent),
      }));
}

const axeSource = readFileSync(path.join(root, 'web/node_modules/axe-core/axe.min.js'), 'utf8');

// What axe-core finds in the open dialog.
async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document.querySelector('dialog[open]'));
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
  });
}

const status = (page) => page.$eval('.word-list-status', (line) => line.textContent);

test('a list typed on the page is checked by the program as it is typed, and played', async () => {
  const page = await web.browser.newPage();
  await page.goto(`${web.origin}/index.html?${query}`);
  const said = await edit(
      page, 'Week 3', 'zebra\n\n  \n42\nyak\nhippopotamusesque\n', 'This list holds 3 words.');
  assert.deepEqual(said.noted, [
    'lines 2 to 3: blank, skipped',
    'line 4: no letter A to Z, skipped (“42”)',
    'line 6: longer than 16 characters, only the first 16 are played (“hippopotamusesque”)',
  ]);
  assert.equal(await page.$eval('.list-counts', (p) => p.getAttribute('aria-live')), 'polite');
  assert.deepEqual(await violations(page), []);
  // Nothing to play yet: the program says why, and the list cannot be kept.
  await page.$eval('#list-words', (element) => (element.value = ''));
  await page.type('#list-words', '123');
  await page.waitForFunction(
      () =>
          document.querySelector('.list-counts').textContent.startsWith('This list is not taken'));
  assert.ok(await page.$eval('.list-actions button', (button) => button.disabled));
  await page.$eval('#list-words', (element) => (element.value = ''));
  await page.type('#list-words', 'zebra\nyak');
  await page.waitForFunction(
      () => document.querySelector('.list-counts').textContent === 'This list holds 2 words.');
  await Promise.all([page.waitForNavigation(), page.click('.list-actions button')]);
  assert.ok(page.url().endsWith(`/nooselet.html?${query}`), page.url());
  assert.equal(await status(page), 'Next start: the list Week 3, which holds 2 words.');
  await playFirstWord(page, 'Zed', ['ZEBRA', 'YAK']);

  // The list of one's own comes back into the editor, to be changed.
  const again = await edit(page, 'Week 3', 'zebra\nyak\nemu', 'This list holds 3 words.');
  assert.deepEqual(again.noted, []);
  await page.close();
});

// Makes a link of a list in page, as "Copy link" does.
const linkOf = (page, name, words) => page.evaluate(async (name, words) => {
  await window.gallowsSite.loadScript('word_list_link.js');
  return window.gallowsWordListLink.linkOf(name, words);
}, name, words);

const offered = (page) =>
    page.waitForSelector('dialog.list-offer[open]')
        .then(() => page.$$eval('dialog.list-offer p', (ps) => ps.map((p) => p.textContent)));

test(
    'a list shared by a link: asked first, then played; a damaged or refused link changes nothing',
    async () => {
      const maker = await web.browser.newPage();
      await maker.goto(`${web.origin}/index.html`);
      const name = '<img src=x onerror="window.hacked=1">';
      await edit(maker, name, 'zebra\nyak', 'This list holds 2 words.');
      await maker.click('.list-actions button:nth-child(2)');
      const link =
          await (await maker.waitForSelector('#list-link')).evaluate((field) => field.value);
      assert.ok(link.startsWith(`${web.origin}/index.html#list=`), link);
      await maker.close();

      // A fresh browser context, as another device would be.
      const context = await web.browser.createBrowserContext();
      const page = await context.newPage();
      const withQuery = (link) => link.replace('index.html#', `index.html?${query}#`);
      await page.goto(withQuery(link));
      assert.deepEqual(await offered(page), [
        `The list “${name}”, which holds 2 words.`,
        'Play it in place of the bundled list?',
      ]);
      assert.deepEqual(await violations(page), []);
      await Promise.all([page.waitForNavigation(), page.click('dialog.list-offer button')]);
      assert.equal(await page.evaluate(() => window.hacked), undefined);
      assert.equal(await status(page), `Next start: the list ${name}, which holds 2 words.`);
      await playFirstWord(page, 'Kit', ['ZEBRA', 'YAK']);

      // Each of these leaves the list of one's own as it was.
      const kept = await status(page);
      const refused = await linkOf(page, 'Numbers', '123\n456');
      const cases = [
        [
          link.replace(/#list=.*/, '#list=AAAA'),
          'This link is damaged: it holds no word list that can be read.', 'OK'
        ],
        [link.slice(0, -12), 'This link is damaged: it holds no word list that can be read.', 'OK'],
        [
          refused,
          'The list “Numbers” is not taken: it holds no word (each line must hold one word, spelled with the letters A to Z).',
          'OK'
        ],
        [link, `The list “${name}”, which holds 2 words.`, 'Keep my list'],
      ];
      for (const [address, first, answer] of cases) {
        await page.goto('about:blank');
        await page.goto(address);
        const said = await offered(page);
        assert.equal(said[0], first, address);
        const buttons = await page.$$('dialog.list-offer button');
        const labels = await Promise.all(buttons.map((b) => b.evaluate((b) => b.textContent)));
        await buttons[labels.indexOf(answer)].click();
        await page.waitForFunction(
            () => !document.querySelector('dialog.list-offer') && !location.hash);
        assert.equal(await status(page), kept, address);
      }
      await context.close();
    });

test('the link is also shown as a QR code; a list too long for one says so', async () => {
  const page = await web.browser.newPage();
  await page.goto(`${web.origin}/index.html`);
  await edit(page, 'Animals', 'zebra\nyak', 'This list holds 2 words.');
  const loaded = () => page.evaluate(
      () => performance.getEntriesByType('resource')
                .map((r) => new URL(r.name).pathname)
                .filter((p) => p.endsWith('qrcode.js')));
  assert.deepEqual(await loaded(), []);
  await page.click('.list-actions button:nth-child(3)');
  await page.waitForSelector('canvas.list-code');
  assert.deepEqual(await loaded(), ['/qr/qrcode.js']);
  assert.equal(
      await page.$eval('canvas.list-code', (c) => c.getAttribute('aria-label')),
      'QR code of the link to the list Animals');

  // Words that do not pack: a link longer than the largest QR code holds.
  let seed = 7;
  const letter = () =>
      String.fromCharCode(97 + ((seed = (seed * 1103515245 + 12345) % 2147483648) >> 16) % 26);
  const words =
      Array.from({length: 500}, () => Array.from({length: 12}, letter).join('')).join('\n');
  await edit(page, 'Long', words, 'This list holds 500 words.');
  await page.click('.list-actions button:nth-child(3)');
  await page.waitForFunction(
      () => document.querySelector('.list-shared p')?.textContent ===
          'This list is too long for a QR code: share the link instead.');
  await page.close();
});

test(
    'a list downloaded is a DOS text file, named 8.3, that the terminal\'s program plays as it is',
    {skip: !existsSync(nativeNooselet) && 'no native nooselet built'}, async () => {
      const folder = mkdtempSync(path.join(tmpdir(), 'gallows-download-'));
      const page = await web.browser.newPage();
      const client = await page.createCDPSession();
      await client.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
      await page.goto(`${web.origin}/index.html`);
      await edit(page, 'Spelling: week 12!', 'zebra\n\ncrème\nyak', 'This list holds 3 words.');
      await page.click('.list-actions button:nth-child(4)');
      const file = path.join(folder, 'SPELLING.LST');
      for (let wait = 0; !existsSync(file) && wait < 500; wait++) {
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      assert.equal(readFileSync(file, 'utf8'), 'zebra\r\n\r\ncrème\r\nyak\r\n');
      assert.equal(
          execFileSync(nativeNooselet, ['--check-list', file], {encoding: 'utf8'}),
          `${file} holds 3 words.\nline 2: blank, skipped\n`);
      await page.close();
      rmSync(folder, {recursive: true, force: true});
    });

// The Top Ten from the options menu, and back to the menu.
async function topTen(page) {
  await waitForScreen(page, atMenu, 'the options menu');
  await page.keyboard.type('e');
  const table = await waitForScreen(page, (s) => at(s, 27, 2, 'Nooselet Top Ten'), 'the Top Ten');
  await page.keyboard.type(' ');
  return namesIn(table);
}

// A word played to its end and the turn closed into the Top Ten, saved.
async function playIntoTopTen(page, name, words) {
  await playFirstWord(page, name, words);
  await page.keyboard.type('m');
  await waitForScreen(page, (s) => s[6].startsWith('Press <ANY KEY> for Top Ten'), 'the results');
  await page.keyboard.type(' ');
  await waitForScreen(
      page, (s) => at(s, 24, 19, 'Press <ANY KEY> for Options Menu'), 'the Top Ten');
  await page.waitForFunction(() => window.gallowsFiles.saves > 0 && !window.gallowsFiles.pending);
  await page.keyboard.type(' ');
}

test(
    'a list of one\'s own keeps its own Top Ten; the bundled list finds its table as it was',
    async () => {
      const context = await web.browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(`${web.origin}/nooselet.html?${query}`);
      await waitForScreen(page, atMenu, 'the options menu');
      const playList = async () => {
        await edit(page, 'Class', 'zebra\nyak', 'This list holds 2 words.');
        await Promise.all([page.waitForNavigation(), page.click('.list-actions button')]);
      };
      const bundled = async () => {
        await page.click('.word-list-bundled');
        await page.waitForFunction(
            () => document.querySelector('.word-list-status').textContent.includes('bundled'));
        await page.reload();
      };

      await playList();
      await playIntoTopTen(page, 'Ann', ['ZEBRA', 'YAK']);
      assert.deepEqual(await topTen(page), ['Ann']);
      await bundled();
      assert.deepEqual(await topTen(page), []);
      await playIntoTopTen(page, 'Bob', bundledWords);
      assert.deepEqual(await topTen(page), ['Bob']);
      await playList();
      assert.deepEqual(await topTen(page), ['Ann']);
      await bundled();
      assert.deepEqual(await topTen(page), ['Bob']);
      await context.close();
    });
