#include "platform/entry/run.hpp"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_terminal.hpp"
#include "platform/entry/install_as_set.hpp"
#include "platform/host.hpp"
#include "platform/pc.hpp"
#include "platform/settings.hpp"

namespace platform {

namespace {

// A line on standard error, begun with the program's name without its folder.
void complain(int argc, char** argv, const std::string& message) {
  std::string path = argc > 0 ? argv[0] : "gallows";
  std::fprintf(stderr, "%s: %s\n", path.substr(path.find_last_of('/') + 1).c_str(),
               message.c_str());
}

int guardedRun(int argc, char** argv, void (*programMain)()) {
  std::string refusal;
  std::optional<Settings> read = host().readRunSettings(refusal);
  if (!read) {
    complain(argc, argv, refusal);
    return 2;
  }
  const Settings& settings = *read;
  // Before the terminal is taken: a sound file that is not a regular file or cannot be made is
  // refused on a line of its own.
  int refusalCode = 1;
  std::unique_ptr<Speaker> speaker = host().openSpeaker(settings, refusal, refusalCode);
  std::unique_ptr<ByteTerminal> terminal = speaker ? host().openTerminal(refusal) : nullptr;
  if (!terminal) {
    speaker.reset();  // a live speaker holds standard error until it closes
    complain(argc, argv, refusal);
    return refusalCode;
  }
  installAsSet(*terminal, *speaker, argc, argv, settings);
  int exitCode = 0;
  std::string failure;
  try {
    programMain();
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
    failure = end.failure;
  } catch (const std::exception& e) {
    speaker.reset();  // a live speaker holds standard error until it closes
    terminal->restore();
    complain(argc, argv, e.what());
    return 70;
  } catch (...) {
    speaker.reset();
    terminal->restore();
    complain(argc, argv, "stopped by an unexpected error");
    return 70;
  }
  if (failure.empty()) failure = speaker->finish();
  speaker.reset();
  // A failure is told below the screen, once the terminal is given back.
  if (!failure.empty()) {
    terminal->restore();
    complain(argc, argv, failure);
    return 1;
  }
  terminal->finish(pc.screen);
  return exitCode;
}

}  // namespace

int runProgram(int argc, char** argv, void (*programMain)()) {
  int exitCode = guardedRun(argc, argv, programMain);
  host().tellExitCode(exitCode);
  return exitCode;
}

}  // namespace platform
