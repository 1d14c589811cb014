// The browser backend's calls into the game's page (web/pages/game.js): each forwards to the
// page's Module.gallows object, so the page holds all its behaviour in one place.
mergeInto(LibraryManager.library, {
  gallows_write: function(data, length) {
    // A copy: the terminal emulator parses its input later, when the memory may have changed.
    Module.gallows.write(HEAPU8.slice(data, data + length));
  },
  gallows_take_input: function(buffer, capacity) {
    var bytes = Module.gallows.takeInput(capacity);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
  },
  gallows_wait_input: function(timeoutMs, forKey) {
    return Asyncify.handleSleep(function(
        wakeUp) { Module.gallows.waitInput(timeoutMs, !!forKey, function() { wakeUp(); }); });
  },
  gallows_lock_files: function() {
    return Asyncify.handleSleep(function(wakeUp) { Module.gallows.lockFiles(function() { wakeUp(); }); });
  },
  gallows_unlock_files: function() { Module.gallows.unlockFiles(); },
  gallows_audio_clock: function() { return Module.gallows.audioClock(); },
  gallows_note: function(
      kind, at, hz, until, from, to) { Module.gallows.note(kind, at, hz, until, from, to); },
  gallows_address_value: function(key, buffer, capacity) {
    var value = Module.gallows.addressValue(UTF8ToString(key));
    if (value === null) return -1;
    stringToUTF8(value, buffer, capacity);
    return lengthBytesUTF8(value);
  },
  gallows_ended: function(exitCode) { Module.gallows.ended(exitCode); },
  gallows_announce: function(said, saidLength, screen, screenLength) {
    Module.gallows.announce(UTF8ToString(said, saidLength), UTF8ToString(screen, screenLength));
  },
  gallows_reduced_motion: function() { return Module.gallows.reducedMotion(); },
});
