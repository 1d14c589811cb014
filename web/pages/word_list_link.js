// A word list shared by a link, loaded when asked for: the list travels compressed in the
// address's fragment, which no server is sent, so the site stays a set of static files. Opening
// such a link asks before the list takes the place of one's own; a damaged link, or a list the
// program refuses, changes nothing. The link is also shown as a QR code, by a library loaded only
// for it.
(function() {
'use strict';

const site = window.gallowsSite;
const prefix = '#list=';
// A list of 500 words of 16 letters, with its line ends and name, is well under this; a link that
// unpacks to more is no list of the site's.
const maxBytes = 64 * 1024;

async function pipe(bytes, stream) {
  const reader = new Blob([bytes]).stream().pipeThrough(stream).getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    size += value.length;
    if (size > maxBytes) {
      reader.cancel();
      throw new Error('too large');
    }
    parts.push(value);
  }
  return new Uint8Array(await new Blob(parts).arrayBuffer());
}

const base64url = (bytes) =>
    btoa(String.fromCharCode(...bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
const fromBase64url = (text) =>
    Uint8Array.from(atob(text.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));

// The link to the site's first page that carries the list: its name, a line end, its words.
async function linkOf(name, words) {
  const text = name.replace(/[\r\n]/g, ' ') + '\n' + words;
  const packed = await pipe(new TextEncoder().encode(text), new CompressionStream('deflate-raw'));
  return new URL('index.html', location.href).href + prefix + base64url(packed);
}

// The list in a link's fragment, {name, words}; throws when the link is damaged.
async function listOf(hash) {
  const packed = fromBase64url(hash.slice(prefix.length));
  const text = new TextDecoder('utf-8', {
                 fatal: true
               }).decode(await pipe(packed, new DecompressionStream('deflate-raw')));
  const end = text.indexOf('\n');
  if (end < 0) throw new Error('no name');
  // Shown as text only; control characters would only confuse its reading.
  const name = text.slice(0, end).replace(/[\u0000-\u001f\u007f-\u009f]/g, '').trim().slice(0, 40);
  return {name: name || 'My words', words: text.slice(end + 1)};
}

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// A modal question about the link, with its buttons; closing it forgets the link's fragment, so
// that a reload does not ask again.
function ask(paragraphs, buttons) {
  const dialog = element('dialog', {className: 'list-offer'}, [
    element('h2', {id: 'list-offer-title', textContent: 'A word list in this link'}),
    ...paragraphs.map((text) => element('p', {textContent: text})),
    element('div', {className: 'list-actions'}, buttons),
  ]);
  dialog.setAttribute('aria-labelledby', 'list-offer-title');
  dialog.addEventListener('close', () => {
    history.replaceState(null, '', location.pathname + location.search);
    dialog.remove();
  });
  document.body.append(dialog);
  dialog.showModal();
  return dialog;
}

async function offer(box, hash) {
  const program = box.dataset.program;
  await site.loadScript('word_list_editor.js');
  const {fileBytes, fileName} = gallowsWordListEditor;
  const nothingChanged = 'Nothing was changed.';
  const ok = element('button', {type: 'button', textContent: 'OK'});
  let list;
  try {
    list = await listOf(hash);
  } catch {
    ask(['This link is damaged: it holds no word list that can be read.', nothingChanged], [ok]);
    ok.addEventListener('click', () => ok.closest('dialog').close());
    return;
  }
  const bytes = fileBytes(list.words);
  const {taken, note} = await site.checkWordList(program, bytes);
  const phrase = note.split('\n')[0];
  if (!taken) {
    ask([`The list “${list.name}” is not taken: it ${phrase}.`, nothingChanged], [ok]);
    ok.addEventListener('click', () => ok.closest('dialog').close());
    return;
  }
  const kept = await site.wordList.read(program);
  const replaced = kept ? `your own list ${kept.title || kept.name}` : 'the bundled list';
  const accept = element('button', {type: 'button', textContent: 'Play this list'});
  const refuse = element('button', {type: 'button', textContent: 'Keep my list'});
  const dialog =
      ask([`The list “${list.name}”, which ${phrase}.`, `Play it in place of ${replaced}?`],
          [accept, refuse]);
  refuse.addEventListener('click', () => dialog.close());
  accept.addEventListener('click', async () => {
    await site.wordList.keep(program, {name: fileName(list.name), title: list.name, bytes, note});
    box.dispatchEvent(new Event('word-list-kept'));
    location.href = program + '.html' + location.search;
  });
  refuse.focus();
}

// The link in a field to copy it from, and on the clipboard where the browser allows.
async function showLink(where, link) {
  const field = element('input', {type: 'text', id: 'list-link', readOnly: true, value: link});
  const said = element('p', {textContent: 'Copy the link below.'});
  said.setAttribute('aria-live', 'polite');
  where.replaceChildren(
      element('label', {htmlFor: 'list-link', textContent: 'Link to the list'}), field, said);
  field.select();
  try {
    await navigator.clipboard.writeText(link);
    said.textContent = 'The link is copied: paste it where the others will find it.';
  } catch {
    said.textContent = 'Copy the link below.';
  }
}

// The link as a QR code, for a class's screen, drawn from the library's modules on a canvas.
async function showCode(where, link, name) {
  const said = element('p');
  said.setAttribute('aria-live', 'polite');
  await site.loadScript('qr/qrcode.js');
  const code = qrcode(0, 'L');
  code.addData(link);
  try {
    code.make();
  } catch {
    said.textContent = 'This list is too long for a QR code: share the link instead.';
    where.replaceChildren(said);
    return;
  }
  const margin = 4;
  const cells = code.getModuleCount() + 2 * margin;
  const canvas = element('canvas', {width: cells, height: cells, className: 'list-code'});
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', `QR code of the link to the list ${name}`);
  const pen = canvas.getContext('2d');
  pen.fillStyle = '#fff';
  pen.fillRect(0, 0, cells, cells);
  pen.fillStyle = '#000';
  for (let row = 0; row < code.getModuleCount(); row++) {
    for (let column = 0; column < code.getModuleCount(); column++) {
      if (code.isDark(row, column)) pen.fillRect(column + margin, row + margin, 1, 1);
    }
  }
  said.textContent = 'Scan the code to open the list.';
  where.replaceChildren(canvas, said);
  canvas.scrollIntoView({block: 'nearest'});
}

window.gallowsWordListLink = {
  linkOf,
  listOf,
  offer,
  showLink,
  showCode
};
})();
