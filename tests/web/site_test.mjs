// The static site in headless Chromium: each game's page as a player meets it.
// Run: node --test tests/web/site_test.mjs with GALLOWS_SITE set to the built site folder.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

const root = new URL('../../', import.meta.url).pathname;
const puppeteer = createRequire(path.join(root, 'web/package.json'))('puppeteer-core');
const site = process.env.GALLOWS_SITE || path.join(root, 'build-web/site');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let server;
let origin;
let browser;
let profile;

before(async () => {
  server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
    cwd: site,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  origin = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const port = /port (\d+)/.exec(String(text));
      if (port) resolve(`http://127.0.0.1:${port[1]}`);
    });
    server.on('exit', () => reject(new Error('the static server stopped')));
  });
  profile = mkdtempSync(path.join(tmpdir(), 'gallows-chromium-'));
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`
    ],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  if (profile) rmSync(profile, {recursive: true, force: true});
});

// The 25 rows the terminal emulator shows.
async function rows(page) {
  return page.evaluate(() => {
    const buffer = window.gallowsTerminal.buffer.active;
    return Array.from({length: 25}, (_, y) => buffer.getLine(y).translateToString());
  });
}

// The colours of a cell (1-based) as #rrggbb, or 'default' for the emulator's own.
async function colours(page, column, row) {
  return page.evaluate((x, y) => {
    const cell = window.gallowsTerminal.buffer.active.getLine(y).getCell(x);
    const hex = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
    return {
      fg: cell.isFgRGB() ? hex(cell.getFgColor()) : 'default',
      bg: cell.isBgRGB() ? hex(cell.getBgColor()) : 'default',
    };
  }, column - 1, row - 1);
}

// Waits until the screen passes the check and the program waits for a key: each screen empties
// the keyboard before it waits, so keys go in only then.
async function waitForScreen(page, check, what) {
  const limit = Date.now() + 20000;
  for (;;) {
    const screen = await rows(page);
    const waiting = await page.evaluate(() => window.gallowsWaitingForKey);
    if (waiting && check(screen)) return screen;
    if (Date.now() > limit) assert.fail(`${what} did not come:\n${screen.join('\n')}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const at = (screen, column, row, text) => screen[row - 1].substr(column - 1, text.length) === text;
const atMenu = (screen) => screen[18].includes('Press Choice <A-I>');

async function openGame(program, query) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 640});
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${origin}/${program}.html?${query}`);
  return {page, errors};
}

// The word on the play screen: its letters so far ('' where not found yet), from the marks row.
function shownWord(screen) {
  const marks = screen[20];
  const word = [];
  for (let x = 0; x < marks.length; x++) {
    if (marks[x] === '\u2584') word.push(screen[19][x] === ' ' ? '' : screen[19][x]);
  }
  return word;
}

// The next letter to try: the commonest among the listed words that still fit what is shown.
function nextGuess(words, shown, tried) {
  const fits = words.filter(
      (w) => w.length === shown.length &&
          [...w].every((c, i) => (shown[i] ? c === shown[i] : !tried.has(c))));
  const counts = new Map();
  for (const w of fits)
    for (const c of new Set(w))
      if (!tried.has(c)) counts.set(c, (counts.get(c) || 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1))[0][0];
}

test(
    'nooselet: the menu in its colours, a word to the rescue, a Top Ten that outlives a reload',
    async () => {
      const words = readFileSync(path.join(root, 'data/NOOSELET.LST'), 'latin1')
                        .split(/\r?\n/)
                        .map((w) => w.trim().toUpperCase())
                        .filter((w) => /^[A-Z]+$/.test(w));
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

      const tried = new Set();
      while (!screen[17].includes('Correct, Zoe')) {
        assert.ok(!screen[17].includes('hung'), `hung:\n${screen.join('\n')}`);
        const letter = nextGuess(words, shownWord(screen), tried);
        tried.add(letter);
        await page.keyboard.type(letter.toLowerCase());
        screen = await waitForScreen(
            page,
            (s) => s[17].includes('Correct, Zoe') || s[17].includes('hung') ||
                s[19].includes(letter) || s.some((r) => r.substr(68, 1) === letter),
            `the answer to ${letter}`);
      }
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
  const page = await browser.newPage();
  const messages = [];
  page.on('console', (message) => messages.push(message.text()));
  await page.goto(`${origin}/nooselet.html?seed=7&speed=fast`);
  await page.waitForFunction(() => window.gallowsExitCode !== undefined, {timeout: 10000});
  assert.equal(await page.evaluate(() => window.gallowsExitCode), 2);
  assert.ok(
      messages.some(
          (text) => text.includes('speed=fast is invalid: a decimal number from 0 to 100')),
      messages.join('\n'));
  await page.close();
});

const gallowsfestBuilt = existsSync(path.join(site, 'gallowsfest.html'));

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
