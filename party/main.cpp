/*
 * Selects the party edition first; takeCommandLine may then end the run with its own code before
 * runProgram starts partyMain.
 */
#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "party/usage.hpp"
#include "platform/entry/run.hpp"

int main(int argc, char** argv) {
  play::chooseEdition(party::kEdition);
  if (auto ended = platform::takeCommandLine(argc, argv, party::kUsage)) return *ended;
  return platform::runProgram(argc, argv, party::partyMain);
}
