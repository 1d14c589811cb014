#pragma once

namespace party {

void partyMain();      // the whole run: start-up, title box, menu, farewell, exit code 0
void partyFarewell();  // the farewell and the console given back as it was found

}  // namespace party
