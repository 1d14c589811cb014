#include "party/edition.hpp"
#include "party/party_main.hpp"
#include "platform/run.hpp"

int main(int argc, char** argv) {
  play::chooseEdition(party::kEdition);
  return platform::runProgram(argc, argv, party::partyMain);
}
