// What every page of the site shares: its storage in this browser, kept apart for each copy of
// the site by the folder it is served from; the word list of one's own and the sound switch;
// and the service worker that keeps the site for playing offline.
(function() {
'use strict';

const folder = location.pathname.replace(/[^/]*$/, '');

// One IndexedDB database for every copy on the origin, its keys led by the copy's folder.
let database = null;
function openDatabase() {
  if (!database) {
    database = new Promise((resolve, reject) => {
      const request = indexedDB.open('gallows', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  return database;
}

// Runs work on the store in one transaction; resolves with what work returned once it is done.
async function transact(mode, work) {
  const db = await openDatabase();
  return new Promise((resolve, reject) => {
    const transaction = db.transaction('files', mode);
    let result;
    transaction.oncomplete = () => resolve(result);
    transaction.onerror = transaction.onabort = () => reject(transaction.error);
    result = work(transaction.objectStore('files'));
  });
}

const range = (prefix) => IDBKeyRange.bound(prefix, prefix + '\uffff');

// A program's files, by name: read all at once, and replaced all at once.
async function readFiles(program) {
  const prefix = folder + program + '/';
  const found = {};
  await transact('readonly', (store) => {
    const request = store.openCursor(range(prefix));
    request.onsuccess = () => {
      const cursor = request.result;
      if (!cursor) return;
      found[cursor.key.slice(prefix.length)] = cursor.value;
      cursor.continue();
    };
  });
  return found;
}

function writeFiles(program, files) {
  const prefix = folder + program + '/';
  return transact('readwrite', (store) => {
    store.delete(range(prefix));
    for (const [name, bytes] of Object.entries(files)) store.put(bytes, prefix + name);
  });
}

// The word list of one's own, kept beside the program's files: {name, bytes, note, title}, or
// undefined; the note is what the program's check said of it, the title the name it was given in
// the editor, where it was made there.
const wordListKey = (program) => folder + program + ':word-list';
const wordList = {
  read: (program) => transact('readonly', (store) => store.get(wordListKey(program)))
                         .then((request) => request.result),
  keep: (program, list) => transact('readwrite', (store) => {
    store.put(list, wordListKey(program));
  }),
  forget: (program) => transact(
      'readwrite',
      (store) => {
        store.delete(wordListKey(program));
      }),
};

// Sound off for every game, unless the address says otherwise.
const soundKey = 'gallows-sound:' + folder;
const sound = {
  off: () => localStorage.getItem(soundKey) === 'off',
  set: (on) => (on ? localStorage.removeItem(soundKey) : localStorage.setItem(soundKey, 'off')),
};

// The program's check of a file as its word list, {taken, note}, made in a worker that loads the
// program without running it. The note's first line is the phrase on the list; the lines after it
// tell the lines the program skips or cuts.
function checkWordList(program, bytes) {
  return new Promise((resolve, reject) => {
    const worker = new Worker('word_list_check.js');
    worker.onmessage = (event) => {
      worker.terminate();
      resolve(event.data);
    };
    worker.onerror = (event) => {
      worker.terminate();
      reject(new Error(event.message));
    };
    worker.postMessage({program, bytes});
  });
}

// The controls of the word list: a chooser, a drop anywhere on the page, a way back to the
// bundled list, and a line that tells which list the next start uses.
function offerWordList(box) {
  const program = box.dataset.program;
  const status = box.querySelector('.word-list-status');
  const chooser = box.querySelector('input[type=file]');
  const bundled = box.querySelector('.word-list-bundled');
  // The page comes with the line for the bundled list, so that the bar has its height at once.
  const bundledLine = status.textContent;
  const show = (kept) => {
    const note = kept && kept.note ? ', which ' + kept.note.split('\n')[0] : '';
    status.textContent =
        kept ? `Next start: the list ${kept.title || kept.name}${note}.` : bundledLine;
    bundled.hidden = !kept;
  };
  // A file the program would not take leaves the list as it was, and the line says why.
  const keep = async (file) => {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const {taken, note} = await checkWordList(program, bytes);
    const kept = await wordList.read(program);
    if (taken) {
      await wordList.keep(program, {name: file.name, bytes, note});
      show(await wordList.read(program));
    } else {
      show(kept);
      status.textContent =
          `${file.name} is not taken: it ${note.split('\n')[0]}. ${status.textContent}`;
    }
  };
  box.querySelector('.word-list-choose').addEventListener('click', () => chooser.click());
  chooser.addEventListener('change', () => {
    if (chooser.files.length) keep(chooser.files[0]);
    chooser.value = '';
  });
  bundled.addEventListener('click', async () => {
    await wordList.forget(program);
    show(undefined);
  });
  addEventListener('dragover', (event) => event.preventDefault());
  addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) keep(file);
  });
  wordList.read(program).then(show, () => show(undefined));
  // The editor, and a list shared by a link, come with scripts of their own, loaded when needed.
  box.addEventListener('word-list-kept', () => wordList.read(program).then(show));
  box.querySelector('.word-list-edit').addEventListener(
      'click', () => loadScript('word_list_editor.js').then(() => gallowsWordListEditor.open(box)));
  if (location.hash.startsWith('#list=')) {
    loadScript('word_list_link.js').then(() => gallowsWordListLink.offer(box, location.hash));
  }
}

// Loads a script of the site once; resolves when it has run.
const scripts = {};
function loadScript(src) {
  if (!scripts[src]) {
    scripts[src] = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
  }
  return scripts[src];
}

function offerSoundSwitch(box) {
  box.checked = !sound.off();
  box.addEventListener('change', () => sound.set(box.checked));
}

document.querySelectorAll('.word-list').forEach(offerWordList);
document.querySelectorAll('#sound-switch').forEach(offerSoundSwitch);

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});

window.gallowsSite = {
  folder,
  readFiles,
  writeFiles,
  wordList,
  checkWordList,
  loadScript,
  sound
};
})();
