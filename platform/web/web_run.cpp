#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/pc.hpp"
#include "platform/run.hpp"
#include "platform/settings.hpp"
#include "platform/web/page_bridge.hpp"
#include "platform/web/web_speaker.hpp"
#include "platform/web/web_terminal.hpp"

namespace platform {

// The program entry in a web page: the page's terminal and speaker; the settings come from the
// page's address, which the page puts into the environment.
int runProgram(int argc, char** argv, void (*programMain)()) {
  // The browser's file system starts with a mask that leaves new files unreadable to everyone.
  umask(022);
  Settings settings = readSettings();
  web::WebTerminal terminal;
  web::WebSpeaker speaker(settings.sound != "off");
  install(terminal, speaker, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
          settings.speed);
  if (settings.seed) {
    pc.random.seed(*settings.seed);
    pc.random.seedFixed = true;
  }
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
