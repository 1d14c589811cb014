// The game page's layout: the whole 80 x 25 grid as large as the screen allows, with the touch
// keys beside it on a screen wider than tall and under it otherwise. The grid is sized in one
// step and shown only then, so that nothing on the page moves once it is seen.
(function() {
'use strict';

const term = window.gallowsTerminal;
const screen = document.getElementById('screen');
const stage = document.getElementById('stage');
const keys = document.getElementById('keys');
const grid = screen.querySelector('.xterm-screen');

window.gallowsDrawGrid(term);

// Font sizes go in quarters of a pixel, from 4 px to 96 px.
const smallest = 16;
const largest = 384;
// The touch keys' least height beside the grid; their gap and the panel's padding, in CSS px.
const keyHeight = 40;
const keyGap = 2;

function fits(quarters, width, height) {
  // The renderer lays the cells out on whole device pixels as soon as the font changes.
  term.options.fontSize = quarters / 4;
  const box = grid.getBoundingClientRect();
  return box.width <= width && box.height <= height;
}

// Beside the grid the keys take as many columns as their height needs, and the grid the rest.
function arrangeKeys() {
  if (keys.hidden) return;
  const slots =
      [...keys.children].reduce((n, key) => n + (key.classList.contains('wide') ? 2 : 1), 0);
  const style = getComputedStyle(keys);
  const height = keys.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  const rows = Math.max(1, Math.floor((height + keyGap) / (keyHeight + keyGap)));
  keys.style.setProperty('--key-columns', String(Math.ceil(slots / rows)));
}

// The largest font whose grid fits the stage: the cells grow with the font, though not in
// proportion, as they are rounded to device pixels.
let fitted = '';
function fit() {
  arrangeKeys();
  const width = stage.clientWidth;
  const height = stage.clientHeight;
  fitted = width + 'x' + height + '@' + devicePixelRatio;
  if (!width || !height) return;
  let low = smallest;
  let high = largest + 1;  // low fits, or is the least there is; high does not fit
  while (high - low > 1) {
    const middle = (low + high) >> 1;
    if (fits(middle, width, height)) {
      low = middle;
    } else {
      high = middle;
    }
  }
  if (term.options.fontSize !== low / 4) term.options.fontSize = low / 4;
}

// A new size of the window, or of the keys, is fitted before the next paint; any other change of
// the stage (the bar's lines, the note at the end) in the frame after it.
addEventListener('resize', fit);
new ResizeObserver(() => {
  const size = stage.clientWidth + 'x' + stage.clientHeight + '@' + devicePixelRatio;
  if (size !== fitted) requestAnimationFrame(fit);
}).observe(stage);
document.addEventListener('DOMContentLoaded', () => {
  fit();
  screen.classList.add('fitted');
  // The keyboard goes to the game once it is shown, as a hidden grid could not take it; not while
  // the touch keys show, as the device's own keyboard would then come up over them.
  if (document.activeElement === document.body && keys.hidden) window.gallowsPage.focus();
});

window.gallowsLayout = {fit};
})();
