// A game's page: the terminal emulator the program draws on and types into, the speaker's
// oscillators, the address's settings and the program's saved files. The program reaches all of
// it through Module.gallows.
(function() {
'use strict';

const program = document.body.dataset.program;
const query = new URLSearchParams(location.search);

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
term.focus();
screen.addEventListener('mousedown', () => term.focus());

// The whole 80 x 25 grid, as large as the window allows.
function fit() {
  const grid = screen.querySelector('.xterm-screen');
  if (!grid || !grid.offsetWidth) return;
  const scale = Math.min(innerWidth / grid.offsetWidth, innerHeight / grid.offsetHeight);
  screen.style.transform = 'scale(' + scale + ')';
  screen.style.left = (innerWidth - grid.offsetWidth * scale) / 2 + 'px';
  screen.style.top = (innerHeight - grid.offsetHeight * scale) / 2 + 'px';
}
addEventListener('resize', fit);
requestAnimationFrame(fit);

// Keyboard: what the emulator sends, as UTF-8 bytes, bounded so that a paste cannot grow it
// without end; the program's key queue is bounded in its turn.
const inputLimit = 4096;
const encoder = new TextEncoder();
let input = [];
let waiting = null;
term.onData((text) => {
  for (const byte of encoder.encode(text)) {
    if (input.length < inputLimit) input.push(byte);
  }
  if (waiting) waiting();
});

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

// Files: the program's directory lives in IndexedDB. Changes are saved at the program's next
// wait, in one transaction; the count of saves lets a test know when they are done.
const home = '/home/web_user/' + program;
const programDirectory = '/game/';
let savedState = '';
let saving = false;
const files = {
  saves: 0,
  pending: false
};
window.gallowsFiles = files;

function directoryState() {
  return FS.readdir(home)
      .filter((name) => name !== '.' && name !== '..')
      .map((name) => {
        const info = FS.stat(home + '/' + name);
        return name + ':' + info.size + ':' + info.mtime.getTime();
      })
      .join('/');
}

function persist() {
  if (saving) return;
  const state = directoryState();
  if (state === savedState) return;
  saving = true;
  files.pending = true;
  FS.syncfs(false, (error) => {
    saving = false;
    if (!error) {
      savedState = state;
      files.saves++;
    }
    files.pending = false;
    if (!error && directoryState() !== savedState) persist();
  });
}

// The program finds the files it carries beside itself, as it does when installed.
function placeProgram() {
  FS.symlink(programDirectory + program, '/proc/self/exe');
}

function openFiles() {
  FS.mkdir(home);
  FS.mount(IDBFS, {}, home);
  FS.chdir(home);
  addRunDependency('gallows-files');
  FS.syncfs(true, () => {
    savedState = directoryState();
    removeRunDependency('gallows-files');
  });
}

window.Module = {
  thisProgram: program,
  preRun: [placeProgram, openFiles],
  gallows: {
    write: (bytes) => term.write(bytes),
    takeInput,
    waitInput,
    persist,
    // The program reads its settings from the address by their keys: ?speed=0&seed=7&sound=off.
    addressValue: (key) => query.get(key),
    audioClock: () => (audio && audio.state === 'running' ? audio.currentTime : -1),
    note,
    ended: (exitCode) => {
      window.gallowsExitCode = exitCode;
      document.getElementById('ended').hidden = false;
    },
  },
};
window.gallowsTerminal = term;
})();
