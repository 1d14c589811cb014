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

// Shown, they leave nothing editable focused, which would bring the device's keyboard up over them.
function show(shown) {
  if (shown && document.activeElement.closest('#screen')) document.activeElement.blur();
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

// A keyboard typed on while the game does not have the focus (the touch keys show, or one of them
// was tapped) types into the game as the emulator would, so that a tablet's or a touch laptop's
// keyboard works beside the touch keys. The page's links and buttons keep their own keys, and the
// browser its function keys, which the games do not use.
const sequences = {
  Enter: '\r',
  Backspace: '\x7f',
  Escape: '\x1b',
  ArrowUp: '\x1b[A',
  ArrowDown: '\x1b[B',
  ArrowRight: '\x1b[C',
  ArrowLeft: '\x1b[D',
  Home: '\x1b[H',
  End: '\x1b[F',
  Insert: '\x1b[2~',
  Delete: '\x1b[3~',
  PageUp: '\x1b[5~',
  PageDown: '\x1b[6~',
};
function bytesOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  if ([...event.key].length === 1) return event.key;
  return sequences[event.key] || null;
}
document.addEventListener('keydown', (event) => {
  if (event.defaultPrevented || !document.getElementById('ended').hidden) return;
  const target = event.target;
  const onKey = panel.contains(target);
  if (!onKey && target !== document.body && target !== document.documentElement) return;
  if (onKey && (event.key === 'Enter' || event.key === ' ')) return;
  const bytes = bytesOf(event);
  if (bytes === null) return;
  event.preventDefault();
  page.send(bytes);
});
})();
