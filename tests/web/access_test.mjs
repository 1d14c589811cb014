// Every player: axe-core finds nothing on the pages but the games' own palette, F6 moves between
// the game and the page, a screen reader hears a word played by keyboard in both games, and with
// reduced motion blinking text stands still.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {at, atMenu, atPartyMenu, bundledWords, gallowsfestBuilt, nextGuess, root, rows, servedInBrowser, shownWord, waitForScreen} from './site.mjs';

const web = servedInBrowser();
const axeSource = readFileSync(path.join(root, 'web/node_modules/axe-core/axe.min.js'), 'utf8');
const graphics = /[\u2500-\u259f]/;

// A page whose live region is listened to: each announcement, its paragraphs as lines.
async function open(program, query, media = []) {
  const page = await web.browser.newPage();
  await page.setViewport({width: 1024, height: 640});
  await page.emulateMediaFeatures(media);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.evaluateOnNewDocument(() => {
    window.gallowsHeard = [];
    document.addEventListener('DOMContentLoaded', () => {
      const region = document.getElementById('said');
      if (!region) return;
      new MutationObserver(() => window.gallowsHeard.push(
                               [...region.querySelectorAll('p')].map((p) => p.textContent).join('\n')))
          .observe(region, {childList: true});
    });
  });
  await page.goto(`${web.origin}/${program}?${query}`);
  return {page, errors};
}

const heard = (page) => page.evaluate(() => window.gallowsHeard);

// The violations axe-core finds, but for the contrast of the games' own palette in the grid.
async function violations(page) {
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document);
    return result.violations.map((v) => ({
                                   id: v.id,
                                   targets: v.nodes.map((n) => n.target.join(' ')),
                                   inGrid: v.nodes.every(
                                       (n) => document.querySelector(n.target[0])?.closest('#screen')),
                                 }));
  });
  return found.filter((v) => !(v.id === 'color-contrast' && v.inGrid));
}

test('axe-core finds no violation on the index page, the menus and a word in play', async () => {
  const {page} = await open('index.html', '');
  assert.deepEqual(await violations(page), [], 'the index page');
  await page.goto(`${web.origin}/nooselet.html?speed=0&seed=1993&sound=off`);
  await waitForScreen(page, atMenu, 'the options menu');
  assert.deepEqual(await violations(page), [], 'nooselet\'s menu');
  await page.keyboard.type('a');
  await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
  await page.keyboard.type('Zoe');
  await page.keyboard.press('Enter');
  await waitForScreen(page, (s) => s[1].startsWith('    Word number 1, Zoe'), 'word 1');
  assert.deepEqual(await violations(page), [], 'a word in play');
  if (gallowsfestBuilt) {
    await page.goto(`${web.origin}/gallowsfest.html?speed=0&seed=1993&sound=off`);
    await waitForScreen(page, atPartyMenu, 'the party\'s menu');
    assert.deepEqual(await violations(page), [], 'gallowsfest\'s menu');
  }
  await page.close();
});

test('F6 takes the keyboard from the game to the page and back; the game never gets it', async () => {
  const {page, errors} = await open('nooselet.html', 'speed=0&seed=1993&sound=off');
  await waitForScreen(page, atMenu, 'the options menu');
  await page.evaluate(() => {
    window.sentToGame = [];
    window.gallowsTerminal.onData((bytes) => window.sentToGame.push(bytes));
  });
  const focused = () => page.evaluate(() => document.activeElement.closest('#screen') ?
                                          'game' :
                                          document.activeElement.textContent);
  assert.equal(await focused(), 'game');
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'Games');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Touch keys');
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'game');
  assert.deepEqual(await page.evaluate(() => window.sentToGame), []);
  await page.keyboard.type('e');
  await waitForScreen(page, (s) => at(s, 27, 2, 'Nooselet Top Ten'), 'the Top Ten');
  assert.deepEqual(errors, []);
  await page.close();
});

// Waits until the program waits for a key with something new said, and returns what was said.
async function nextHeard(page, count, what) {
  await waitForScreen(page, () => true, what);
  await page.waitForFunction((n) => window.gallowsHeard.length > n, {}, count);
  return (await heard(page)).slice(count).join('\n');
}

test('a screen reader hears nooselet\'s menu, the play screen, a hit, a miss and the outcome',
     async () => {
       const {page, errors} = await open('nooselet.html', 'speed=0&seed=1993&sound=off');
       await waitForScreen(page, atMenu, 'the options menu');
       assert.equal(await page.$eval('#said', (e) => e.getAttribute('aria-live')), 'polite');
       const menu = (await heard(page)).at(-1);
       // At speed 0 the title box before it is said in the same breath.
       assert.match(menu, /(^|\n)Nooselet Options Menu\nA, New\/First Game\nB, New Player\n/);
       assert.match(menu, /\nH, Turn Sound OFF\nI, Exit The Program\nPress Choice A to I\nQuillbrookwell\nGames For Good Company$/);
       const mirror = await page.$eval('#screen-text', (e) => e.innerText);
       assert.ok(mirror.includes('I, Exit The Program'), mirror);

       await page.keyboard.type('a');
       await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the prompt');
       await page.keyboard.type('Zoe');
       await waitForScreen(page, (s) => s.some((r) => r.includes('Zoe')), 'the name typed');
       let count = (await heard(page)).length;
       await page.keyboard.press('Enter');
       const screen = await waitForScreen(page, (s) => s[1].includes('Word number 1'), 'word 1');
       const length = shownWord(screen).length;
       let said = await nextHeard(page, count, 'the play screen');
       assert.match(said, /^Word number 1, Zoe\b/);
       assert.ok(said.includes('\nLetters not used: none yet.\n'), said);
       assert.ok(said.endsWith(`\nWord: ${Array(length).fill('blank').join(', ')}`), said);

       // A letter in no word of that length misses; then the likeliest letters, to the rescue.
       const words = bundledWords.filter((w) => w.length === length);
       const miss = [...'ZQXJKVWYFBGHMPUCDLNORSTAEI'].find((c) => words.every((w) => !w.includes(c)));
       const tried = new Set([miss]);
       count = (await heard(page)).length;
       await page.keyboard.type(miss);
       said = await nextHeard(page, count, 'the miss');
       assert.match(said, new RegExp(`^Letters not used: ${miss}\\. 1 miss of 11\\.`));
       let outcome = '';
       while (!outcome) {
         const shown = shownWord(await rows(page));
         const letter = nextGuess(words, shown, tried);
         tried.add(letter);
         count = (await heard(page)).length;
         await page.keyboard.type(letter);
         said = await nextHeard(page, count, `the answer to ${letter}`);
         const now = shownWord(await rows(page)).map((c) => c || 'blank').join(', ');
         if (said.includes('Correct, Zoe')) {
           outcome = said;
         } else if (!said.startsWith('Letters not used')) {
           assert.equal(said, `Word: ${now}`);
         }
       }
       assert.ok(!/blank/.test(outcome), outcome);
       assert.match(outcome, /^Correct, Zoe\nWord: [A-Z](, [A-Z])*\n/);
       assert.ok(!(await heard(page)).some((text) => graphics.test(text)), 'box drawing heard');
       assert.deepEqual(errors, []);
       await page.close();
     });

test('a screen reader hears the timed screens as they are drawn, and the end with the keyboard on "Play again"',
     async () => {
       const {page, errors} = await open('nooselet.html', 'speed=0&seed=1993&sound=off');
       await waitForScreen(page, atMenu, 'the options menu');
       const menu = (await heard(page)).join('\n');
       assert.match(menu, /^Nooselet\nSeries Version 6\.4\nDecember 9, 1993\nMade with care for happy players everywhere\nBy\nQuillbrookwell\ngames\nfor\ngood\ncompany\nNooselet Options Menu\n/);
       await page.keyboard.type('a');
       await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
       let count = (await heard(page)).length;
       await page.keyboard.press('Enter');
       await waitForScreen(page, (s) => s[1].includes('Word number 1'), 'word 1');
       assert.match(
           await nextHeard(page, count, 'the name picked'),
           /^Since you've forgotten your name\nI'll have to call you something\.\.\.\nI'm thinking!\nUh!\nNaw!\nYou wouldn't like that one\.\.\.\nHeck!\nI know what I'll call you,\n'(.+)!'\nWord number 1, \1\n/);
       await page.keyboard.press('Escape');
       await waitForScreen(page, atMenu, 'the options menu again');
       count = (await heard(page)).length;
       await page.keyboard.type('i');
       await page.waitForFunction(() => document.activeElement.textContent === 'Play again');
       assert.equal(
           (await heard(page)).slice(count).join('\n'),
           'Nooselet\nI hope you have enjoyed the program\nQuillbrookwell\ngames\nfor\ngood\ncompany\n' +
               'The game has ended. Play again or go back.');
       assert.equal(await page.$eval('#screen-text .rows', (e) => e.innerText.trim()),
                    'Nooselet\n\nI hope you have enjoyed the program\n\nQuillbrookwell\n\ngames for good company');
       // Tab goes through the page's links, both ways, no longer typed into the game.
       await page.keyboard.press('Tab');
       assert.equal(await page.evaluate(() => document.activeElement.textContent), 'back');
       await page.keyboard.down('Shift');
       await page.keyboard.press('Tab');
       await page.keyboard.press('Tab');
       await page.keyboard.up('Shift');
       assert.equal(await page.evaluate(() => document.activeElement.closest('#screen')), null);
       assert.deepEqual(errors, []);
       await page.close();
     });

test(
    'a screen reader hears a party turn: whose turn, the word\'s gaps, a miss, a hit, the outcome',
    {skip: !gallowsfestBuilt && 'gallowsfest is not built'}, async () => {
      const {page, errors} = await open('gallowsfest.html', 'speed=0&seed=1993&sound=off');
      const has = (row, text) => (s) => s[row - 1].includes(text);
      await waitForScreen(page, atPartyMenu, 'the options menu');
      await page.keyboard.type('1');
      await waitForScreen(page, has(6, 'Enter total number of players'), 'the count of players');
      await page.keyboard.type('2');
      await page.keyboard.press('Enter');
      await waitForScreen(page, has(6, 'who is going to enter the mystery word'), 'the giver');
      await page.keyboard.type('ANN');
      await page.keyboard.press('Enter');
      for (const [number, name] of [[1, 'BO'], [2, 'CY']]) {
        await waitForScreen(page, has(6, `Name of Player Number ${number}`), `player ${number}`);
        await page.keyboard.type(name);
        await page.keyboard.press('Enter');
      }
      await waitForScreen(page, has(7, 'Is this correct?'), 'the players to confirm');
      await page.keyboard.type('y');
      await waitForScreen(page, has(9, 'Enter Word Number <1>'), 'word 1');
      await page.keyboard.type('cat');
      await page.keyboard.press('Enter');
      await waitForScreen(page, has(9, 'Enter Word Number <2>'), 'word 2');
      await page.keyboard.press('Enter');
      await waitForScreen(page, has(6, 'Is this correct?'), 'the words to confirm');
      let count = (await heard(page)).length;
      await page.keyboard.type('y');
      assert.match(await nextHeard(page, count, 'the first turn'), /Player BO's Turn\nPress ANY KEY When Ready/i);
      const turn = [];
      for (const key of [' ', 'x', 'c', 'a', 't']) {
        count = (await heard(page)).length;
        await page.keyboard.type(key);
        turn.push(await nextHeard(page, count, `the answer to ${key}`));
      }
      assert.match(turn[0], /^It is BO's turn for word number 1\n/);
      assert.ok(turn[0].includes('\nLetters not used: none yet.\n'), turn[0]);
      assert.ok(turn[0].endsWith('\nWord: blank, blank, blank'), turn[0]);
      assert.match(turn[1], /^Letters not used: X\. 1 miss of 11\./);
      assert.equal(turn[2], 'Word: C, blank, blank');
      assert.equal(turn[3], 'Word: C, A, blank');
      assert.match(turn[4], /^Correct, BO\nWord: C, A, T\b/);
      assert.ok(!(await heard(page)).some((text) => graphics.test(text)), 'box drawing heard');
      assert.deepEqual(errors, []);
      await page.close();
    });

// The warning of the Top Ten's erasure, which blinks, as the page shows it over time: the
// browser's clock is made to run for a few blinks at once, and every row 4 drawn is kept.
async function warningOverTime(media) {
  const {page, errors} = await open('nooselet.html', 'speed=0&seed=1993&sound=off', media);
  await waitForScreen(page, atMenu, 'the options menu');
  await page.keyboard.type('f');
  await waitForScreen(page, (s) => s[3].includes('WARNING'), 'the warning');
  await page.evaluate(() => {
    window.rowsDrawn = [];
    window.gallowsTerminal.onWriteParsed(() => window.rowsDrawn.push(
                                            window.gallowsTerminal.buffer.active.getLine(3).translateToString(true)));
  });
  const cdp = await page.createCDPSession();
  const expired = new Promise((resolve) => cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
  await cdp.send('Emulation.setVirtualTimePolicy', {policy: 'advance', budget: 2000});
  await expired;
  await cdp.send('Emulation.setVirtualTimePolicy', {policy: 'advance'});
  const drawn = await page.evaluate(() => window.rowsDrawn);
  const now = (await rows(page))[3];
  const blinkAttribute =
      await page.evaluate(() => window.gallowsTerminal.buffer.active.getLine(3).getCell(19).isBlink());
  assert.deepEqual(errors, []);
  await page.close();
  return {drawn, now, blinkAttribute};
}

test('with reduced motion blinking text stands still; otherwise it blinks', async () => {
  const blinking = await warningOverTime([]);
  assert.ok(blinking.drawn.some((row) => row.trim() === ''), JSON.stringify(blinking.drawn));
  const steady =
      await warningOverTime([{name: 'prefers-reduced-motion', value: 'reduce'}]);
  assert.ok(steady.drawn.every((row) => row.includes('WARNING')), JSON.stringify(steady.drawn));
  assert.ok(steady.now.includes('WARNING'), steady.now);
  assert.equal(steady.blinkAttribute, 0);
});
