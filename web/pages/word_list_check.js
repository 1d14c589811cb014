// A worker that checks a word list of one's own before the page keeps it: the program that reads
// the list is loaded here without being run, and reads the file by its own rules. Asked once
// {program, bytes}; answers {taken, note}, the note being the program's own words.
'use strict';

self.onmessage = (event) => {
  const {program, bytes} = event.data;
  self.Module = {
    noInitialRun: true,
    onRuntimeInitialized: () => {
      const path = '/tmp/word-list';
      FS.writeFile(path, bytes);
      const taken = Module.ccall('gallows_check_word_list', 'number', ['string'], [path]) === 1;
      const note = Module.ccall('gallows_word_list_note', 'string', [], []);
      self.postMessage({taken, note});
    },
  };
  importScripts(program + '.js');
};
