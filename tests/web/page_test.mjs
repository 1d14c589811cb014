// A game's page around the game: a refused setting, the keyboard after a click anywhere, rows
// that meet without a seam, and the site installed and played with no network.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {at, atMenu, bundledWords, fontOf, launch, monospaceFonts, playToRescue, rows, serve, servedInBrowser, waitForScreen} from './site.mjs';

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
      const {x, y, bar} = await page.evaluate(() => {
        const stage = document.getElementById('stage').getBoundingClientRect();
        const grid = document.querySelector('.xterm-screen').getBoundingClientRect();
        const bar = document.getElementById('bar').getBoundingClientRect();
        return {
          ...(grid.left - stage.left > 4 ? {x: stage.left + 2, y: stage.top + stage.height / 2} :
                                           {x: stage.left + stage.width / 2, y: stage.bottom - 2}),
          bar: {x: bar.right - 2, y: bar.top + bar.height / 2},
        };
      });
      const elsewhere = [
        () => page.mouse.click(x, y),
        () => page.click('#keys-switch'),
        () => page.mouse.click(bar.x, bar.y),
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

// Nothing moves while the page loads: the grid has its size before it is first shown. The layout
// shifts are summed from the start of the page to the options menu.
test('the page does not shift its layout from loading to the options menu', async () => {
  const phone = {isMobile: true, hasTouch: true, deviceScaleFactor: 3};
  for (const viewport of [
         {width: 1024, height: 640}, {width: 390, height: 844, ...phone},
         {width: 844, height: 390, isLandscape: true, ...phone}
       ]) {
    const page = await web.browser.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      window.layoutShift = 0;
      new PerformanceObserver((list) => {
        for (const shift of list.getEntries()) window.layoutShift += shift.value;
      }).observe({type: 'layout-shift', buffered: true});
    });
    await page.goto(`${web.origin}/nooselet.html?speed=0&seed=1993&sound=off`);
    await waitForScreen(page, atMenu, 'the options menu');
    const shift = await page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => resolve(window.layoutShift))));
    assert.ok(shift <= 0.02, `${viewport.width} x ${viewport.height}: a shift of ${shift}`);
    await page.close();
  }
});

// The colours of the page's pixels at sets of CSS pixel points, read from one screenshot.
async function pixels(page, sets) {
  const shot = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (png, sets) => {
    const image =
        await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const at = ([x, y]) => [...context
                                .getImageData(
                                    Math.floor(x * devicePixelRatio + 1e-6),
                                    Math.floor(y * devicePixelRatio + 1e-6), 1, 1)
                                .data.slice(0, 3)];
    return sets.map((points) => points.map(at));
  }, shot, sets);
}

// The frame's lines where two cells meet: the double vertical line down the menu's left side,
// between rows 7 and 8, and the double horizontal line along its top, between columns 21 and 22.
// The colours across a line in the middle of its cell are the colours on the cells' boundary, on
// the device pixel before it and the one after it.
async function checkSeams(page, what) {
  const screen = await rows(page);
  const column = screen[6].indexOf('\u2551');
  assert.ok(column > 0 && screen[7][column] === '\u2551', screen.join('\n'));
  assert.ok(screen[3].substr(20, 2) === '\u2550\u2550', screen.join('\n'));
  const cell = await page.evaluate(() => {
    const grid = document.querySelector('.xterm-screen').getBoundingClientRect();
    return {
      left: grid.left,
      top: grid.top,
      width: grid.width / 80,
      height: grid.height / 25,
      pixel: 1 / devicePixelRatio
    };
  });
  const steps = (from, length) => Array.from(
      {length: Math.floor(length / cell.pixel)}, (_, i) => from + (i + 0.5) * cell.pixel);
  const lines = [
    {
      // Across the vertical line: each device pixel of the cell's width, at heights y.
      points: (y) => steps(cell.left + cell.width * column, cell.width).map((x) => [x, y]),
      middle: cell.top + cell.height * 6.5,
      boundary: cell.top + cell.height * 7,
    },
    {
      points: (x) => steps(cell.top + cell.height * 3, cell.height).map((y) => [x, y]),
      middle: cell.left + cell.width * 20.5,
      boundary: cell.left + cell.width * 21,
    },
  ];
  const near = [-cell.pixel, 0, cell.pixel];
  const found = await pixels(
      page,
      lines.flatMap(({points, middle, boundary}) =>
                        [points(middle), ...near.map((d) => points(boundary + d))]));
  lines.forEach((_, i) => {
    const [line, ...boundary] = found.slice(i * 4, i * 4 + 4);
    assert.ok(line.some(([red]) => red > 100), `${what}: no line in ${JSON.stringify(line)}`);
    boundary.forEach((colours, j) => {
      assert.deepEqual(colours, line, `${what}, ${near[j]} from the boundary`);
    });
  });
}

// The sizes and pixel densities of laptops, tablets and phones; the canvas, a fallback, on a few.
const screens = [[1024, 640, 1], [390, 844, 2.625], [777, 555, 1.5], [844, 390, 3]];
const renderers = [['webgl', [], screens], ['canvas', ['--disable-webgl'], screens.slice(0, 2)]];

test(
    'the rows and columns meet without a seam, whatever the monospace font, size and pixel density, drawn by WebGL or on a canvas without it',
    async () => {
      for (const font of monospaceFonts) {
        for (const [renderer, flags, sizes] of renderers) {
          const chromium = await launch(flags, font);
          try {
            for (const [width, height, deviceScaleFactor] of sizes) {
              const what = `${font}, ${renderer}, ${width} x ${height} at ${deviceScaleFactor}`;
              const page = await chromium.browser.newPage();
              await page.setViewport({width, height, deviceScaleFactor});
              await page.goto(`${web.origin}/nooselet.html?speed=0&seed=1993&sound=off`);
              await waitForScreen(page, atMenu, `the options menu, ${what}`);
              assert.equal(
                  await page.$eval('.xterm', (element) => element.dataset.renderer), renderer);
              assert.equal(await fontOf(page, '#bar a'), font);
              await checkSeams(page, what);
              await page.close();
            }
          } finally {
            await chromium.close();
          }
        }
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
