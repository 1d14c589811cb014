#include "kids/kids_main.hpp"

#include "kids/options_menu.hpp"
#include "kids/startup.hpp"
#include "kit/farewell.hpp"
#include "kit/title_box.hpp"
#include "platform/pc.hpp"

namespace kids {

void kidsMain() {
  kidsStartup();
  kit::showTitleBox();
  kidsOptionsMenu();
  kidsFarewell();
}

void kidsFarewell() {
  kit::showFarewell();
  platform::endProgram(0);
}

}  // namespace kids
