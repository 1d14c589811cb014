// What the browser tests share: the built site on a static server, headless Chromium, and the
// readings of a game's screen. Run the tests with GALLOWS_SITE set to the built site folder.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before} from 'node:test';

export const root = new URL('../../', import.meta.url).pathname;
const puppeteer = createRequire(path.join(root, 'web/package.json'))('puppeteer-core');
export const site = process.env.GALLOWS_SITE || path.join(root, 'build-web/site');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

export const gallowsfestBuilt = existsSync(path.join(site, 'gallowsfest.html'));

// A static server of a folder, the site's by default; its origin, and how to stop it.
export async function serve(folder = site) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
    cwd: folder,
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const origin = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const port = /port (\d+)/.exec(String(text));
      if (port) resolve(`http://127.0.0.1:${port[1]}`);
    });
    server.on('exit', () => reject(new Error('the static server stopped')));
  });
  return {origin, stop: () => server.kill()};
}

// The monospace fonts a page may meet, as Debian's font packages name them; the tests run with
// the first unless they choose another.
export const monospaceFonts =
    ['DejaVu Sans Mono', 'Liberation Mono', 'Noto Sans Mono', 'Noto Mono', 'Nimbus Mono PS'];

// A fontconfig set-up in folder that finds the system's fonts and gives monospace to family
// alone, so that a page's monospace text does not depend on what the machine prefers.
function fontConfig(folder, family) {
  const file = path.join(folder, 'fonts.conf');
  writeFileSync(file, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>${path.join(tmpdir(), 'gallows-fontconfig')}</cachedir>
  <match target="pattern">
    <test name="family"><string>monospace</string></test>
    <edit name="family" mode="assign" binding="strong"><string>${family}</string></edit>
  </match>
</fontconfig>
`);
  return file;
}

// Headless Chromium with a profile of its own, removed when it closes, whose monospace font is
// the one given.
export async function launch(extra = [], font = monospaceFonts[0]) {
  const profile = mkdtempSync(path.join(tmpdir(), 'gallows-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    env: {...process.env, FONTCONFIG_FILE: fontConfig(profile, font)},
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, ...extra
    ],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// For a test file: the folder (the site's by default) served and a browser launched before its
// tests, both stopped after them; the origin and the browser are there once the tests run.
export function servedInBrowser(folder = () => site) {
  const shared = {origin: null, browser: null};
  let server;
  let chromium;
  before(async () => {
    server = await serve(folder());
    chromium = await launch();
    shared.origin = server.origin;
    shared.browser = chromium.browser;
  });
  after(async () => {
    if (chromium) await chromium.close();
    if (server) server.stop();
  });
  return shared;
}

// The family of the font the page draws selector's text in, as the system found it.
export async function fontOf(page, selector) {
  const client = await page.createCDPSession();
  await client.send('DOM.enable');
  await client.send('CSS.enable');
  const {root} = await client.send('DOM.getDocument');
  const {nodeId} = await client.send('DOM.querySelector', {nodeId: root.nodeId, selector});
  const {fonts} = await client.send('CSS.getPlatformFontsForNode', {nodeId});
  await client.detach();
  return fonts[0].familyName;
}

// Resolves once the page has drawn a frame after the changes made so far.
export const nextFrame = (page) => page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// The 25 rows the terminal emulator shows.
export async function rows(page) {
  return page.evaluate(() => {
    const buffer = window.gallowsTerminal.buffer.active;
    return Array.from({length: 25}, (_, y) => buffer.getLine(y).translateToString());
  });
}

// The colours of a cell (1-based) as #rrggbb, or 'default' for the emulator's own.
export async function colours(page, column, row) {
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
export async function waitForScreen(page, check, what) {
  const limit = Date.now() + 20000;
  for (;;) {
    const screen = await rows(page);
    const waiting = await page.evaluate(() => window.gallowsWaitingForKey);
    if (waiting && check(screen)) return screen;
    if (Date.now() > limit) assert.fail(`${what} did not come:\n${screen.join('\n')}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

export const at = (screen, column, row, text) =>
    screen[row - 1].substr(column - 1, text.length) === text;
export const atMenu = (screen) => screen[18].includes('Press Choice <A-I>');
export const atPartyMenu = (screen) => screen[19].includes('Press Choice  <1-6>');

// The bundled word list, as the game reads it.
export const bundledWords = readFileSync(path.join(root, 'data/NOOSELET.LST'), 'latin1')
                                .split(/\r?\n/)
                                .map((w) => w.trim().toUpperCase())
                                .filter((w) => /^[A-Z]+$/.test(w));

// The word on the play screen: its letters so far ('' where not found yet), from the marks row.
export function shownWord(screen) {
  const marks = screen[20];
  const word = [];
  for (let x = 0; x < marks.length; x++) {
    if (marks[x] === '\u2584') word.push(screen[19][x] === ' ' ? '' : screen[19][x]);
  }
  return word;
}

// The next letter to try: the commonest among the listed words that still fit what is shown.
export function nextGuess(words, shown, tried) {
  const fits = words.filter(
      (w) => w.length === shown.length &&
          [...w].every((c, i) => (shown[i] ? c === shown[i] : !tried.has(c))));
  const counts = new Map();
  for (const w of fits)
    for (const c of new Set(w))
      if (!tried.has(c)) counts.set(c, (counts.get(c) || 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1))[0][0];
}

// The names that hold places on a Top Ten screen, sorted; the places No One holds left out.
export const namesIn = (screen) => screen.slice(5, 15)
                                .map((row) => /% is (\w+)\./.exec(row))
                                .filter(Boolean)
                                .map((found) => found[1])
                                .filter((name) => name !== 'No')
                                .sort();

// From the options menu of nooselet, a new game for name and its first word played to the rescue,
// the letters typed; returns the screen of the choice that follows.
export async function playFirstWord(page, name, words = bundledWords) {
  await waitForScreen(page, atMenu, 'the options menu');
  await page.keyboard.type('a');
  await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  await waitForScreen(page, (s) => s[1].startsWith(`    Word number 1, ${name}`), 'word 1');
  return playToRescue(page, words, name, (letter) => page.keyboard.type(letter));
}

// Plays nooselet's word on the screen to its rescue, each letter given by press, until the
// choice of the next word or the menu; returns that screen.
export async function playToRescue(page, words, name, press) {
  let screen = await rows(page);
  const tried = new Set();
  while (!screen[17].includes(`Correct, ${name}`)) {
    assert.ok(!screen[17].includes('hung'), `hung:\n${screen.join('\n')}`);
    const letter = nextGuess(words, shownWord(screen), tried);
    tried.add(letter);
    await press(letter);
    screen = await waitForScreen(
        page,
        (s) => s[17].includes(`Correct, ${name}`) || s[17].includes('hung') ||
            s[19].includes(letter) || s.some((r) => r.substr(68, 1) === letter),
        `the answer to ${letter}`);
  }
  return waitForScreen(
      page, (s) => at(s, 25, 23, 'Press Choice  <W>ord - - <M>enu'), 'the choice');
}
