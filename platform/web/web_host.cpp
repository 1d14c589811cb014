#include "platform/web/web_host.hpp"

#include <sys/stat.h>

#include "platform/ansi/terminal_kind.hpp"
#include "platform/web/page_address.hpp"
#include "platform/web/page_bridge.hpp"
#include "platform/web/web_port.hpp"
#include "platform/web/web_speaker.hpp"

namespace platform {

Host& host() {
  static web::WebHost page;
  return page;
}

DirectoryLock& directoryLock() {
  return host();
}

}  // namespace platform

namespace platform::web {

namespace {

// The page's emulator understands 24-bit colour and UTF-8, and shapes its cursor as xterm does;
// it does not blink.
constexpr ansi::TerminalKind kPageTerminal{ansi::ColourDepth::direct, true, false};

}  // namespace

std::optional<Settings> WebHost::readRunSettings(std::string& refusal) {
  return readSettings(refusal, fromAddress, &Setting::addressKey);
}

std::unique_ptr<Speaker> WebHost::openSpeaker(const Settings& settings, std::string&, int&) {
  return std::make_unique<WebSpeaker>(settings.sound.sink != SoundSink::off);
}

std::unique_ptr<ByteTerminal> WebHost::openTerminal(std::string&) {
  // The browser's file system starts with a mask that leaves new files unreadable to everyone.
  umask(022);
  // A player who asks for reduced motion sees blinking text stand still.
  Blink blink = gallows_reduced_motion() ? Blink::steady : Blink::drawn;
  return std::make_unique<ByteTerminal>(std::make_unique<WebPort>(), kPageTerminal, blink);
}

void WebHost::tellExitCode(int exitCode) {
  gallows_ended(exitCode);
}

int WebHost::lockDirectory(const std::string&, bool&) {
  gallows_lock_files();
  return 0;
}

void WebHost::unlockDirectory(int) {
  gallows_unlock_files();
}

}  // namespace platform::web
