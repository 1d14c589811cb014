// A game's page: the terminal emulator the program draws on and types into, the speaker's
// oscillators, the address's settings, the word list of one's own and the program's saved
// files. The program reaches all of it through Module.gallows.
(function() {
'use strict';

const program = document.body.dataset.program;
const query = new URLSearchParams(location.search);
const site = window.gallowsSite;

// The VGA text palette, colour 0 (black) to 15 (white).
const vga = [
  '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa', '#555555',
  '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'
];
const names = ['black', 'blue', 'green', 'cyan', 'red', 'magenta', 'yellow', 'white'];
const theme = {
  background: vga[0],
  foreground: vga[7],
  cursor: vga[7],
  cursorAccent: vga[0]
};
names.forEach((name, i) => {
  theme[name] = vga[i];
  theme['bright' + name[0].toUpperCase() + name.slice(1)] = vga[i + 8];
});

const term = new Terminal({
  cols: 80,
  rows: 25,
  scrollback: 0,
  fontFamily: 'monospace',
  fontSize: 16,
  lineHeight: 1,
  letterSpacing: 0,
  theme,
  cursorBlink: true,
  customGlyphs: true,
  drawBoldTextInBrightColors: false,
  minimumContrastRatio: 1,
});
const screen = document.getElementById('screen');
term.open(screen);

// Keyboard: what the emulator or the touch keys send, as UTF-8 bytes, bounded so that a paste
// cannot grow it without end; the program's key queue is bounded in its turn.
const inputLimit = 4096;
const encoder = new TextEncoder();
let input = [];
let waiting = null;
function send(text) {
  for (const byte of encoder.encode(text)) {
    if (input.length < inputLimit) input.push(byte);
  }
  if (waiting) waiting();
}
term.onData(send);

// A click or touch anywhere on the page gives the keyboard to the game; only a touch with the
// touch keys shown leaves it alone, as the device's own keyboard would then cover the screen.
let touchKeysShown = () => false;
document.addEventListener('mousedown', (event) => {
  if (event.target.closest('a, input, dialog')) return;
  event.preventDefault();
});
let touchWithKeys = false;
document.addEventListener('pointerdown', (event) => {
  if (event.target.closest('a, input, dialog')) return;
  touchWithKeys = event.pointerType === 'touch' && touchKeysShown();
  if (!touchWithKeys) term.focus();
});
// The emulator takes the focus on the mouse-down that a touch also makes; kept from it, so that
// a tap on the grid does not bring up the device's keyboard over the touch keys.
screen.addEventListener('mousedown', (event) => {
  if (!touchWithKeys) return;
  event.stopPropagation();
  event.preventDefault();
}, true);
term.focus();

// Whether the program waits for a key: a test types only then, as a screen empties the
// keyboard before it waits.
window.gallowsWaitingForKey = false;

function waitInput(timeoutMs, forKey, wakeUp) {
  let timer = null;
  window.gallowsWaitingForKey = forKey;
  const resume = () => {
    window.gallowsWaitingForKey = false;
    waiting = null;
    if (timer !== null) clearTimeout(timer);
    wakeUp();
  };
  if (input.length > 0) {
    setTimeout(resume, 0);
    return;
  }
  waiting = resume;
  if (timeoutMs >= 0) timer = setTimeout(resume, timeoutMs);
}

function takeInput(capacity) {
  const bytes = input.slice(0, capacity);
  input = input.slice(bytes.length);
  return new Uint8Array(bytes);
}

// Sound: the browser lets it play only after a gesture, so the audio clock starts with the
// first key or click; until then the speaker is silent.
let audio = null;
function startAudio() {
  if (!audio) audio = new AudioContext();
  if (audio.state !== 'running') audio.resume();
}
addEventListener('keydown', startAudio, true);
addEventListener('pointerdown', startAudio, true);

let oscillator = null;
function note(kind, at, hz, until, from, to) {
  if (kind === 0) {
    const gain = new GainNode(audio, {gain: from});
    oscillator = new OscillatorNode(audio, {type: 'square', frequency: hz});
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(at);
  } else if (kind === 1) {
    if (oscillator) oscillator.stop(at);
    oscillator = null;
  } else {
    const level = new ConstantSourceNode(audio, {offset: from});
    level.offset.setValueAtTime(from, at);
    level.offset.linearRampToValueAtTime(to, until);
    level.connect(audio.destination);
    level.start(at);
    level.stop(until);
  }
}

// Files: the program's directory, kept in the site's storage and shared with the page's other
// tabs. A kept file is read and replaced under the lock on them, with what the other tabs saved
// loaded first; the count of saves lets a test know when they are done.
// The page's storage is the player's own, so the Top Ten of a list that came with the program
// ($XDG_DATA_HOME/gallows) and of a list named to it (the current directory) is one folder.
const dataHome = '/home/web_user/' + program;
const home = dataHome + '/gallows';
const programDirectory = '/game/';
const files = {
  saves: 0,
  pending: false
};
// A word list of one's own keeps its own Top Ten, as a list in a folder of its own does in a
// terminal: its files are stored under the list's name.
let filesOf = program;
window.gallowsFiles = files;
let releaseFiles = null;

function localFiles() {
  return FS.readdir(home).filter(
      (name) => name !== '.' && name !== '..' && FS.isFile(FS.stat(home + '/' + name).mode));
}

async function loadFiles() {
  const saved = await site.readFiles(filesOf);
  for (const name of localFiles()) {
    if (!(name in saved)) FS.unlink(home + '/' + name);
  }
  for (const [name, bytes] of Object.entries(saved)) FS.writeFile(home + '/' + name, bytes);
}

function saveFiles() {
  const kept = {};
  for (const name of localFiles()) kept[name] = FS.readFile(home + '/' + name);
  return site.writeFiles(filesOf, kept);
}

function lockFiles(wakeUp) {
  const held = (release) => {
    const go = () => {
      releaseFiles = release;
      wakeUp();
    };
    loadFiles().then(go, go);
  };
  if (navigator.locks) {
    navigator.locks.request('gallows-files:' + site.folder + program, () => new Promise(held));
  } else {
    held(() => {});
  }
}

function unlockFiles() {
  const release = releaseFiles;
  releaseFiles = null;
  files.pending = true;
  saveFiles().then(() => files.saves++, () => {}).finally(() => {
    files.pending = false;
    release();
  });
}

// The program finds the files it carries beside itself, as it does when installed.
function placeProgram() { FS.symlink(programDirectory + program, '/proc/self/exe'); }

function openFiles() {
  FS.mkdir(dataHome);
  FS.mkdir(home);
  FS.chdir(home);
  // A program that reads no environment (gallowsfest keeps no files) has none in its page.
  if (typeof ENV !== 'undefined') ENV.XDG_DATA_HOME = dataHome;
}

// The word list of one's own, put beside the program and named to it as its argument, as a
// terminal's user names a file on the command line.
function placeWordList() {
  if (!document.querySelector('.word-list')) return;
  addRunDependency('gallows-word-list');
  const done = () => removeRunDependency('gallows-word-list');
  site.wordList.read(program).then((kept) => {
    if (kept) {
      // A list named as the bundled one, in any case, takes its place.
      const name = kept.name.toUpperCase();
      for (const entry of FS.readdir(programDirectory)) {
        if (entry.toUpperCase() === name) FS.unlink(programDirectory + entry);
      }
      FS.writeFile(programDirectory + kept.name, kept.bytes);
      Module.arguments.push('--', kept.name);
      filesOf = program + ':' + name;
    }
    done();
  }, done);
}

// The program reads its settings from the address by their keys: ?speed=0&seed=7&sound=off;
// the index page's sound switch stands for sound=off where the address does not say.
function addressValue(key) {
  if (query.has(key)) return query.get(key);
  return key === 'sound' && site.sound.off() ? 'off' : null;
}

// What the program said on its way out; a refusal of the settings is shown on the page with a
// way to the game without them.
const complaints = [];
const refusedSettings = 2;
function ended(exitCode) {
  window.gallowsExitCode = exitCode;
  // The program's end unwinds without its destructors: a lock it still held goes back here.
  if (releaseFiles) unlockFiles();
  const note = document.getElementById('ended');
  if (exitCode === refusedSettings && complaints.length) {
    note.querySelector('.reason').textContent = complaints.join('\n');
    const again = note.querySelector('.again');
    again.href = location.pathname;
    again.textContent = 'Play without these settings';
  }
  note.hidden = false;
}

window.Module = {
  thisProgram: program,
  arguments: [],
  preRun: [placeProgram, openFiles, placeWordList],
  printErr: (line) => {
    complaints.push(line);
    console.error(line);
  },
  gallows: {
    write: (bytes) => term.write(bytes),
    takeInput,
    waitInput,
    lockFiles,
    unlockFiles,
    addressValue,
    audioClock: () => (audio && audio.state === 'running' ? audio.currentTime : -1),
    note,
    ended,
  },
};
window.gallowsTerminal = term;
window.gallowsPage = {
  send,
  focus: () => term.focus(),
  onTouchKeys: (shown) => (touchKeysShown = shown),
};
})();
