#include "platform/info_request.hpp"

#include <cstdio>
#include <string_view>

namespace platform {

std::optional<int> answerInfoRequest(int argc, char** argv, const ProgramInfo& info) {
  if (argc != 2) return std::nullopt;
  const std::string_view request = argv[1];
  if (request == "--help") {
    std::fwrite(info.help.data(), 1, info.help.size(), stdout);
  } else if (request == "--version") {
    std::printf("%.*s %s\n", static_cast<int>(info.name.size()), info.name.data(), GALLOWS_VERSION);
  } else {
    return std::nullopt;
  }
  // A full disk or a closed pipe must not pass for an answer given.
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace platform
