#pragma once

namespace kids {

void kidsMain();         // the whole run: start-up, title box, menu, farewell
void kidsStartup();      // prepares screen and state
void kidsOptionsMenu();  // until the user leaves
[[noreturn]] void kidsFarewell();

}  // namespace kids
