// The page once the program has ended: a screen reader hears the note that says so, the keyboard
// goes to "Play again" and Tab moves through the page's links, no longer typed into the game, and
// the touch keys, with nothing left to type into, are put away.
(function() {
'use strict';

const term = window.gallowsTerminal;
const screen = document.getElementById('screen');
const note = document.getElementById('ended');
const keys = document.getElementById('keys');
let over = false;

// The emulator would take Tab as a key for the program; once it has ended, Tab leaves the game.
addEventListener('keydown', (event) => {
  if (over && event.key === 'Tab' && screen.contains(document.activeElement)) {
    event.stopImmediatePropagation();
  }
}, true);

const programEnded = window.Module.gallows.ended;
window.Module.gallows.ended = (exitCode) => {
  programEnded(exitCode);
  over = true;
  term.options.disableStdin = true;
  term.textarea.tabIndex = -1;
  if (!keys.hidden) {
    keys.hidden = true;
    document.getElementById('keys-switch').setAttribute('aria-pressed', 'false');
    window.gallowsLayout.fit();
  }
  window.Module.gallows.announce(note.textContent.replace(/\s+/g, ' ').trim());
  note.querySelector('.again').focus();
};
})();
