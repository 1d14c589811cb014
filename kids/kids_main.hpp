#pragma once

namespace kids {

void kidsMain();                   // the whole run: start-up, title box, menu, farewell
[[noreturn]] void kidsFarewell();  // the farewell, then the end with exit code 0

}  // namespace kids
