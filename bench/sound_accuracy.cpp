// Renders the sounds of a game into a WAV file, reads it back and measures every tone against
// the timeline: where each sounding stretch starts and how long it lasts (found from the samples
// alone), and each tone's frequency from its edges. Two scripts: the sounds of both editions
// played on the headless PC straight into the WAV speaker, and a party game played by the real
// gallowsfest in a pseudo-terminal with GALLOWS_SOUND=wav:FILE, its timeline taken from the same
// keys on the headless PC. A key read starts the real timeline again when the key comes, so the
// tones are measured within each stretch of time between two key reads. With --live, also plays
// the first script on the audio device in real time and reports its latency and underruns.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/sound_script.hpp"
#include "kids/edition.hpp"
#include "kit/state.hpp"
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "platform/audio/live_speaker.hpp"
#include "platform/audio/tone_renderer.hpp"
#include "platform/audio/wav_speaker.hpp"
#include "platform/headless/headless_pc.hpp"
#include "platform/monotonic.hpp"
#include "play/edition.hpp"
#include "tests/e2e/pty_session.hpp"

namespace {

using platform::audio::kLevel;
using platform::audio::kSampleRate;
using platform::audio::kSamplesPerMs;
using platform::headless::Tone;

struct Both final : platform::Speaker {
  platform::Speaker& a;
  platform::Speaker& b;
  Both(platform::Speaker& first, platform::Speaker& second) : a(first), b(second) {}
  void tone(platform::Millis at, int hz) override {
    a.tone(at, hz);
    b.tone(at, hz);
  }
};

// The tones in order with their times, and how many had been stamped each time the program
// waited for a key.
struct Timeline {
  std::vector<Tone> tones;
  std::vector<std::size_t> keyWaits;
};

struct Recording {
  Timeline timeline;
  std::vector<std::int16_t> samples;
};

std::vector<std::int16_t> readSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    samples.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
  }
  return samples;
}

// Both editions' cues, sweeps and fanfares on the headless PC, recorded as they are stamped.
std::optional<Recording> gameSounds(const std::string& path) {
  platform::headless::HeadlessPc machine;
  kit::state = kit::KitState{};
  play::chooseEdition(kids::kEdition);
  {
    platform::audio::WavFile::Opened opened = platform::audio::WavFile::Opened::failed;
    std::unique_ptr<platform::audio::WavSpeaker> recorder =
        platform::audio::WavSpeaker::create(path, opened);
    Both both(machine, *recorder);
    platform::pc.speaker = &both;
    platform::delay(1000);
    for (int game = 0; game < 5; ++game) bench::playGameSounds();
    platform::pc.speaker = &machine;
  }
  return Recording{{machine.tones(), {}}, readSamples(path)};
}

// A party game, one key a wait.
// clang-format off
constexpr std::string_view kPartyKeys =
    "1" "2\r" "Gina\r" "Al\r" "Bo\r" "y"  // the roster
    "cat1\r" "dog\r" "\r" "y"             // the words; the 1 is refused
    " " "cat" "\r" "abcefhijklm" "\r"     // Al solves CAT and is hung on DOG
    " " "zcat" "\r" "dog" "\r"            // Bo solves CAT after a miss, then DOG
    "\r" "55" "6";                        // the totals, the sound off and on, the farewell
// clang-format on

Timeline partyTimeline() {
  platform::headless::HeadlessPc pc;
  kit::state = kit::KitState{};
  play::chooseEdition(party::kEdition);
  pc.type(kPartyKeys);
  Timeline timeline;
  pc.onKeyWait([&] { timeline.keyWaits.push_back(pc.tones().size()); });
  pc.run(party::partyMain);
  timeline.tones = pc.tones();
  return timeline;
}

std::optional<Recording> partyGame(const std::string& path) {
  e2e::Launch launch;
  launch.env = {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"},
                {"LANG", "C.UTF-8"},        {"GALLOWS_SPEED", "1"},
                {"GALLOWS_SEED", "1"},      {"GALLOWS_SOUND", "wav:" + path}};
  launch.files.emplace();
  {
    e2e::PtySession s(GALLOWSFEST, launch);
    constexpr int kPatienceMs = 60000;  // the title box and the farewell take their time
    if (!s.waitFor([&] { return s.waitingForKey(); }, kPatienceMs)) return std::nullopt;
    // Each key some time after the program waits for it, so that the fade-out of the sounds
    // before it and the fade-in of those it brings never meet.
    auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
    for (char key : kPartyKeys.substr(0, kPartyKeys.size() - 1)) {
      pause();
      if (!s.typeAndWait(std::string(1, key))) return std::nullopt;
    }
    pause();
    s.type(kPartyKeys.substr(kPartyKeys.size() - 1));
    if (!s.waitForExit(kPatienceMs)) return std::nullopt;
  }
  return Recording{partyTimeline(), readSamples(path)};
}

struct Stretch {
  std::int64_t start, length;
};

// Runs of samples at full level: what sounds, found without knowing the script.
std::vector<Stretch> soundingStretches(const std::vector<std::int16_t>& samples) {
  std::vector<Stretch> found;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) != kLevel) continue;
    if (found.empty() || found.back().start + found.back().length != static_cast<std::int64_t>(i)) {
      found.push_back({static_cast<std::int64_t>(i), 0});
    }
    ++found.back().length;
  }
  return found;
}

// A tone of the timeline in samples, from the first tone between two key reads.
struct Placed {
  int hz;
  std::int64_t start, end;
};

// The tones between two key reads, and the stretches they sound in without a silence between.
struct Sequence {
  std::vector<Placed> tones;
  std::vector<Stretch> stretches;
};

struct Figures {
  std::size_t tones = 0, expected = 0, found = 0;
  int acrossKeyWaits = 0;  // tones still sounding when the program waited for a key
  std::int64_t worstStart = 0, worstLength = 0;
  int mismatched = 0, measured = 0;
  double worstHz = 0, worstRatio = 0, worstLongHz = 0;

  bool exact() const {
    return found == expected && acrossKeyWaits == 0 && worstStart == 0 && worstLength == 0 &&
           mismatched == 0;
  }
};

std::vector<Sequence> sequencesOf(const Timeline& timeline, Figures& f) {
  const std::vector<Tone>& log = timeline.tones;
  std::vector<std::size_t> ends = timeline.keyWaits;
  ends.push_back(log.size());
  std::vector<Sequence> sequences;
  std::size_t begin = 0;
  for (std::size_t end : ends) {
    Sequence q;
    for (std::size_t i = begin; i < end; ++i) {
      if (log[i].hz == 0) continue;
      if (i + 1 == end) {
        f.acrossKeyWaits += end < log.size();
        continue;
      }
      q.tones.push_back({log[i].hz, std::llround(log[i].at * kSamplesPerMs),
                         std::llround(log[i + 1].at * kSamplesPerMs)});
    }
    begin = end;
    if (q.tones.empty()) continue;
    const std::int64_t first = q.tones.front().start;
    for (Placed& t : q.tones) {
      t.start -= first;
      t.end -= first;
      if (t.end == t.start) continue;
      ++f.tones;
      if (!q.stretches.empty() && q.stretches.back().start + q.stretches.back().length == t.start) {
        q.stretches.back().length += t.end - t.start;
      } else {
        q.stretches.push_back({t.start, t.end - t.start});
      }
    }
    f.expected += q.stretches.size();
    sequences.push_back(std::move(q));
  }
  return sequences;
}

// Every sample of a tone as the square wave from phase 0 says, and its frequency from its edges.
void measureTone(const std::vector<std::int16_t>& samples, const Placed& t, Figures& f) {
  std::vector<std::int64_t> edges;
  for (std::int64_t n = t.start; n < t.end && n < static_cast<std::int64_t>(samples.size()); ++n) {
    bool high = (2 * (n - t.start) * t.hz / kSampleRate) % 2 == 0;
    if (samples[n] != (high ? kLevel : -kLevel)) ++f.mismatched;
    if (n > t.start && (samples[n] > 0) != (samples[n - 1] > 0)) edges.push_back(n);
  }
  if (edges.size() < 2) return;
  double hz = (edges.size() - 1) * (kSampleRate / 2.0) / (edges.back() - edges.front());
  f.worstHz = std::max(f.worstHz, std::abs(hz - t.hz));
  f.worstRatio = std::max(f.worstRatio, std::abs(hz - t.hz) / t.hz);
  if (t.end - t.start >= 25 * kSamplesPerMs)
    f.worstLongHz = std::max(f.worstLongHz, std::abs(hz - t.hz));
  ++f.measured;
}

// Each sequence is placed where its first stretch is found; the rest is measured from there.
Figures measure(const Recording& r) {
  Figures f;
  std::vector<Sequence> sequences = sequencesOf(r.timeline, f);
  std::vector<Stretch> found = soundingStretches(r.samples);
  f.found = found.size();
  std::size_t next = 0;
  for (const Sequence& q : sequences) {
    if (q.stretches.empty()) continue;
    if (next + q.stretches.size() > found.size()) break;
    const std::int64_t offset = found[next].start - q.stretches.front().start;
    for (const Stretch& s : q.stretches) {
      f.worstStart = std::max(f.worstStart, std::abs(found[next].start - (offset + s.start)));
      f.worstLength = std::max(f.worstLength, std::abs(found[next].length - s.length));
      ++next;
    }
    for (const Placed& t : q.tones) {
      if (t.end > t.start) measureTone(r.samples, {t.hz, offset + t.start, offset + t.end}, f);
    }
  }
  return f;
}

void report(const char* name, const Recording& r, const Figures& f) {
  std::printf(
      "%s: %zu samples (%.1f s), %zu key reads, %zu tones, %zu sounding stretches found, "
      "%zu expected, %d tones sounding across a key read\n",
      name, r.samples.size(), r.samples.size() / double(kSampleRate), r.timeline.keyWaits.size(),
      f.tones, f.found, f.expected, f.acrossKeyWaits);
  std::printf("%s: largest error of a stretch's start %lld samples, of its length %lld samples\n",
              name, static_cast<long long>(f.worstStart), static_cast<long long>(f.worstLength));
  std::printf("%s: samples off the ideal square wave: %d\n", name, f.mismatched);
  std::printf(
      "%s: largest frequency error from edges, over %d tones with two edges or more: "
      "%.2f Hz (%.3f %%); over tones of 25 ms or more: %.2f Hz\n",
      name, f.measured, f.worstHz, 100 * f.worstRatio, f.worstLongHz);
}

void playLive(const std::vector<Tone>& log) {
  std::unique_ptr<platform::audio::LiveSpeaker> live = platform::audio::openLiveSpeaker();
  if (!live) {
    std::printf("live: no audio device here (the speaker is silent)\n");
    return;
  }
  platform::Millis base = platform::monotonicMillis() + 100;
  for (const Tone& tone : log) {
    platform::Millis at = base + (tone.at - log.front().at);
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(std::max(0.0, at - platform::monotonicMillis())));
    live->tone(at, tone.hz);
  }
  platform::audio::LiveFigures f = live->figures();
  std::printf(
      "live: latency %.1f ms (device %.1f ms), underruns %lld, late changes %lld, "
      "dropped %lld\n",
      f.latencyMs, f.deviceLatencyMs, static_cast<long long>(f.underruns),
      static_cast<long long>(f.lateEvents), static_cast<long long>(f.droppedEvents));
}

struct Script {
  const char* name;
  std::optional<Recording> (*record)(const std::string& path);
};

const Script kScripts[] = {
    {"game sounds", gameSounds},
    {"gallowsfest party game", partyGame},
};

}  // namespace

int main(int argc, char** argv) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "gallows-sound-accuracy.wav").string();
  int status = 0;
  std::optional<Recording> first;
  for (const Script& script : kScripts) {
    std::optional<Recording> recording = script.record(path);
    std::filesystem::remove(path);
    if (!recording) {
      std::printf("%s: the program went astray\n", script.name);
      status = 1;
      continue;
    }
    Figures f = measure(*recording);
    report(script.name, *recording, f);
    if (!f.exact()) status = 1;
    if (!first) first = std::move(recording);
  }
  if (argc > 1 && std::string(argv[1]) == "--live" && first) playLive(first->timeline.tones);
  return status;
}
