// What makes a game's page playable by every player. A screen reader hears the game through a
// polite live region, told by the program each time it waits for a key or pauses, and can read the
// screen's text at any time; F6 moves the keyboard between the game and the page's controls; a
// player who asks for reduced motion sees nothing blink. Adds its part to Module.gallows.
(function() {
'use strict';

const term = window.gallowsTerminal;
const page = window.gallowsPage;
const screen = document.getElementById('screen');
const said = document.getElementById('said');
const mirror = document.querySelector('#screen-text .rows');
const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');

// Lines as paragraphs, so that a screen reader pauses between them.
function paragraphs(text) {
  const block = document.createElement('div');
  for (const line of text.split('\n')) {
    const p = document.createElement('p');
    p.textContent = line;
    block.appendChild(p);
  }
  return block;
}

// Each announcement replaces the last with new nodes, so that one said again is heard again;
// those made in one run of the program, with no wait between them (no waits at all, at speed 0),
// add up, as the reader hears only what the region holds once the run is over. Without a screen
// text the mirror stays as it is.
let shownText = null;
let gathering = false;
function announce(text, screenText) {
  if (text && gathering) {
    said.firstChild.append(...paragraphs(text).childNodes);
  } else if (text) {
    said.replaceChildren(paragraphs(text));
    gathering = true;
    queueMicrotask(() => (gathering = false));
  }
  if (screenText !== undefined && screenText !== shownText) {
    shownText = screenText;
    mirror.replaceChildren(paragraphs(screenText));
  }
}

// F6, as between a browser's panes: from the game to the page's first control, and from
// anywhere on the page back to the game. The game never gets it.
addEventListener('keydown', (event) => {
  if (event.key !== 'F6') return;
  event.preventDefault();
  event.stopImmediatePropagation();
  if (screen.contains(document.activeElement)) {
    document.querySelector('header a, header button').focus();
  } else {
    page.focus();
  }
}, true);
term.textarea.setAttribute('aria-label', 'Game keys');
term.textarea.setAttribute('aria-describedby', 'f6-hint');

function steadyCursor() { term.options.cursorBlink = !reducedMotion.matches; }
reducedMotion.addEventListener('change', steadyCursor);
steadyCursor();

Object.assign(window.Module.gallows, {
  announce,
  reducedMotion: () => reducedMotion.matches,
});
})();
