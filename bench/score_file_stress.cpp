// The score file under what a user's machine can do to a save: kill -9 at random moments of it,
// the ending signals at random moments of it, and two games finishing at the same moment. Each
// save is a whole Top Ten check on the headless PC, as nooselet runs it after a game.
//
//   score_file_stress [kills] [signals] [pairs]     (defaults 1000, 300, 100)

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kids/edition.hpp"
#include "kids/records.hpp"
#include "kids/top_ten.hpp"
#include "kit/state.hpp"
#include "platform/headless/headless_pc.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScoreFile = "NOOSELET.SCO";
constexpr int kMaxWords = 30000;  // the file keeps 16-bit counts; start afresh before that

// One game's end: a turn of `words` words without a miss, checked into the Top Ten.
void finishGame(platform::headless::HeadlessPc& machine, const std::string& name, int words) {
  kit::state = kit::KitState{};
  play::chooseEdition(kids::kEdition);
  kit::state.setup.colourOn = true;
  kids::KidsRecords records;
  records.playerName = name;
  records.tally = {words, 0};
  machine.type("x");
  machine.run([&] { kids::showTopTen(kids::TopTenMode::checkAndShow, records); });
}

std::string readAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string& text, bool& whole) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
    lines.push_back(text.substr(from, end - from));
  }
  whole = from == text.size();
  return lines;
}

// A table as a save writes it: 50 whole lines, the records ordered by words tried, each named
// after its words ("P12" tried 12) or an empty place. Anything else is a torn table.
bool wholeTable(const std::string& text, int& mostWords) {
  bool whole = false;
  std::vector<std::string> lines = linesOf(text, whole);
  if (!whole || lines.size() != 50) return false;
  mostWords = 0;
  int previous = kMaxWords * 2;
  for (int record = 0; record < 10; ++record) {
    const std::string& words = lines[5 * record];
    const std::string& name = lines[5 * record + 2];
    int count = std::atoi(words.c_str());
    if (count > previous || std::to_string(count) != words) return false;
    if (name != "No One" && name != "P" + words) return false;
    const std::string& percentage = lines[5 * record + 1];
    if (percentage != "0" && percentage.size() != 17) return false;
    previous = count;
    mostWords = std::max(mostWords, count);
  }
  return true;
}

int temporaryFiles() {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().filename().string().starts_with(std::string(kScoreFile) + ".tmp-")) ++count;
  }
  return count;
}

// A child that saves one qualifying turn after another until it is stopped.
// Each game's player is named after the words of the turn, so that every name is new.
std::string playerName(int words) {
  return std::string("P").append(std::to_string(words));
}

pid_t startSaving(int firstWords) {
  pid_t child = fork();
  if (child != 0) return child;
  platform::headless::HeadlessPc machine;
  for (int words = firstWords;; ++words) finishGame(machine, playerName(words), words);
}

struct Interrupted {
  int rounds = 0, torn = 0, presentAfter = 0, roundsWithTemporaries = 0;
};

// Rounds of saving children ended by `signalOf(round)` at a random moment.
Interrupted interruptSaves(int rounds, int (*signalOf)(int), std::mt19937& random) {
  Interrupted result;
  std::uniform_int_distribution<int> pause(0, 30000);  // microseconds
  for (int round = 0; round < rounds; ++round) {
    int mostWords = 0;
    std::string before = readAll(kScoreFile);
    if (!before.empty() && (!wholeTable(before, mostWords) || mostWords > kMaxWords)) {
      fs::remove(kScoreFile);
      mostWords = 0;
    }
    pid_t child = startSaving(mostWords + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    kill(child, signalOf(round));
    waitpid(child, nullptr, 0);
    ++result.rounds;
    std::string after = readAll(kScoreFile);
    if (!after.empty() && !wholeTable(after, mostWords)) ++result.torn;
    int temporaries = temporaryFiles();
    result.presentAfter += temporaries;
    result.roundsWithTemporaries += temporaries > 0;
  }
  return result;
}

int kill9(int) {
  return SIGKILL;
}
int endingSignal(int round) {
  constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  return kSignals[round % 3];
}

// Two games end at the same moment in one folder; the names that did not make it in.
int lostNames(int pairs) {
  int lost = 0;
  for (int pair = 0; pair < pairs; ++pair) {
    fs::remove(kScoreFile);
    int gate[2];
    if (pipe(gate) != 0) std::abort();
    pid_t players[2];
    for (int i = 0; i < 2; ++i) {
      players[i] = fork();
      if (players[i] == 0) {
        close(gate[1]);
        char byte;
        while (read(gate[0], &byte, 1) > 0) {
        }
        platform::headless::HeadlessPc machine;
        finishGame(machine, i == 0 ? "Ann" : "Bob", 5);
        _exit(0);
      }
    }
    close(gate[0]);
    close(gate[1]);  // both start now
    for (pid_t player : players) waitpid(player, nullptr, 0);
    std::string table = readAll(kScoreFile);
    lost += (table.find("\r\nAnn\r\n") == std::string::npos) +
            (table.find("\r\nBob\r\n") == std::string::npos);
  }
  return lost;
}

int argOr(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  int kills = argOr(argc, argv, 1, 1000);
  int signals = argOr(argc, argv, 2, 300);
  int pairs = argOr(argc, argv, 3, 100);
  std::string folder = (fs::temp_directory_path() / "gallows-stress-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) return 1;
  std::mt19937 random(std::random_device{}());

  Interrupted killed = interruptSaves(kills, kill9, random);
  // The next save clears what the killed ones left.
  {
    platform::headless::HeadlessPc machine;
    finishGame(machine, playerName(kMaxWords), kMaxWords);
  }
  int leftAfterNextSave = temporaryFiles();
  std::printf(
      "kill -9 at random moments of a save: %d kills, %d torn tables, %d temporary files"
      " right after the kills (in %d of them), %d left after the next save\n",
      killed.rounds, killed.torn, killed.presentAfter, killed.roundsWithTemporaries,
      leftAfterNextSave);

  fs::remove(kScoreFile);
  Interrupted ended = interruptSaves(signals, endingSignal, random);
  std::printf(
      "SIGINT, SIGTERM, SIGHUP at random moments of a save: %d signals, %d torn tables,"
      " %d temporary files left\n",
      ended.rounds, ended.torn, ended.presentAfter);

  int lost = lostNames(pairs);
  std::printf("two games saving at once: %d pairs, %d names lost\n", pairs, lost);

  if (chdir("/") != 0) return 1;
  fs::remove_all(folder);
  bool sound = killed.torn == 0 && leftAfterNextSave == 0 && ended.torn == 0 &&
               ended.presentAfter == 0 && lost == 0;
  return sound ? 0 : 1;
}
