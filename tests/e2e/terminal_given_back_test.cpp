#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "gallowsfest_session.hpp"
#include "nooselet_session.hpp"

// Every way a program can be ended from outside gives the terminal back, for each program.
namespace e2e {
namespace {

struct Program {
  const char* name;
  std::string path;
  // The menu waits for a choice.
  std::function<bool(PtySession&)> toMenu;
  // From the menu into the play, which waits for a guess.
  std::function<bool(PtySession&)> toPlay;
};

const Program kPrograms[] = {
    {"nooselet", nooseletPath(), atMenu,
     [](PtySession& s) {
       s.type("a");
       if (!s.waitFor([&] { return s.text(21, 8, 11) == "Please type" && s.waitingForKey(); }))
         return false;
       s.type("Zoë\r");
       return s.waitFor([&] { return s.text(5, 2, 11) == "Word number" && s.waitingForKey(); });
     }},
    {"gallowsfest", gallowsfestPath(), atPartyMenu,
     [](PtySession& s) {
       s.type("2");
       if (!enterRoster(s, "Ann", {"Bo", "Cy"}) || !enterWords(s, "Ann", {"CAT"})) return false;
       if (!waitsWith(s, [&] { return shows(s, 31, 8, "Player Bo's Turn"); })) return false;
       s.type(" ");
       return waitsWith(s, [&] { return showsCentred(s, 2, "It is Bo's turn for word number 1"); });
     }},
};

// What a program must leave after any end: modes, cursor shown, colours and attributes reset,
// autowrap on.
void expectWholeTerminalBack(PtySession& s) {
  expectGivenBack(s);
  EXPECT_TRUE(s.probeAutowrap());
}

struct Ending {
  const char* name;
  int signal;
};

// Every signal whose default action ends the process, the ones a user sends and a crash's.
const Ending kEndings[] = {
    {"SIGINT", SIGINT},   {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP},   {"SIGQUIT", SIGQUIT},
    {"SIGSEGV", SIGSEGV}, {"SIGABRT", SIGABRT}, {"SIGBUS", SIGBUS},   {"SIGFPE", SIGFPE},
    {"SIGILL", SIGILL},   {"SIGPIPE", SIGPIPE}, {"SIGALRM", SIGALRM}, {"SIGUSR1", SIGUSR1},
    {"SIGUSR2", SIGUSR2}, {"SIGXCPU", SIGXCPU}, {"SIGXFSZ", SIGXFSZ}, {"SIGVTALRM", SIGVTALRM},
    {"SIGPROF", SIGPROF}, {"SIGSYS", SIGSYS},   {"SIGTRAP", SIGTRAP}, {"SIGSTKFLT", SIGSTKFLT},
    {"SIGIO", SIGIO},     {"SIGPWR", SIGPWR},
};

void endBySignal(bool inPlay) {
  for (const Program& program : kPrograms) {
    std::vector<Ending> endings(std::begin(kEndings), std::end(kEndings));
    endings.push_back({"SIGRTMIN", SIGRTMIN});
    endings.push_back({"SIGRTMAX", SIGRTMAX});
    for (const Ending& ending : endings) {
      SCOPED_TRACE(std::string(program.name) + " " + ending.name);
      PtySession s(program.path, usual());
      ASSERT_TRUE(program.toMenu(s)) << s.screenText();
      if (inPlay) {
        ASSERT_TRUE(program.toPlay(s)) << s.screenText();
      }
      const std::string screen = s.screenText();
      s.signal(ending.signal);
      std::optional<int> status = s.waitForExit();
      ASSERT_TRUE(status.has_value());
      // Ended by the signal itself, as it would have without the program's handler.
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == ending.signal) << *status;
      // The last screen stays where it was.
      EXPECT_EQ(s.screenText(), screen);
      expectWholeTerminalBack(s);
    }
  }
}

TEST(TerminalGivenBack, AfterEachFatalSignalAtTheMenu) {
  endBySignal(false);
}

TEST(TerminalGivenBack, AfterEachFatalSignalInPlay) {
  endBySignal(true);
}

// Started under nohup, the program does not die with its closed terminal: it must see the end of
// its input and end itself.
TEST(TerminalGivenBack, ClosedTerminalWithHangUpIgnoredEndsTheProgram) {
  for (const Program& program : kPrograms) {
    for (bool inPlay : {false, true}) {
      SCOPED_TRACE(std::string(program.name) + (inPlay ? " in play" : " at the menu"));
      Launch launch = usual();
      launch.ignoredSignals = {SIGHUP};
      PtySession s(program.path, launch);
      ASSERT_TRUE(program.toMenu(s)) << s.screenText();
      if (inPlay) {
        ASSERT_TRUE(program.toPlay(s)) << s.screenText();
      }
      s.hangUp();
      std::optional<int> status = s.waitForExit(1000);
      ASSERT_TRUE(status.has_value()) << "still running a second after the hang-up";
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    }
  }
}

// A terminal that has stopped reading (a stalled connection, a paused pane) holds the program in
// a write once its buffer is full; a signal still ends it at once, by the signal itself, and the
// output the terminal had not taken is dropped, so that once it reads again it gets it all back.
TEST(TerminalGivenBack, ASignalEndsTheProgramWhoseTerminalStoppedReading) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    PtySession s(program.path, usual());
    ASSERT_TRUE(program.toMenu(s)) << s.screenText();
    // Each change of size repaints the whole screen; nothing the program writes is read.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(PtySession::kPatienceMs);
    for (bool wide = true; !s.writingToTerminal(); wide = !wide) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the terminal never filled";
      s.resize(wide ? 100 : 80, wide ? 30 : 25);
    }
    s.signal(SIGTERM);
    std::optional<int> status = s.waitForExitUnread(1000);
    ASSERT_TRUE(status.has_value()) << "still running a second after SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
    s.readRest();
    expectWholeTerminalBack(s);
  }
}

// An invalid setting is refused with one line before the terminal is touched.
TEST(TerminalGivenBack, AnInvalidSettingIsNeverTaken) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    PtySession s(program.path, usual({{"GALLOWS_SPEED", "0x10"}}));
    std::optional<int> status = s.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << *status;
    EXPECT_EQ(
        s.text(1, 1, 80).rfind(
            std::string(program.name) + ": GALLOWS_SPEED=0x10 is invalid: a decimal number", 0),
        0u)
        << s.screenText();
    EXPECT_EQ(s.text(1, 2, 80), std::string(80, ' '));
    EXPECT_TRUE(sameModes(s.modes(), s.modesBefore()));
  }
}

}  // namespace
}  // namespace e2e
