#include "platform/info_request.hpp"

#include <cstdio>
#include <string_view>

namespace platform {

namespace {

// The settings of the environment, which the platform reads for every program.
constexpr std::string_view kEnvironment =
    "\n"
    "Environment:\n"
    "  GALLOWS_SPEED  multiplies every wait: 0 for none, 0.5 for twice as fast\n"
    "  GALLOWS_SEED   a fixed seed for the random draws, to repeat a run\n"
    "  GALLOWS_SOUND  off for silence, wav:FILE to write the sounds to a WAV file\n"
    "  NO_COLOR       any value: the monochrome display\n"
    "\n";

}  // namespace

std::optional<int> answerInfoRequest(int argc, char** argv, const ProgramInfo& info) {
  if (argc != 2) return std::nullopt;
  const std::string_view request = argv[1];
  if (request == "--help") {
    std::fwrite(info.help.data(), 1, info.help.size(), stdout);
    std::fwrite(kEnvironment.data(), 1, kEnvironment.size(), stdout);
    std::printf("Needs a terminal of at least 80 x 25. See %.*s(6).\n",
                static_cast<int>(info.name.size()), info.name.data());
  } else if (request == "--version") {
    std::printf("%.*s %s\n", static_cast<int>(info.name.size()), info.name.data(), GALLOWS_VERSION);
  } else {
    return std::nullopt;
  }
  // A full disk or a closed pipe must not pass for an answer given.
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace platform
