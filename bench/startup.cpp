// Start-up of nooselet in a pseudo-terminal against a minimal curses program drawing the same
// menu: from exec to the first byte of output and to the whole menu on the screen (read back
// through libvterm), the CPU time spent up to it, and the peak memory once the menu is up and the
// memory still held then (what an audio library that found no device gave back shows). Nooselet
// runs with no waits, with sound off and with the live device (opened in the background; silent
// where there is none), and with ALSA's null device standing in for a sound card.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 25;
// Time given to whatever the program still does beside the drawn menu (the audio device) before
// its peak memory is read.
constexpr int kSettleMs = 300;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Program {
  const char* name;
  std::vector<std::string> argv;
  std::vector<std::pair<const char*, const char*>> env;  // a null value unsets
};

struct Run {
  double firstByteMs = -1, menuMs = -1;
  double cpuMs = -1;  // on a CPU up to the whole menu, all threads: unmoved by a busy machine
  long peakKb = -1;
  long heldKb = -1;
};

// Milliseconds all the process's threads have spent on a CPU.
double cpuMilliseconds(pid_t pid) {
  long long total = 0;
  std::error_code error;
  std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    long long ns = 0;
    stat >> ns;
    total += ns;
  }
  return static_cast<double>(total) / 1e6;
}

// A line of /proc/PID/status in kilobytes: VmHWM (the peak) or VmRSS (resident now).
long memoryKilobytes(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ':', 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

std::string rowText(VTermScreen* screen, int row) {
  char text[512];
  std::size_t n = vterm_screen_get_text(screen, text, sizeof text, VTermRect{row - 1, row, 0, 80});
  return std::string(text, n);
}

bool menuShown(VTermScreen* screen) {
  return rowText(screen, 5).find("Nooselet Options Menu") != std::string::npos &&
         rowText(screen, 23).find("Games For Good Company") != std::string::npos;
}

Run runOnce(const Program& program) {
  VTerm* vt = vterm_new(25, 80);
  vterm_set_utf8(vt, 1);
  VTermScreen* screen = vterm_obtain_screen(vt);
  vterm_screen_reset(screen, 1);

  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  Run run;
  auto start = Clock::now();
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    for (const auto& [name, value] : program.env) {
      if (value != nullptr) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
    std::vector<char*> argv;
    for (const std::string& a : program.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Clock::time_point settleUntil{};
  for (;;) {
    int wait = 10000;
    if (run.menuMs >= 0) {
      wait = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(settleUntil - Clock::now())
              .count());
      if (wait <= 0) break;
    }
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, wait) < 0) break;
    if (fd.revents == 0) {
      if (run.menuMs < 0) break;  // nothing for ten seconds
      continue;
    }
    char buffer[65536];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    if (run.firstByteMs < 0) run.firstByteMs = msSince(start);
    vterm_input_write(vt, buffer, static_cast<std::size_t>(n));
    if (run.menuMs < 0 && menuShown(screen)) {
      run.menuMs = msSince(start);
      run.cpuMs = cpuMilliseconds(pid);
      settleUntil = Clock::now() + std::chrono::milliseconds(kSettleMs);
    }
  }
  run.peakKb = memoryKilobytes(pid, "VmHWM");
  run.heldKb = memoryKilobytes(pid, "VmRSS");
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  vterm_free(vt);
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Figures {
  double firstByte, menu, menuMin, cpu, peakMb, heldMb;
};

Figures figuresOf(const std::vector<Run>& runs) {
  std::vector<double> first, menu, cpu, peak, held;
  for (const Run& r : runs) {
    first.push_back(r.firstByteMs);
    menu.push_back(r.menuMs);
    cpu.push_back(r.cpuMs);
    peak.push_back(static_cast<double>(r.peakKb) / 1024);
    held.push_back(static_cast<double>(r.heldKb) / 1024);
  }
  return {median(first), median(menu), *std::min_element(menu.begin(), menu.end()),
          median(cpu),   median(peak), median(held)};
}

}  // namespace

int main() {
  const std::vector<std::pair<const char*, const char*>> terminal = {{"TERM", "xterm-256color"},
                                                                     {"LANG", "C.UTF-8"},
                                                                     {"LC_ALL", nullptr},
                                                                     {"COLORTERM", nullptr},
                                                                     {"NO_COLOR", nullptr}};
  auto with = [&](std::vector<std::pair<const char*, const char*>> more) {
    more.insert(more.begin(), terminal.begin(), terminal.end());
    return more;
  };
  // ALSA's own set-up with its null output as the default device.
  std::string nullAlsa = (std::filesystem::temp_directory_path() /
                          ("gallows-null-alsa-" + std::to_string(getpid()) + ".conf"))
                             .string();
  std::ofstream(nullAlsa) << "</usr/share/alsa/alsa.conf>\npcm.!default { type null }\n";
  const Program programs[] = {
      {"curses menu", {CURSES_MENU, MENU_SCREEN}, terminal},
      {"nooselet, sound off",
       {NOOSELET},
       with({{"GALLOWS_SPEED", "0"}, {"GALLOWS_SOUND", "off"}, {"GALLOWS_SEED", nullptr}})},
      {"nooselet, sound on",
       {NOOSELET},
       with({{"GALLOWS_SPEED", "0"},
             {"GALLOWS_SOUND", nullptr},
             {"GALLOWS_SEED", nullptr},
             {"ALSA_CONFIG_PATH", nullptr}})},
      {"nooselet, null device",
       {NOOSELET},
       with({{"GALLOWS_SPEED", "0"},
             {"GALLOWS_SOUND", nullptr},
             {"GALLOWS_SEED", nullptr},
             {"ALSA_CONFIG_PATH", nullAlsa.c_str()}})},
  };
  constexpr int kPrograms = sizeof programs / sizeof programs[0];
  std::vector<Run> runs[kPrograms];
  // Interleaved, so that a busy moment of the machine falls on all alike.
  for (int round = 0; round < kRounds; ++round) {
    for (int p = 0; p < kPrograms; ++p) {
      Run run = runOnce(programs[p]);
      if (run.menuMs < 0) {
        std::printf("%s: the menu never showed\n", programs[p].name);
        std::filesystem::remove(nullAlsa);
        return 1;
      }
      runs[p].push_back(run);
    }
  }
  Figures curses = figuresOf(runs[0]);
  std::printf("%d runs each; medians (menu also its fastest)\n", kRounds);
  std::printf("%-22s %12s %16s %14s %14s %14s\n", "", "first byte", "whole menu", "CPU to menu",
              "peak memory", "held memory");
  for (int p = 0; p < kPrograms; ++p) {
    Figures f = figuresOf(runs[p]);
    std::printf("%-22s %9.2f ms %7.2f (%5.2f) ms %11.2f ms %11.2f MB %11.2f MB", programs[p].name,
                f.firstByte, f.menu, f.menuMin, f.cpu, f.peakMb, f.heldMb);
    if (p > 0) {
      std::printf("   x%.2f time, x%.2f CPU, x%.2f peak, x%.2f held", f.menu / curses.menu,
                  f.cpu / curses.cpu, f.peakMb / curses.peakMb, f.heldMb / curses.heldMb);
    }
    std::printf("\n");
  }
  std::filesystem::remove(nullAlsa);
  return 0;
}
