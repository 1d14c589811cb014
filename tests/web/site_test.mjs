// The static site in headless Chromium: each game's page as a player meets it.
// Run: node --test tests/web/ with GALLOWS_SITE set to the built site folder.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {at, atMenu, bundledWords, colours, gallowsfestBuilt, playToRescue, rows, servedInBrowser, waitForScreen} from './site.mjs';

const web = servedInBrowser();

async function openGame(program, query) {
  const page = await web.browser.newPage();
  await page.setViewport({width: 1024, height: 640});
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${web.origin}/${program}.html?${query}`);
  return {page, errors};
}

test(
    'nooselet: the menu in its colours, a word to the rescue, a Top Ten that outlives a reload',
    async () => {
      const started = Date.now();
      const {page, errors} = await openGame('nooselet', 'speed=0&seed=1993&sound=off');
      let screen = await waitForScreen(page, atMenu, 'the options menu');
      console.log(`# page load to drawn menu: ${Date.now() - started} ms`);
      assert.ok(at(screen, 25, 5, 'Nooselet Options Menu'));
      assert.deepEqual(await colours(page, 25, 5), {fg: '#55ff55', bg: '#0000aa'});
      assert.deepEqual(await colours(page, 18, 8), {fg: '#ffff55', bg: '#0000aa'});  // <A>
      assert.deepEqual(await colours(page, 19, 8), {fg: '#55ffff', bg: '#0000aa'});
      assert.deepEqual(await colours(page, 11, 4), {fg: '#ffffff', bg: '#0000aa'});  // the frame

      await page.keyboard.type('a');
      await waitForScreen(
          page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
      await page.keyboard.type('Zoe');
      await page.keyboard.press('Enter');
      screen =
          await waitForScreen(page, (s) => s[1].startsWith('    Word number 1, Zoe'), 'word 1');

      await playToRescue(
          page, bundledWords, 'Zoe', (letter) => page.keyboard.type(letter.toLowerCase()));
      await waitForScreen(
          page, (s) => at(s, 25, 23, 'Press Choice  <W>ord - - <M>enu'), 'the choice');
      await page.keyboard.type('m');
      await waitForScreen(
          page, (s) => s[6].startsWith('Press <ANY KEY> for Top Ten'), 'the results');
      await page.keyboard.type(' ');
      screen = await waitForScreen(
          page, (s) => at(s, 24, 19, 'Press <ANY KEY> for Options Menu'), 'the Top Ten');
      assert.match(screen[5], /1 words with 100% is Zoe\.+ on /);
      await page.waitForFunction(
          () => window.gallowsFiles.saves > 0 && !window.gallowsFiles.pending);
      assert.deepEqual(errors, []);

      await page.reload();
      await waitForScreen(page, atMenu, 'the options menu after the reload');
      await page.keyboard.type('e');
      screen =
          await waitForScreen(page, (s) => at(s, 27, 2, 'Nooselet Top Ten'), 'the saved Top Ten');
      assert.match(screen[5], /1 words with 100% is Zoe\.+ on /);

      // The warning before the erasure blinks: shown and hidden in turn while the program waits.
      await page.keyboard.type(' ');
      await waitForScreen(page, atMenu, 'the options menu after the Top Ten');
      await page.keyboard.type('f');
      await waitForScreen(page, (s) => s[3].includes('WARNING'), 'the warning');
      const seen = new Set();
      for (const limit = Date.now() + 1500; Date.now() < limit && seen.size < 2;) {
        seen.add((await rows(page))[3].includes('WARNING') ? 'shown' : 'hidden');
        await new Promise((resolve) => setTimeout(resolve, 40));
      }
      assert.deepEqual([...seen].sort(), ['hidden', 'shown']);

      // Leaving: the farewell stays on the page, which offers to play again.
      await page.keyboard.press('Escape');
      await waitForScreen(page, atMenu, 'the options menu after the warning');
      await page.keyboard.type('i');
      await page.waitForFunction(() => window.gallowsExitCode !== undefined);
      assert.equal(await page.evaluate(() => window.gallowsExitCode), 0);
      assert.ok(await page.$eval('#ended', (note) => !note.hidden));
      assert.ok(
          (await rows(page)).some((row) => row.includes('I hope you have enjoyed the program')));
      await page.close();
    });

// The address's settings are those of the environment, by their keys, and checked alike.
test('nooselet: a setting the address gives that is not allowed ends the game', async () => {
  const page = await web.browser.newPage();
  const messages = [];
  page.on('console', (message) => messages.push(message.text()));
  await page.goto(`${web.origin}/nooselet.html?seed=7&speed=fast`);
  await page.waitForFunction(() => window.gallowsExitCode !== undefined, {timeout: 10000});
  assert.equal(await page.evaluate(() => window.gallowsExitCode), 2);
  assert.ok(
      messages.some(
          (text) => text.includes('speed=fast is invalid: a decimal number from 0 to 100')),
      messages.join('\n'));
  await page.close();
});

test(
    'gallowsfest: the menu in its colours, then the roster screens to the confirmation',
    {skip: !gallowsfestBuilt && 'gallowsfest is not built'}, async () => {
      const {page, errors} = await openGame('gallowsfest', 'speed=0&seed=1993&sound=off');
      const has = (row, text) => (s) => s[row - 1].includes(text);
      await waitForScreen(page, has(20, 'Press Choice  <1-6>'), 'the options menu');
      assert.deepEqual(await colours(page, 28, 4), {fg: '#55ff55', bg: '#0000aa'});

      await page.keyboard.type('1');
      await waitForScreen(page, has(6, 'Enter total number of players'), 'the count of players');
      await page.keyboard.type('2');
      await page.keyboard.press('Enter');
      await waitForScreen(
          page, has(6, 'Enter name of person who is going to enter the mystery word'),
          'the word-giver');
      await page.keyboard.type('Ann');
      await page.keyboard.press('Enter');
      for (const [number, name] of [[1, 'Bob'], [2, 'Cy']]) {
        await waitForScreen(
            page, has(6, `Please Enter Name of Player Number ${number}`), `player ${number}`);
        await page.keyboard.type(name);
        await page.keyboard.press('Enter');
      }
      const screen = await waitForScreen(page, has(7, 'Is this correct?'), 'the confirmation');
      assert.ok(
          screen[1].includes('A: Ann is going to enter the mystery words'), screen.join('\n'));
      assert.ok(at(screen, 28, 4, 'B: Bob') && at(screen, 28, 5, 'C: Cy'), screen.join('\n'));
      assert.deepEqual(errors, []);
      await page.close();
    });
