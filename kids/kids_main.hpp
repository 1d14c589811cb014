#pragma once

namespace kids {

void kidsMain();      // the whole run: start-up, title box, menu, farewell, exit code 0
void kidsFarewell();  // the farewell and the console given back as it was found

}  // namespace kids
