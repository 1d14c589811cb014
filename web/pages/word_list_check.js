// A worker that checks a word list of one's own before the page keeps it: the program that reads
// the list is loaded here without being run, and reads the file by its own rules. Asked
// {program, bytes, id}, as often as wanted; answers each with {id, taken, note}, the note being
// the program's own words: a phrase on the list, then a line for each run of lines it skips or
// cuts.
'use strict';

let ready = null;
function check(bytes) {
  const path = '/tmp/word-list';
  const notePath = '/tmp/word-list-note';
  FS.writeFile(path, bytes);
  const taken =
      Module.ccall('gallows_check_word_list', 'number', ['string', 'string'], [path, notePath]) === 1;
  const note = FS.readFile(notePath, {encoding: 'utf8'});
  return {taken, note};
}

self.onmessage = (event) => {
  const {program, bytes, id} = event.data;
  if (!ready) {
    ready = new Promise((resolve) => {
      self.Module = {noInitialRun: true, onRuntimeInitialized: resolve};
      importScripts(program + '.js');
    });
  }
  ready.then(() => self.postMessage({id, ...check(bytes)}));
};
