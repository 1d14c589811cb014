/*
 * Reads a command line and answers it. readRequest walks the arguments after the program's name
 * and returns at the first option that decides, with ownOption matching the program's own options.
 * helpText and versionText build the texts, and entry aligns help's two columns. takeCommandLine
 * writes an answer through answered or a refusal to standard error and returns its exit code; for
 * a run it rewrites argc and argv in place so that they hold only the operands.
 */
#include "platform/entry/command_line.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/settings.hpp"
#include "platform/types/printable.hpp"

namespace platform {

namespace {

constexpr std::string_view kCopyright =
    "Copyright (c) 2026 The Nooselet and Gallowsfest developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The names of --help's two columns end here; a longer name has its text on the next line.
constexpr std::size_t kColumn = 17;

std::string quoted(std::string_view text) {
  return "'" + printable(text) + "'";
}

// A short option's refusal names its first character, as getopt does, whole if it is UTF-8.
std::string_view firstCharacter(std::string_view letters) {
  // Extends over UTF-8 continuation bytes (10xxxxxx): for "é" (C3 A9) it takes both bytes. letters
  // is never empty here, since "-" alone is an operand.
  std::size_t length = 1;
  while (length < letters.size() && (static_cast<unsigned char>(letters[length]) & 0xC0) == 0x80)
    ++length;
  return letters.substr(0, length);
}

Request refused(std::string refusal) {
  return {Request::Kind::refused, std::move(refusal), {}};
}

std::string entry(std::string_view name, std::string_view help) {
  std::string line = "  " + std::string(name);
  // The help text starts at column 17 when at least two spaces fit: "      --help" is 12 long, so
  // five spaces follow; "      --check-list=FILE" is 23 long, so its text goes on the next line.
  line += line.size() + 2 > kColumn ? "\n" + std::string(kColumn, ' ')
                                    : std::string(kColumn - line.size(), ' ');
  for (std::size_t end; (end = help.find('\n')) != std::string_view::npos;) {
    line += std::string(help.substr(0, end)) + "\n" + std::string(kColumn, ' ');
    help.remove_prefix(end + 1);
  }
  return line + std::string(help) + "\n";
}

// The option of the program's own that arg gives, with its argument taken from arg or from the
// next of args (moving at past it); nullopt when arg names none of them.
std::optional<Request> ownOption(std::string_view arg, std::span<char* const> args, std::size_t& at,
                                 const ProgramInfo& info) {
  for (const OwnOption& option : info.options) {
    if (arg == option.name) {
      // The bare name takes the next argument, so it cannot be the last one.
      if (at + 1 >= args.size())
        return refused("option " + quoted(option.name) + " requires an argument");
      // option points into info.options, so the request is valid only while that span is.
      return Request{Request::Kind::own, "", {}, &option, args[++at]};
    }
    // A prefix counts only when '=' follows the name, so "--check-listx" matches nothing;
    // "--name=" gives an empty argument.
    if (arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('=')) {
      return Request{
          Request::Kind::own, "", {}, &option, std::string(arg.substr(option.name.size() + 1))};
    }
  }
  return std::nullopt;
}

// The answer on standard output and 0; where it cannot be written (a full disk, a closed pipe)
// the reason on standard error, as GNU tools give it, and 1.
int answered(std::string_view text, std::string_view name) {
  // Cleared so that a failure which sets no errno reports no stale reason.
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  const int error = errno;
  std::fprintf(stderr, "%.*s: write error%s%s\n", static_cast<int>(name.size()), name.data(),
               error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
  return 1;
}

}  // namespace

Request readRequest(std::span<char* const> args, const ProgramInfo& info) {
  Request request;
  bool options = true;
  for (std::size_t at = 0; at < args.size(); ++at) {
    char* const argument = args[at];
    const std::string_view arg = argument;
    if (!options || arg == "-" || !arg.starts_with('-')) {
      request.operands.push_back(argument);
    } else if (arg == "--") {
      options = false;
    } else if (arg == "--help") {
      return {Request::Kind::help, "", {}};
    } else if (arg == "--version") {
      return {Request::Kind::version, "", {}};
    } else if (auto own = ownOption(arg, args, at, info)) {
      return *own;
    } else if (arg.starts_with("--")) {
      return refused("unrecognized option " + quoted(arg));
    } else {
      return refused("invalid option -- " + quoted(firstCharacter(arg.substr(1))));
    }
  }
  // Checked only after the loop, so a later option still decides before an extra operand is
  // refused.
  if (info.operand.empty() && !request.operands.empty())
    return refused("extra operand " + quoted(request.operands.front()));
  return request;
}

std::string helpText(const ProgramInfo& info) {
  std::string text(info.help);
  text += "\nOptions:\n";
  text += entry("    --help", "display this help and exit");
  text += entry("    --version", "output version information and exit");
  for (const OwnOption& option : info.options)
    text +=
        entry("    " + std::string(option.name) + "=" + std::string(option.argument), option.help);
  if (!info.operand.empty())
    text += entry("    --",
                  "end the options: a " + std::string(info.operand) + " after it may begin with -");
  text += "\nEnvironment (an empty value counts as unset):\n";
  for (const Setting& setting : kSettings) text += entry(setting.name, setting.help);
  text += "\nNeeds a terminal of at least 80 x 25. See " + std::string(info.name) + "(6).\n";
  return text;
}

std::string versionText(const ProgramInfo& info) {
  return std::string(info.name) + " " + GALLOWS_VERSION + "\n" + std::string(kCopyright);
}

std::optional<int> takeCommandLine(int& argc, char** argv, const ProgramInfo& info) {
  // argv[0] is skipped; an argc of 0 gives no arguments at all.
  Request request = readRequest(std::span(argv, argc).subspan(argc > 0 ? 1 : 0), info);
  switch (request.kind) {
    case Request::Kind::help:
      return answered(helpText(info), info.name);
    case Request::Kind::version:
      return answered(versionText(info), info.name);
    case Request::Kind::own: {
      const Answer answer = request.option->answer(request.argument);
      const int written = answered(answer.text, info.name);
      // A failed write (1) takes precedence over the option's own exit code.
      return written != 0 ? written : answer.exitCode;
    }
    case Request::Kind::refused:
      std::fprintf(stderr, "%.*s: %s\nTry '%.*s --help' for more information.\n",
                   static_cast<int>(info.name.size()), info.name.data(), request.refusal.c_str(),
                   static_cast<int>(info.name.size()), info.name.data());
      return 2;
    case Request::Kind::run:
      break;
  }
  // The operands are argv's own strings, moved down over the options.
  argc = argc > 0 ? 1 : 0;
  for (char* operand : request.operands) argv[argc++] = operand;
  argv[argc] = nullptr;
  return std::nullopt;
}

}  // namespace platform
