// Wall time of each program's title box and farewell in a real pseudo-terminal against the sum
// of their waits, and the CPU time it uses while it sits at the menu.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "kids/startup.hpp"
#include "kit/title_box.hpp"
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "party/startup.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A program as the benchmark runs it: its edition, start-up and farewell for the nominal
// figures, and the key that leaves its menu.
struct Subject {
  const char* program;
  const play::Edition& edition;
  void (*startup)();
  void (*farewell)();
  const char* leave;
};

const Subject kSubjects[] = {
    {NOOSELET, kids::kEdition, kids::kidsStartup, kids::kidsFarewell, "\x1b"},
    {GALLOWSFEST, party::kEdition, party::partyStartup, party::partyFarewell, "6"},
};

struct Nominal {
  double titleBox, farewell;
};

// The sum of the waits, on the headless PC's virtual clock.
Nominal nominal(const Subject& subject) {
  platform::headless::HeadlessPc pc;
  play::chooseEdition(subject.edition);
  pc.run(subject.startup);
  double start = pc.clock();
  pc.run(kit::showTitleBox);
  double titleBox = pc.clock() - start;
  start = pc.clock();
  pc.run(subject.farewell);
  return {titleBox, pc.clock() - start};
}

// Nanoseconds the process has spent on a CPU.
long long cpuNanoseconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  stat >> ns;
  return ns;
}

class Program {
 public:
  explicit Program(const char* program) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("GALLOWS_SPEED", "1", 1);
      setenv("GALLOWS_SOUND", "off", 1);
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  // Reads output until it contains `text` (or any output when empty); false when the program ends.
  bool readUntil(const std::string& text) {
    for (;;) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 60000) <= 0) return false;
      char buffer[65536];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen_.append(buffer, static_cast<std::size_t>(n));
      if (text.empty() || seen_.find(text) != std::string::npos) {
        seen_.clear();
        return true;
      }
    }
  }
  void type(const char* bytes) {
    (void)!write(master_, bytes, std::char_traits<char>::length(bytes));
  }
  int wait() {
    while (readUntil("")) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    return status;
  }
  pid_t pid() const { return pid_; }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::string seen_;
};

}  // namespace

int main() {
  for (const Subject& subject : kSubjects) {
    Nominal expected = nominal(subject);
    Program program(subject.program);
    // The first present is the title box's first wait; the menu follows its last.
    program.readUntil("");
    auto titleStart = Clock::now();
    if (!program.readUntil("Options")) return 1;
    double titleBox = msSince(titleStart);

    long long cpuBefore = cpuNanoseconds(program.pid());
    std::this_thread::sleep_for(std::chrono::seconds(10));
    long long cpuAtMenu = cpuNanoseconds(program.pid()) - cpuBefore;

    program.type(subject.leave);
    program.readUntil("");
    auto farewellStart = Clock::now();
    program.wait();
    double farewell = msSince(farewellStart);

    std::string_view name = subject.edition.kit.name;
    std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
    std::printf("  title box: %.1f ms wall, %.1f ms nominal (%+.1f ms)\n", titleBox,
                expected.titleBox, titleBox - expected.titleBox);
    std::printf("  farewell:  %.1f ms wall, %.1f ms nominal (%+.1f ms)\n", farewell,
                expected.farewell, farewell - expected.farewell);
    std::printf("  CPU time at the menu for 10 s: %.3f ms\n", cpuAtMenu / 1e6);
  }
  return 0;
}
