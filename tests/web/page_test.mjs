// A game's page around the game: a refused setting, the keyboard after a click anywhere, rows
// that meet without a seam, and the site installed and played with no network.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {at, atMenu, bundledWords, launch, playToRescue, rows, serve, servedInBrowser, waitForScreen} from './site.mjs';

const web = servedInBrowser();

async function open(query, viewport = {
  width: 1024,
  height: 640
}) {
  const page = await web.browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${web.origin}/nooselet.html?${query}`);
  return {page, errors};
}

test(
    'a refused setting is shown on the page with the way to the game without settings',
    async () => {
      const {page} = await open('speed=abc&sound=off');
      await page.waitForFunction(() => window.gallowsExitCode !== undefined);
      assert.equal(await page.evaluate(() => window.gallowsExitCode), 2);
      const note =
          await page.$eval('#ended', (element) => ({
                                       shown: !element.hidden,
                                       reason: element.querySelector('.reason').textContent,
                                       again: element.querySelector('.again').href,
                                     }));
      assert.ok(note.shown);
      assert.match(note.reason, /\bspeed=abc is invalid: /);
      assert.equal(note.again, `${web.origin}/nooselet.html`);
      await Promise.all([page.waitForNavigation(), page.click('#ended .again')]);
      assert.equal(page.url(), `${web.origin}/nooselet.html`);
  await page.waitForFunction(() => window.gallowsTerminal.buffer.active.getLine(0) !== undefined &&
                                   window.gallowsExitCode === undefined);
      await page.close();
    });

test(
    'a click anywhere on the page, in the dark bars or on its buttons, leaves the keys to the game',
    async () => {
      const {page, errors} = await open('speed=0&seed=1993&sound=off');
      await waitForScreen(page, atMenu, 'the options menu');
      const {x, y} = await page.evaluate(() => {
        const stage = document.getElementById('stage').getBoundingClientRect();
        const grid = document.querySelector('.xterm-screen').getBoundingClientRect();
        return grid.left - stage.left > 4 ? {x: stage.left + 2, y: stage.top + stage.height / 2} :
                                            {x: stage.left + stage.width / 2, y: stage.bottom - 2};
      });
      const elsewhere = [
        () => page.mouse.click(x, y),
        () => page.click('#keys-switch'),
        () => page.mouse.click(1020, 636),
        () => page.click('#keys-switch'),
        () => page.click('.word-list-status'),
      ];
      for (const click of elsewhere) {
        await click();
        await page.keyboard.type('e');
        await waitForScreen(page, (s) => at(s, 27, 2, 'Nooselet Top Ten'), 'the Top Ten');
        await page.keyboard.type(' ');
        await waitForScreen(page, atMenu, 'the options menu');
      }
      assert.deepEqual(errors, []);
      await page.close();
    });

// The colour of the page's pixels at CSS pixel points, read from a screenshot.
async function pixels(page, points) {
  const shot = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (png, points) => {
    const image =
        await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return points.map(
        ([x, y]) => [...context
                         .getImageData(
                             Math.floor(x * devicePixelRatio + 1e-6),
                             Math.floor(y * devicePixelRatio + 1e-6), 1, 1)
                         .data.slice(0, 3)]);
  }, shot, points);
}

// The frame's double vertical line down the menu's left side, in rows 7 and 8: the colours
// across its cell in the middle of row 7 are the colours on the boundary with row 8, on the
// device pixel just above it and just below it.
async function checkSeams(page, what) {
  await waitForScreen(page, atMenu, 'the options menu');
  const screen = await rows(page);
  const column = screen[6].indexOf('\u2551');
  assert.ok(column > 0 && screen[7][column] === '\u2551', screen.join('\n'));
  const cell = await page.evaluate((column) => {
    const grid = document.querySelector('.xterm-screen').getBoundingClientRect();
    const width = grid.width / 80;
    const height = grid.height / 25;
    return {
      left: grid.left + width * column,
      width,
      middle: grid.top + height * 6.5,
      boundary: grid.top + height * 7,
      pixel: 1 / devicePixelRatio
    };
  }, column);
  // Each device pixel across the cell.
  const across = Array.from(
      {length: Math.floor(cell.width / cell.pixel)}, (_, i) => cell.left + (i + 0.5) * cell.pixel);
  const middle = await pixels(page, across.map((x) => [x, cell.middle]));
  assert.ok(middle.some(([red]) => red > 100), `${what}: no line in ${JSON.stringify(middle)}`);
  for (const dy of [-cell.pixel, 0, cell.pixel]) {
    const found = await pixels(page, across.map((x) => [x, cell.boundary + dy]));
    assert.deepEqual(found, middle, `${what}, ${dy} from the boundary`);
  }
}

test(
    'the rows meet without a seam: the frame\'s double lines run on from row to row, at every size',
    async () => {
      for (const [width, height] of [[1024, 640], [777, 555], [390, 844]]) {
        const {page} = await open('speed=0&seed=1993&sound=off', {width, height});
        await checkSeams(page, `${width} x ${height}`);
        await page.close();
      }
      // Device pixels of other sizes, as the screen gives them rather than as emulated.
      for (const [ratio, width, height] of [[1.5, 1280, 900], [2.625, 390, 844]]) {
        const other = await launch([`--force-device-scale-factor=${ratio}`]);
        const page = await other.browser.newPage();
        await page.setViewport({width, height, deviceScaleFactor: 0});
        await page.goto(`${web.origin}/nooselet.html?speed=0&seed=1993&sound=off`);
        await checkSeams(page, `${width} x ${height} at ${ratio}`);
        await other.close();
      }
    });

test('installable, and once visited the site starts and plays with no network', async () => {
  const own = await serve();
  const page = await web.browser.newPage();
  await page.setViewport({width: 1024, height: 640});
  const manifest = await (await fetch(`${own.origin}/site.webmanifest`)).json();
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color, '#0000aa');
  assert.ok(manifest.name);
  for (const size of ['192x192', '512x512']) {
    const icon = manifest.icons.find((i) => i.sizes === size);
    assert.ok(icon, `no icon of ${size}`);
    assert.equal((await fetch(`${own.origin}/${icon.src}`)).status, 200);
  }

  await page.goto(`${own.origin}/index.html`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  own.stop();
  await page.goto(`${own.origin}/nooselet.html?speed=0&seed=1993&sound=off`);
  await waitForScreen(page, atMenu, 'the options menu offline');
  await page.keyboard.type('a');
  await waitForScreen(page, (s) => s[7].includes('Please type in your name'), 'the name prompt');
  await page.keyboard.type('Zoe');
  await page.keyboard.press('Enter');
  await waitForScreen(page, (s) => s[1].startsWith('    Word number 1, Zoe'), 'word 1');
  await playToRescue(page, bundledWords, 'Zoe', (letter) => page.keyboard.type(letter));
  await page.goto(`${own.origin}/`);
  assert.ok((await page.$$('a[href="nooselet.html"]')).length > 0);
  await page.close();
});
