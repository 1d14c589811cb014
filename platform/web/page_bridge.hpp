#pragma once
#include <cstddef>
#include <cstdint>

// What the game's web page does for the browser backend (page_bridge.js, on the page's own
// Module.gallows object). Times are milliseconds; audio times are seconds of the audio clock.
extern "C" {
// Hands bytes to the page's terminal emulator, as a terminal would get them.
void gallows_write(const char* data, std::size_t length);
// Moves up to capacity bytes the terminal emulator sent into buffer; never waits.
std::size_t gallows_take_input(std::uint8_t* buffer, std::size_t capacity);
// Gives the browser its turn until input arrives or timeoutMs has passed (a negative timeout
// waits for input only). The program's stack is kept meanwhile. forKey tells the page that the
// program waits for a key rather than for time.
void gallows_wait_input(double timeoutMs, bool forKey);
// Returns when the page holds the lock on the program's files, shared with its other tabs, and
// has loaded what they saved. The program's stack is kept meanwhile.
void gallows_lock_files();
// Saves the program's files to the browser's storage, then gives the lock back.
void gallows_unlock_files();
// The audio clock in seconds, negative until the browser lets sound play.
double gallows_audio_clock();
// Schedules one note action (see NoteAction); levels as fractions of full scale.
void gallows_note(int kind, double at, int hz, double until, double from, double to);
// The value of key in the page's address: its first capacity - 1 bytes and a NUL into buffer;
// returns the value's whole length in bytes, or -1 when it is not there.
int gallows_address_value(const char* key, char* buffer, std::size_t capacity);
// Tells the page that the program has ended, with its exit code.
void gallows_ended(int exitCode);
// Hands the page's screen reader what to say (UTF-8 lines, may be empty) and the screen's text.
void gallows_announce(const char* said, std::size_t saidLength, const char* screen,
                      std::size_t screenLength);
// Whether the player asks for reduced motion, so that nothing blinks.
bool gallows_reduced_motion();
}
