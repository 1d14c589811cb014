#include "platform/audio/sinks.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace platform::audio {
namespace {

// What reaches file descriptor 2 while a step runs.
template <typename F>
std::string stderrOf(F&& step) {
  std::FILE* capture = std::tmpfile();
  std::fflush(stderr);
  int saved = ::dup(2);
  ::dup2(::fileno(capture), 2);
  step();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::string text;
  std::rewind(capture);
  for (int ch; (ch = std::fgetc(capture)) != EOF;) text += static_cast<char>(ch);
  std::fclose(capture);
  return text;
}

TEST(Sinks, TheDeviceOrItsAbsenceKeepsTheTerminalClean) {
  // Whether this machine has a device, a sound server or neither, the libraries say nothing,
  // and the program's own messages still get through afterwards.
  std::string printed = stderrOf([] {
    std::string refusal;
    int exitCode = 0;
    std::unique_ptr<Speaker> speaker = openSpeaker({}, refusal, exitCode);
    ASSERT_NE(speaker, nullptr);
    speaker->tone(0, 0);
  });
  EXPECT_EQ(printed, "");
  EXPECT_EQ(stderrOf([] { std::fputs("still here\n", stderr); }), "still here\n");
}

}  // namespace
}  // namespace platform::audio
