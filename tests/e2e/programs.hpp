#pragma once
#include <cstdlib>
#include <string>

#include "pty_session.hpp"

// The programs under test: this build's, or an installation's where GALLOWS_TEST_PROGRAMS names
// the folder holding both (/usr/games for the installed package's own test).
namespace e2e {

inline bool testsAnInstallation() {
  return !fromEnvironment("GALLOWS_TEST_PROGRAMS", "").empty();
}

inline std::string programPath(const std::string& name, const std::string& built) {
  const std::string folder = fromEnvironment("GALLOWS_TEST_PROGRAMS", "");
  return folder.empty() ? built : folder + "/" + name;
}

inline std::string nooseletPath() {
  return programPath("nooselet", GALLOWS_BUILT_NOOSELET);
}

#ifdef GALLOWS_BUILT_GALLOWSFEST
inline std::string gallowsfestPath() {
  return programPath("gallowsfest", GALLOWS_BUILT_GALLOWSFEST);
}
#endif

}  // namespace e2e
