#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "programs.hpp"
#include "pty_session.hpp"

// nooselet as a job-control shell runs it: Ctrl-Z stops it, `fg` resumes it, and however the two
// follow each other, every stop leaves the terminal as the shell had it.
namespace e2e {
namespace {

constexpr char kCtrlZ = 0x1A;
// The moment a Ctrl-Z meets in a resume depends on the scheduling of the moment: enough cycles
// to meet each many times over, in about a second.
constexpr int kCycles = 2000;

// The program as a shell's foreground job: a session leader owns the pseudo-terminal and waits
// for it, and it runs in a process group of its own that holds the terminal's foreground. Unlike
// a program that is a session of its own, such a job is stopped by Ctrl-Z.
class ForegroundJob {
 public:
  ForegroundJob() {
    directory_ = (std::filesystem::temp_directory_path() / "gallows-job-XXXXXX").string();
    if (mkdtemp(directory_.data()) == nullptr) throw std::runtime_error("mkdtemp");
    std::filesystem::copy_file(std::filesystem::path(GALLOWS_E2E_DATA_DIR) / "NOOSELET.LST",
                               std::filesystem::path(directory_) / "NOOSELET.LST");
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("pty");
    tcgetattr(slave_, &before_);
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("pipe");
    leader_ = fork();
    if (leader_ < 0) throw std::runtime_error("fork");
    if (leader_ == 0) lead(report[1]);
    close(report[1]);
    if (read(report[0], &job_, sizeof job_) != sizeof job_) throw std::runtime_error("no job");
    close(report[0]);
  }

  ~ForegroundJob() {
    kill(job_, SIGKILL);
    waitpid(leader_, nullptr, 0);
    close(master_);
    close(slave_);
    std::filesystem::remove_all(directory_);
  }

  // Reads what the program writes until the condition holds; false after a few seconds.
  bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd output{master_, POLLIN, 0};
      if (poll(&output, 1, 1) > 0) {
        char buffer[4096];
        ssize_t ignored = read(master_, buffer, sizeof buffer);
        (void)ignored;
      }
    }
    return true;
  }

  bool stopped() const { return processState() == 'T'; }
  bool ended() const {
    char state = processState();
    return state == 'Z' || state == '?';
  }
  bool raw() const { return (modes().c_lflag & ICANON) == 0; }
  termios modes() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }
  const termios& modesBefore() const { return before_; }

  // The shell's `fg` (SIGCONT to the job), then at once the key typed.
  void resumeThenType(char key) {
    kill(-job_, SIGCONT);
    type(key);
  }
  void type(char key) {
    ssize_t ignored = write(master_, &key, 1);
    (void)ignored;
  }
  // A key, then Ctrl-Z after the gap: the stop discards the key as the program is about to read
  // it.
  void typeThenStop(char key, std::chrono::microseconds gap) {
    type(key);
    const auto until = std::chrono::steady_clock::now() + gap;
    while (std::chrono::steady_clock::now() < until) {
    }
    type(kCtrlZ);
  }
  void signal(int number) { kill(-job_, number); }

  // The job's wait status as its leader saw it: the signal that ended it as 128 plus its number.
  std::optional<int> leaderStatus() {
    int status = 0;
    if (!waitFor([&] { return waitpid(leader_, &status, WNOHANG) == leader_; })) return {};
    return status;
  }

 private:
  // The session leader: takes the terminal, starts the job in a group of its own in the
  // foreground, tells the test its process id, and waits for it to end.
  [[noreturn]] void lead(int report) {
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    // A shell hands the terminal's foreground over from any group.
    ::signal(SIGTTOU, SIG_IGN);
    std::string program = nooseletPath();
    std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8", "GALLOWS_SPEED=0",
                                    "GALLOWS_SOUND=off", "HOME=" + directory_};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      tcsetpgrp(slave_, getpid());
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      for (int fd : {master_, slave_, report}) close(fd);
      for (int s = 1; s < NSIG; ++s) {
        if (s != SIGKILL && s != SIGSTOP) ::signal(s, SIG_DFL);
      }
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      if (chdir(directory_.c_str()) != 0) _exit(126);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(slave_, job);
    ssize_t ignored = write(report, &job, sizeof job);
    (void)ignored;
    int status = 0;
    waitpid(job, &status, 0);
    _exit(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
  }

  // The state letter of /proc/PID/stat, after the program's name in parentheses.
  char processState() const {
    std::ifstream stat("/proc/" + std::to_string(job_) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
  }

  std::string directory_;
  int master_ = -1, slave_ = -1;
  pid_t leader_ = -1, job_ = -1;
  termios before_{};
};

TEST(JobControl, ACtrlZAtOnceAfterEachResumeStopsWithTheTerminalGivenBack) {
  ForegroundJob job;
  ASSERT_TRUE(job.waitFor([&] { return job.raw(); })) << "the program never took the terminal";
  int rawStops = 0;
  job.type(kCtrlZ);
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    ASSERT_TRUE(job.waitFor([&] { return job.stopped(); })) << "no stop in cycle " << cycle;
    if (!sameModes(job.modes(), job.modesBefore())) ++rawStops;
    job.resumeThenType(kCtrlZ);
  }
  EXPECT_EQ(rawStops, 0) << "stops that left the terminal raw, of " << kCycles;

  ASSERT_TRUE(job.waitFor([&] { return job.stopped(); }));
  job.signal(SIGTERM);
  job.signal(SIGCONT);
  std::optional<int> status = job.leaderStatus();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << *status;
  EXPECT_TRUE(sameModes(job.modes(), job.modesBefore()));
}

// A key typed just before Ctrl-Z is taken away by the stop after the program saw it come: the
// resumed game goes on, since only a terminal really gone ends it.
TEST(JobControl, AKeyJustBeforeCtrlZLeavesTheResumedGameGoing) {
  ForegroundJob job;
  ASSERT_TRUE(job.waitFor([&] { return job.raw(); })) << "the program never took the terminal";
  constexpr char kIdleKey = '~';  // nothing at the menu
  int cycle = 0;
  for (; cycle < kCycles && !job.ended(); ++cycle) {
    job.typeThenStop(kIdleKey, std::chrono::microseconds(cycle % 64));
    ASSERT_TRUE(job.waitFor([&] { return job.stopped() || job.ended(); })) << cycle;
    if (job.ended()) break;
    job.signal(SIGCONT);
    ASSERT_TRUE(job.waitFor([&] { return job.raw() || job.ended(); })) << cycle;
  }
  EXPECT_EQ(cycle, kCycles) << "the game ended at cycle " << cycle << " of " << kCycles;
}

}  // namespace
}  // namespace e2e
