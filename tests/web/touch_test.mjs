// The games on a phone: no keyboard, only taps on the touch keys under the screen.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {atMenu, atPartyMenu, bundledWords, gallowsfestBuilt, launch, monospaceFonts, nextFrame, playToRescue, servedInBrowser, waitForScreen} from './site.mjs';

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
    [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789', ...'.,-\'&', 'Enter', 'Esc', 'Backspace', 'Space'];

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

// Where the grid, every key and the bar's controls lie, whether the line about turning the phone
// shows, and whether the page scrolls.
async function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return {
        name: element.textContent,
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
      keys: [...document.querySelectorAll('#keys button')].map(box),
      controls: [...document.querySelectorAll('#bar a, #bar button:not([hidden])')].map(box),
      turnHint: document.getElementById('turn-hint').checkVisibility(),
      scrolls: document.documentElement.scrollHeight > innerHeight ||
          document.documentElement.scrollWidth > innerWidth,
    };
  });
}

// Held sideways the keys stand beside the grid and its rows are large; upright they stand under a
// grid as wide as the screen, and a line says that turning the phone gives a bigger screen.
test(
    'on a phone the keys are there, large enough, beside or under the whole grid, whatever the monospace font',
    async () => {
      for (const font of monospaceFonts) {
        const chromium = await launch([], font);
        try {
          const page = await chromium.browser.newPage();
          await page.setViewport(portrait);
          const errors = [];
          page.on('pageerror', (error) => errors.push(error.message));
          await page.goto(`${web.origin}/nooselet.html?speed=0&seed=1993&sound=off`);
          await waitForScreen(page, atMenu, 'the options menu');
          for (const viewport of [portrait, landscape]) {
            await page.setViewport(viewport);
            await nextFrame(page);
            const {grid, keys, controls, turnHint, scrolls} = await layout(page);
            const what = `${font}, ${viewport.width} x ${viewport.height}`;
            const sideways = viewport === landscape;
            assert.ok(!scrolls, `${what}: the page scrolls`);
            assert.deepEqual(keys.map((k) => k.name).sort(), [...keyNames].sort(), what);
            for (const key of keys) {
              assert.ok(
                  key.width >= 40 && key.height >= 40,
                  `${what}: ${key.name} is ${key.width} x ${key.height}`);
              assert.ok(
                  key.bottom <= viewport.height && key.right <= viewport.width,
                  `${what}: ${key.name} is off the screen`);
              assert.ok(
                  sideways ? key.left >= grid.right : key.top >= grid.bottom,
                  `${what}: ${key.name} covers the grid`);
            }
            for (const control of controls) {
              assert.ok(
                  control.width >= 24 && control.height >= 24,
                  `${what}: ${control.name} is ${control.width} x ${control.height}`);
            }
            assert.ok(
                grid.left >= 0 && grid.top >= 0 && grid.right <= viewport.width &&
                    grid.bottom <= viewport.height,
                `${what}: the grid is cut`);
            if (sideways) {
              assert.ok(grid.height / 25 >= 12, `${what}: rows of ${grid.height / 25}`);
            } else {
              // As wide as whole device pixels for each of the 80 columns allow.
              const column = 1 / viewport.deviceScaleFactor;
              assert.ok(
                  grid.width > viewport.width - 80 * column,
                  `${what}: the grid is ${grid.width} wide`);
            }
            assert.equal(turnHint, !sideways, `${what}: the line about turning the phone`);
          }
          assert.deepEqual(errors, []);
        } finally {
          await chromium.close();
        }
      }
    });

// The element that has the focus, and whether it takes typed text.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return {
    name: element.className || element.tagName,
    editable: element.isContentEditable ||
        (element.matches('textarea, input') && !element.readOnly && !element.disabled),
  };
});

test('on a phone, nooselet plays a word to the rescue with taps only', async () => {
  const {page, errors} = await openOnPhone('nooselet');
  await waitForScreen(page, atMenu, 'the options menu');
  // A tap on the grid, anywhere or where the emulator keeps its text area, would bring up the
  // device's keyboard over the touch keys if it focused something editable.
  const targets = await page.evaluate(
      () => ['.xterm-screen', '.xterm-helper-textarea'].map((selector) => {
        const r = document.querySelector(selector).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      }));
  for (const [x, y] of targets) {
    await page.touchscreen.tap(x, y);
    assert.equal((await focused(page)).editable, false, `a tap at ${x}, ${y}`);
  }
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
    ['Esc', '\x1b'], ['Enter', '\r'], ['Backspace', '\x7f'], ['Space', ' '],
    ['Q', 'Q'], ['7', '7']
  ];
  for (const [name] of expected) await tap(page, name);
  assert.deepEqual(
      await page.evaluate(() => window.sentByKeys), expected.map(([, bytes]) => bytes));
  // On purpose, the device's own keyboard.
  await tap(page, 'Device keyboard');
  assert.deepEqual(await focused(page), {name: 'xterm-helper-textarea', editable: true});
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

// A tablet with a keyboard: the keyboard types into the game beside the touch keys, as the
// emulator would, and the touch keys asked for after the device's keyboard put that away.
test('with the touch keys shown a hardware keyboard types into the game', async () => {
  const {page, errors} = await openOnPhone('nooselet');
  await waitForScreen(page, atMenu, 'the options menu');
  assert.equal((await focused(page)).editable, false);
  await page.keyboard.type('e');
  await waitForScreen(page, (s) => s[18].includes('for Options Menu'), 'the Top Ten');
  await page.keyboard.press('Enter');
  await waitForScreen(page, atMenu, 'the options menu again');
  await page.evaluate(() => {
    window.sentByKeys = [];
    window.gallowsPage.send = (bytes) => window.sentByKeys.push(bytes);
  });
  const expected = [
    ['a', 'a'], ['Enter', '\r'], ['Backspace', '\x7f'], ['Escape', '\x1b'], ['Space', ' '],
    ['ArrowUp', '\x1b[A'], ['Delete', '\x1b[3~']
  ];
  for (const [key] of expected) await page.keyboard.press(key);
  // A key tapped keeps the keyboard's keys going to the game.
  await tap(page, 'Q');
  await page.keyboard.press('7');
  assert.deepEqual(
      await page.evaluate(() => window.sentByKeys),
      [...expected.map(([, bytes]) => bytes), 'Q', '7']);
  await tap(page, 'Device keyboard');
  assert.deepEqual(await focused(page), {name: 'xterm-helper-textarea', editable: true});
  await tap(page, 'Touch keys');
  assert.equal((await focused(page)).editable, false);
  assert.equal(await page.$eval('#keys', (e) => e.hidden), false);
  assert.deepEqual(errors, []);
  await page.close();
});
