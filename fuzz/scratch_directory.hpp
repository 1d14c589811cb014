#pragma once
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The file fuzzers work on real files in a directory of their own, on tmpfs where there is one
// so that the score file's sync costs nothing. Each input runs inside it and libFuzzer's own
// files (corpus, crashes) stay where the fuzzer was started.
namespace fuzz {

struct Directories {
  std::string scratch;
  std::string started;  // where the fuzzer was started
};

inline Directories& directories() {
  static Directories paths;
  return paths;
}

// For LLVMFuzzerInitialize, before libFuzzer reads its flags: makes the scratch
// directory (removed at exit) and, unless one is given, adds an artifact prefix naming the
// starting directory, since a crash is written while an input runs in the scratch one.
inline void makeScratchDirectory(int* argc, char*** argv) {
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                   ? "/dev/shm"
                                   : std::filesystem::temp_directory_path();
  std::string pattern = (base / "gallows-fuzz-XXXXXX").string();
  char started[PATH_MAX];
  if (mkdtemp(pattern.data()) == nullptr || getcwd(started, sizeof started) == nullptr) {
    std::abort();
  }
  directories() = {pattern, started};
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(directories().scratch, ignored);
  });

  static std::vector<char*> arguments(*argv, *argv + *argc);
  for (char* argument : arguments) {
    if (std::string_view(argument).starts_with("-artifact_prefix=")) return;
  }
  static std::string prefix = "-artifact_prefix=" + directories().started + "/";
  arguments.insert(arguments.begin() + 1, prefix.data());
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size() - 1);
  *argv = arguments.data();
}

// Runs one input inside the scratch directory.
class InScratchDirectory {
 public:
  InScratchDirectory() {
    if (chdir(directories().scratch.c_str()) != 0) std::abort();
  }
  ~InScratchDirectory() {
    if (chdir(directories().started.c_str()) != 0) std::abort();
  }
  InScratchDirectory(const InScratchDirectory&) = delete;
  InScratchDirectory& operator=(const InScratchDirectory&) = delete;
};

inline void writeFile(const char* name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

inline std::string readFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz
