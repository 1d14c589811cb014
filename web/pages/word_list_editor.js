// The word-list editor, loaded when asked for: a name and the words, one a line, checked by the
// program itself as they are typed (how many words it plays, which lines it skips or cuts and
// why); then played, shared by a link, or downloaded as a DOS text file.
(function() {
'use strict';

const site = window.gallowsSite;
const encoder = new TextEncoder();

// The lines as typed; a line end after the last is no line of its own.
const linesOf = (words) => (words ? words.replace(/(\r\n|\r|\n)$/, '').split(/\r\n|\r|\n/) : []);

// What the program is given: the lines, each ending CR LF, as a DOS editor saves them.
const fileBytes = (words) => encoder.encode(linesOf(words).map((line) => line + '\r\n').join(''));

// The list's file name: its name's letters and digits, upper-cased, cut to DOS's eight.
function fileName(name) {
  const stem = name.toUpperCase().replace(/[^A-Z0-9]/g, '').slice(0, 8);
  return (stem || 'WORDS') + '.LST';
}

// The program's checks, one worker for every check of the editor; each answer is matched to its
// question, and only the latest is shown.
function checker(program) {
  const worker = new Worker('word_list_check.js');
  const waiting = new Map();
  let asked = 0;
  worker.onmessage = (event) => {
    const resolve = waiting.get(event.data.id);
    waiting.delete(event.data.id);
    if (resolve) resolve(event.data);
  };
  const check = (bytes) => new Promise((resolve) => {
    waiting.set(++asked, resolve);
    worker.postMessage({program, bytes, id: asked});
  });
  return {check, stop: () => worker.terminate()};
}

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// The dialogs' looks, for the editor's and the link's, come with the editor.
document.head.append(element('link', {rel: 'stylesheet', href: 'word_list_editor.css'}));

// A line of the program's note names lines by number; the editor adds what they hold.
function notedLine(text, lines) {
  const item = element('li', {textContent: text});
  const numbers = /^lines? (\d+)(?: to (\d+))?:/.exec(text);
  if (numbers && !numbers[2]) {
    const line = lines[Number(numbers[1]) - 1];
    if (line !== undefined && line.trim()) item.textContent = `${text} (“${line}”)`;
  }
  return item;
}

function open(box) {
  const program = box.dataset.program;
  const {check, stop} = checker(program);
  const name =
      element('input', {type: 'text', id: 'list-name', maxLength: 40, autocomplete: 'off'});
  const words = element('textarea', {
    id: 'list-words',
    rows: 10,
    spellcheck: false,
    autocapitalize: 'none',
    autocomplete: 'off',
  });
  const counts = element('p', {className: 'list-counts'});
  counts.setAttribute('aria-live', 'polite');
  const noted = element('ul', {className: 'list-noted'});
  noted.setAttribute('aria-label', 'Lines skipped or cut');
  const play = element('button', {type: 'button', textContent: 'Play this list'});
  const copy = element('button', {type: 'button', textContent: 'Copy link'});
  const qr = element('button', {type: 'button', textContent: 'Show QR code'});
  const save = element('button', {type: 'button', textContent: 'Download'});
  const close = element('button', {type: 'button', textContent: 'Close'});
  const shared = element('div', {className: 'list-shared'});
  const dialog = element('dialog', {className: 'list-editor'}, [
    element('h2', {id: 'list-editor-title', textContent: 'A word list of your own'}),
    element('label', {htmlFor: 'list-name', textContent: 'Name of the list'}),
    name,
    element('label', {htmlFor: 'list-words', textContent: 'Words, one a line'}),
    words,
    counts,
    noted,
    element('div', {className: 'list-actions'}, [play, copy, qr, save, close]),
    shared,
  ]);
  dialog.setAttribute('aria-labelledby', 'list-editor-title');
  document.body.append(dialog);

  // The latest check of what is typed: {taken, note, bytes, title}.
  let latest = null;
  let asking = 0;
  const update = async () => {
    const bytes = fileBytes(words.value);
    const asked = ++asking;
    const answer = await check(bytes);
    if (asked !== asking) return;
    const [phrase, ...lines] = answer.note.split('\n');
    latest = {...answer, bytes, title: name.value.trim()};
    counts.textContent =
        answer.taken ? `This list ${phrase}.` : `This list is not taken: it ${phrase}.`;
    noted.replaceChildren(...lines.map((line) => notedLine(line, linesOf(words.value))));
    for (const button of [play, copy, qr, save]) button.disabled = !answer.taken;
  };
  let timer = null;
  const soon = () => {
    clearTimeout(timer);
    timer = setTimeout(update, 250);
  };
  // The check of what is typed now, before the list is used.
  const settled = () => {
    clearTimeout(timer);
    return update();
  };
  words.addEventListener('input', soon);
  name.addEventListener('input', soon);

  const listName = () => latest.title || 'My words';
  play.addEventListener('click', async () => {
    await settled();
    if (!latest.taken) return;
    await site.wordList.keep(
        program,
        {name: fileName(listName()), title: listName(), bytes: latest.bytes, note: latest.note});
    box.dispatchEvent(new Event('word-list-kept'));
    location.href = program + '.html' + location.search;
  });
  const withLink = (then) => async () => {
    await settled();
    if (!latest.taken) return;
    await site.loadScript('word_list_link.js');
    then(gallowsWordListLink, await gallowsWordListLink.linkOf(listName(), words.value));
  };
  copy.addEventListener('click', withLink((share, link) => share.showLink(shared, link)));
  qr.addEventListener('click', withLink((share, link) => share.showCode(shared, link, listName())));
  save.addEventListener('click', async () => {
    await settled();
    if (!latest.taken) return;
    const url = URL.createObjectURL(new Blob([latest.bytes], {type: 'text/plain'}));
    const link = element('a', {href: url, download: fileName(listName())});
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  });
  close.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => {
    stop();
    dialog.remove();
  });

  // The list of one's own comes to be changed, whether made here or chosen as a file.
  site.wordList.read(program).then((kept) => {
    if (kept) {
      name.value = kept.title || kept.name.replace(/\.[^.]*$/, '');
      words.value = new TextDecoder().decode(kept.bytes).replace(/(\r\n|\r|\n)$/, '');
    }
    update();
  });
  dialog.showModal();
  name.focus();
}

window.gallowsWordListEditor = {
  open,
  fileBytes,
  fileName
};
})();
