#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "platform/pc.hpp"
#include "platform/run.hpp"
#include "platform/settings.hpp"
#include "platform/web/page_address.hpp"
#include "platform/web/page_bridge.hpp"
#include "platform/web/web_speaker.hpp"
#include "platform/web/web_terminal.hpp"

namespace platform {

// The program entry in a web page: the page's terminal and speaker; the settings come from the
// page's address, by their address keys.
int runProgram(int argc, char** argv, void (*programMain)()) {
  // The browser's file system starts with a mask that leaves new files unreadable to everyone.
  umask(022);
  std::string refusal;
  std::optional<Settings> read = readSettings(refusal, web::fromAddress, &Setting::addressKey);
  if (!read) {
    std::fprintf(stderr, "%s\n", refusal.c_str());
    gallows_ended(2);
    return 2;
  }
  const Settings& settings = *read;
  web::WebTerminal terminal;
  web::WebSpeaker speaker(settings.sound != "off");
  installAsSet(terminal, speaker, argc, argv, settings);
  int exitCode = 0;
  try {
    programMain();
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    exitCode = 70;
  } catch (...) {
    std::fprintf(stderr, "stopped by an unexpected error\n");
    exitCode = 70;
  }
  terminal.finish(pc.screen);
  gallows_ended(exitCode);
  return exitCode;
}

}  // namespace platform
