// Wall time of each program's title box and farewell in a real pseudo-terminal against the sum
// of their waits, the CPU time it uses while it sits at the menu, and what nooselet does once
// its terminal is closed when it was started with hang-ups ignored (as under nohup).
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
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
#include "kids/records.hpp"
#include "kids/startup.hpp"
#include "kids/word_list.hpp"
#include "kit/title_box.hpp"
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "party/records.hpp"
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
    {NOOSELET, kids::kEdition,
     [] {
       kids::KidsRecords records;
       kids::WordList wordList;
       kids::kidsStartup(records, wordList);
     },
     kids::kidsFarewell, "\x1b"},
    {GALLOWSFEST, party::kEdition,
     [] {
       party::PartyRecords records;
       party::partyStartup(records);
     },
     party::partyFarewell, "6"},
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
  explicit Program(const char* program, const char* speed = "1", bool hangUpIgnored = false) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("GALLOWS_SPEED", speed, 1);
      setenv("GALLOWS_SOUND", "off", 1);
      if (hangUpIgnored) signal(SIGHUP, SIG_IGN);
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
  // Reads whatever output is already waiting, so that the next read is of what comes after.
  void drain() {
    pollfd fd{master_, POLLIN, 0};
    char buffer[65536];
    while (poll(&fd, 1, 0) > 0 && read(master_, buffer, sizeof buffer) > 0) {
    }
    seen_.clear();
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
  // Closes the terminal's far side, as when its window is closed.
  void hangUp() {
    close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::string seen_;
};

struct AfterHangUp {
  double endedAfterMs;  // negative: still running at the end of the watch
  double cpuMs;
};

// Watches the program for ten seconds after its terminal is closed: when it ends, and the CPU
// time it uses meanwhile.
AfterHangUp watchHangUp() {
  constexpr double kWatchMs = 10000;
  Program nooselet(NOOSELET, "0", true);
  if (!nooselet.readUntil("Options")) return {-1, -1};
  long long cpuBefore = cpuNanoseconds(nooselet.pid());
  auto closed = Clock::now();
  nooselet.hangUp();
  while (msSince(closed) < kWatchMs) {
    int status = 0;
    rusage usage{};
    if (wait4(nooselet.pid(), &status, WNOHANG, &usage) == nooselet.pid()) {
      double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
      return {msSince(closed), cpu - cpuBefore / 1e6};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  AfterHangUp running{-1, (cpuNanoseconds(nooselet.pid()) - cpuBefore) / 1e6};
  kill(nooselet.pid(), SIGKILL);
  waitpid(nooselet.pid(), nullptr, 0);
  return running;
}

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

    // The farewell is timed from its own first byte: a lone Escape that asks for it is told from
    // a key sequence only after the decoder's wait.
    program.drain();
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
  AfterHangUp hangUp = watchHangUp();
  if (hangUp.endedAfterMs >= 0) {
    std::printf("terminal closed, hang-ups ignored: ended after %.1f ms, %.3f ms CPU till then\n",
                hangUp.endedAfterMs, hangUp.cpuMs);
  } else {
    std::printf("terminal closed, hang-ups ignored: still running after 10 s, %.1f ms CPU\n",
                hangUp.cpuMs);
  }
  return 0;
}
