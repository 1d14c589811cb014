// The games on a phone: no keyboard, only taps on the touch keys under the screen.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {atMenu, atPartyMenu, bundledWords, gallowsfestBuilt, playToRescue, servedInBrowser, waitForScreen} from './site.mjs';

const web = servedInBrowser();

const portrait = {
  width: 390,
  height: 844,
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 3
};
const landscape = {
  ...portrait,
  width: 844,
  height: 390,
  isLandscape: true
};

const keyNames =
    [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789', 'Enter', 'Esc', 'Backspace', 'Space', 'Help'];

async function openOnPhone(program) {
  const page = await web.browser.newPage();
  await page.setViewport(portrait);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${web.origin}/${program}.html?speed=0&seed=1993&sound=off`);
  return {page, errors};
}

// A tap on the key whose accessible name is name.
async function tap(page, name) {
  const key = await page.$(`::-p-aria([name="${name}"][role="button"])`);
  assert.ok(key, `no key named ${name}`);
  await key.tap();
}

async function tapText(page, text) {
  for (const c of text) await tap(page, c === ' ' ? 'Space' : c);
}

// Where the grid and every key lie, and whether the page scrolls.
async function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return {
        left: r.left,
        top: r.top,
        right: r.right,
        bottom: r.bottom,
        width: r.width,
        height: r.height
      };
    };
    return {
      grid: box(document.querySelector('.xterm-screen')),
      keys: [...document.querySelectorAll('#keys button')].map(
          (key) => ({name: key.textContent, ...box(key)})),
      scrolls: document.documentElement.scrollHeight > innerHeight ||
          document.documentElement.scrollWidth > innerWidth,
    };
  });
}

test(
    'on a phone the keys are there, large enough, and share the screen with the whole grid',
    async () => {
      const {page, errors} = await openOnPhone('nooselet');
      await waitForScreen(page, atMenu, 'the options menu');
      for (const viewport of [portrait, landscape]) {
        await page.setViewport(viewport);
        await page.waitForFunction(
            () => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
        const {grid, keys, scrolls} = await layout(page);
        const what = `${viewport.width} x ${viewport.height}`;
        assert.ok(!scrolls, `${what}: the page scrolls`);
        for (const name of keyNames) {
          const key = keys.find((k) => k.name === name);
          assert.ok(key, `${what}: no key ${name}`);
          assert.ok(
              key.width >= 40 && key.height >= 40,
              `${what}: ${name} is ${key.width} x ${key.height}`);
          assert.ok(
              key.bottom <= viewport.height && key.right <= viewport.width,
              `${what}: ${name} is off the screen`);
          assert.ok(key.top >= grid.bottom, `${what}: ${name} covers the grid`);
        }
        assert.ok(
            grid.left >= 0 && grid.top >= 0 && grid.right <= viewport.width,
            `${what}: the grid is cut`);
        assert.ok(grid.width > viewport.width / 3, `${what}: the grid is ${grid.width} wide`);
        // The grid keeps its proportions: 80 cells across, 25 down.
        const cell = await page.evaluate(() => {
          const rows = document.querySelector('.xterm-rows');
          return {
            rows: rows.children.length,
            height: rows.children[0].getBoundingClientRect().height
          };
        });
        assert.equal(cell.rows, 25);
        assert.ok(
            Math.abs(cell.height * 25 - grid.height) < 1,
            `${what}: rows of ${cell.height} in ${grid.height}`);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });

test('on a phone, nooselet plays a word to the rescue with taps only', async () => {
  const {page, errors} = await openOnPhone('nooselet');
  await waitForScreen(page, atMenu, 'the options menu');
  await tap(page, 'A');
  await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
  await tapText(page, 'ZOEX');
  await tap(page, 'Backspace');
  await tap(page, 'Enter');
  await waitForScreen(page, (s) => s[1].startsWith('    Word number 1, ZOE'), 'word 1');
  await playToRescue(page, bundledWords, 'ZOE', (letter) => tap(page, letter));
  await tap(page, 'M');
  await waitForScreen(page, (s) => s[6].startsWith('Press <ANY KEY> for Top Ten'), 'the results');
  await tap(page, 'Space');
  const screen =
      await waitForScreen(page, (s) => s[18].includes('for Options Menu'), 'the Top Ten');
  assert.match(screen[5], /1 words with 100% is ZOE\.+ on /);
  await tap(page, 'Space');
  await waitForScreen(page, atMenu, 'the options menu again');
  // Each key sends what the emulator sends for the physical key.
  await page.evaluate(() => {
    window.sentByKeys = [];
    window.gallowsPage.send = (bytes) => window.sentByKeys.push(bytes);
  });
  const expected = [
    ['Help', '\x1bOP'], ['Esc', '\x1b'], ['Enter', '\r'], ['Backspace', '\x7f'], ['Space', ' '],
    ['Q', 'Q'], ['7', '7']
  ];
  for (const [name] of expected) await tap(page, name);
  assert.deepEqual(
      await page.evaluate(() => window.sentByKeys), expected.map(([, bytes]) => bytes));
  assert.deepEqual(errors, []);
  await page.close();
});

test(
    'on a phone, a party of 2 players and 1 word plays to the totals with taps only',
    {skip: !gallowsfestBuilt && 'gallowsfest is not built'}, async () => {
      const {page, errors} = await openOnPhone('gallowsfest');
      const has = (row, text) => (s) => s[row - 1].includes(text);
      await waitForScreen(page, atPartyMenu, 'the options menu');
      await tap(page, '1');
      await waitForScreen(page, has(6, 'Enter total number of players'), 'the count of players');
      await tap(page, '2');
      await tap(page, 'Enter');
      await waitForScreen(page, has(6, 'who is going to enter the mystery word'), 'the word-giver');
      await tapText(page, 'ANN');
      await tap(page, 'Enter');
      for (const [number, name] of [[1, 'BO'], [2, 'CY']]) {
        await waitForScreen(
            page, has(6, `Please Enter Name of Player Number ${number}`), `player ${number}`);
        await tapText(page, name);
        await tap(page, 'Enter');
      }
      await waitForScreen(page, has(7, 'Is this correct?'), 'the players to confirm');
      await tap(page, 'Y');
      await waitForScreen(page, has(9, 'Enter Word Number <1>'), 'word 1');
      await tapText(page, 'CAT');
      await tap(page, 'Enter');
      await waitForScreen(page, has(9, 'Enter Word Number <2>'), 'word 2');
      await tap(page, 'Enter');
      await waitForScreen(page, has(6, 'Is this correct?'), 'the words to confirm');
      await tap(page, 'Y');
      for (const name of ['BO', 'CY']) {
        await waitForScreen(page, has(12, 'Press <ANY KEY> When Ready'), `${name}'s turn`);
        await tap(page, 'Space');
        await waitForScreen(
            page, has(2, `It is ${name}'s turn for word number 1`), `${name}'s word`);
        await tapText(page, 'CAT');
        await waitForScreen(
            page, (s) => s[17].includes(`Correct, ${name}`) && s[22].includes('Press <ENTER>'),
            `${name}'s rescue`);
        await tap(page, 'Enter');
      }
      const screen = await waitForScreen(page, has(1, 'Gallowsfest Total Scores'), 'the totals');
      assert.match(screen[2], /^ {4}BO\.+ 0 /);
      assert.match(screen[3], /^ {4}CY\.+ 0 /);
      await tap(page, 'Enter');
      await waitForScreen(page, atPartyMenu, 'the options menu again');
      assert.deepEqual(errors, []);
      await page.close();
    });
