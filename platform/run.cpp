#include "platform/run.hpp"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sinks.hpp"
#include "platform/pc.hpp"
#include "platform/settings.hpp"
#include "platform/tty/terminal.hpp"

namespace platform {

namespace {

// The program's name without its folder, to begin a message.
std::string nameOf(int argc, char** argv) {
  std::string path = argc > 0 ? argv[0] : "gallows";
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

int runProgram(int argc, char** argv, void (*programMain)()) {
  std::string refusal;
  std::optional<Settings> read = readSettings(refusal);
  if (!read) {
    std::fprintf(stderr, "%s: %s\n", nameOf(argc, argv).c_str(), refusal.c_str());
    return 2;
  }
  const Settings& settings = *read;
  // Before the terminal is taken: a sound file that cannot be made is refused on a line of its
  // own, and a pipe that waits for its reader does not hold the terminal raw.
  std::unique_ptr<Speaker> speaker = audio::openSpeaker(settings.sound, refusal);
  std::unique_ptr<tty::Terminal> terminal = speaker ? tty::openTerminal(refusal) : nullptr;
  if (!terminal) {
    speaker.reset();  // a live speaker holds standard error until it closes
    std::fprintf(stderr, "%s: %s\n", nameOf(argc, argv).c_str(), refusal.c_str());
    return 1;
  }
  installAsSet(*terminal, *speaker, argc, argv, settings);
  int exitCode = 0;
  try {
    programMain();
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  } catch (const std::exception& e) {
    speaker.reset();  // a live speaker holds standard error until it closes
    terminal->restore();
    std::fprintf(stderr, "%s: %s\n", nameOf(argc, argv).c_str(), e.what());
    return 70;
  } catch (...) {
    speaker.reset();
    terminal->restore();
    std::fprintf(stderr, "%s: stopped by an unexpected error\n", nameOf(argc, argv).c_str());
    return 70;
  }
  speaker.reset();
  terminal->finish(pc.screen);
  return exitCode;
}

}  // namespace platform
