#pragma once
#include <string>

#include "party/edition.hpp"
#include "party/records.hpp"
#include "tests/support/fresh_program.hpp"
#include "tests/support/key_script.hpp"

// The party kit on a headless PC, with fresh records.
struct EntryFixture : FreshProgram {
  EntryFixture() : FreshProgram({party::kEdition}, {}) {}

  party::PartyRecords records;  // the test's own, as a run begins with them

  // Runs a screen until it ends or the script runs out; -1 when it waits for a key.
  template <typename Screen>
  int run(const KeyScript& script, Screen&& screen) {
    typeKeys(pc, script);
    return pc.run(screen);
  }

  std::string row(int r) const { return pc.row(r); }
  bool rowHas(int r, const std::string& text) const {
    return row(r).find(text) != std::string::npos;
  }
};
