// The touch keys: an on-screen keyboard beside or under the game's screen for a device without a
// physical keyboard, or on demand. Each key sends what the emulator sends for the physical key.
(function() {
'use strict';

const page = window.gallowsPage;
const panel = document.getElementById('keys');
const toggle = document.getElementById('keys-switch');

// Label, bytes sent, and whether the key is twice as wide.
const letters = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'].map((c) => [c, c, false]);
const digits = [...'1234567890'].map((c) => [c, c, false]);
// A few marks for the names, which take any character.
const marks = [...'.,-\'&'].map((c) => [c, c, false]);
const controls = [
  ['Space', ' ', true],
  ['Backspace', '\x7f', true],
  ['Enter', '\r', true],
  ['Esc', '\x1b', false],
];

for (const [label, bytes, wide] of [...letters, ...digits, ...marks, ...controls]) {
  const key = document.createElement('button');
  key.type = 'button';
  key.textContent = label;
  if (wide) key.className = 'wide';
  key.addEventListener('click', () => page.send(bytes));
  panel.appendChild(key);
}

// The keys show from the start where the device has no fine pointer to go with a keyboard, as
// on phones and tablets.
const touchOnly = matchMedia('(hover: none) and (pointer: coarse)').matches;

function show(shown) {
  panel.hidden = !shown;
  toggle.setAttribute('aria-pressed', String(shown));
  window.gallowsLayout.fit();
}
toggle.addEventListener('click', () => show(panel.hidden));
page.onTouchKeys(() => !panel.hidden);

// The device's own keyboard, for names with characters the keys do not offer.
document.getElementById('device-keyboard').addEventListener('click', () => {
  show(false);
  page.focus();
});
show(touchOnly);
})();
