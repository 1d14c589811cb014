#pragma once
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

// A test that plays as another user than the one it runs as: the superuser's test sets the files
// up as whoever it likes, and the player's part runs in a child process as the player.
namespace tests {

// What body returned, run in a child process as uid (and its group). Nothing when that cannot be:
// the test is not the superuser, or the player cannot reach the folder the test plays in.
inline std::optional<std::string> asUser(uid_t uid, const std::string& folder,
                                         const std::function<std::string()>& body) {
  if (geteuid() != 0) return std::nullopt;
  int report[2];
  if (pipe(report) != 0) return std::nullopt;
  pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(report[0]);
    bool player = setgroups(0, nullptr) == 0 && setresgid(uid, uid, uid) == 0 &&
                  setresuid(uid, uid, uid) == 0 && access(folder.c_str(), X_OK) == 0;
    std::string told = player ? "+" + body() : "-";
    bool sent = write(report[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
    _exit(sent ? 0 : 1);
  }
  close(report[1]);
  std::string told;
  char buffer[512];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told.starts_with('+')) return std::nullopt;
  return told.substr(1);
}

}  // namespace tests
