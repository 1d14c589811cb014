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
#include <thread>

#include "kids/edition.hpp"
#include "kids/kids_main.hpp"
#include "kids/startup.hpp"
#include "kit/state.hpp"
#include "kit/title_box.hpp"
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "party/startup.hpp"
#include "platform/headless/headless_pc.hpp"
#include "play/edition.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Program {
  const char* name;
  const char* path;
  const play::Edition& edition;
  void (*startup)();
  void (*farewell)();
  const char* leaveKey;  // at the menu
};

const Program kPrograms[] = {
    {"nooselet", NOOSELET, kids::kEdition, kids::kidsStartup, kids::kidsFarewell, "\x1b"},
    {"gallowsfest", GALLOWSFEST, party::kEdition, party::partyStartup, party::partyFarewell, "6"},
};

struct Nominal {
  double titleBox, farewell;
};

// The sum of the waits, on the headless PC's virtual clock.
Nominal nominal(const Program& program) {
  platform::headless::HeadlessPc pc;
  kit::state = kit::KitState{};
  play::chooseEdition(program.edition);
  pc.run(program.startup);
  double start = pc.clock();
  pc.run(kit::showTitleBox);
  double titleBox = pc.clock() - start;
  start = pc.clock();
  pc.run(program.farewell);
  return {titleBox, pc.clock() - start};
}

// Nanoseconds the process has spent on a CPU.
long long cpuNanoseconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  stat >> ns;
  return ns;
}

class Running {
 public:
  explicit Running(const char* path) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("GALLOWS_SPEED", "1", 1);
      setenv("GALLOWS_SOUND", "off", 1);
      execl(path, path, static_cast<char*>(nullptr));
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
  for (const Program& program : kPrograms) {
    Nominal expected = nominal(program);
    Running running(program.path);
    // The first present is the title box's first wait; the menu follows its last.
    running.readUntil("");
    auto titleStart = Clock::now();
    if (!running.readUntil("Options")) return 1;
    double titleBox = msSince(titleStart);

    long long cpuBefore = cpuNanoseconds(running.pid());
    std::this_thread::sleep_for(std::chrono::seconds(10));
    long long cpuAtMenu = cpuNanoseconds(running.pid()) - cpuBefore;

    running.type(program.leaveKey);
    running.readUntil("");
    auto farewellStart = Clock::now();
    running.wait();
    double farewell = msSince(farewellStart);

    std::printf("%s title box: %.1f ms wall, %.1f ms nominal (%+.1f ms)\n", program.name, titleBox,
                expected.titleBox, titleBox - expected.titleBox);
    std::printf("%s farewell:  %.1f ms wall, %.1f ms nominal (%+.1f ms)\n", program.name, farewell,
                expected.farewell, farewell - expected.farewell);
    std::printf("%s CPU time at the menu for 10 s: %.3f ms\n", program.name, cpuAtMenu / 1e6);
  }
  return 0;
}
