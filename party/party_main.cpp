/*
 * Runs the party program in a fixed order: start-up fills the records, then come the title box,
 * the menu until choice 6, and the farewell. The records live on this stack for the whole run.
 */
#include "party/party_main.hpp"

#include "kit/farewell.hpp"
#include "kit/title_box.hpp"
#include "party/options_menu.hpp"
#include "party/records.hpp"
#include "party/startup.hpp"

namespace party {

void partyMain() {
  PartyRecords records;
  partyStartup(records);
  kit::showTitleBox();
  partyOptionsMenu(records);
  partyFarewell();
}

void partyFarewell() {
  kit::showFarewell();
}

}  // namespace party
