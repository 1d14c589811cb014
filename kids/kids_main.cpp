#include "kids/kids_main.hpp"

#include "kit/title_box.hpp"

namespace kids {

void kidsMain() {
  kidsStartup();
  kit::showTitleBox();
  kidsOptionsMenu();
  kidsFarewell();
}

}  // namespace kids
