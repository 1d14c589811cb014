#include "party/giver_name.hpp"
#include "party/edition.hpp"

#include <utility>

#include "kit/colours.hpp"
#include "kit/display.hpp"
#include "party/records.hpp"
#include "platform/pc.hpp"

namespace party {

kit::FieldEnd enterGiverName() {
  platform::clearScreen();
  for (;;) {
    kit::setColour(kit::colour::lightGreen);
    kit::centreRow(6, "Enter name of person who is going to enter the mystery word");
    kit::FieldResult name = kit::editField(kNameField);
    if (name.end == kit::FieldEnd::escape) return name.end;
    if (!name.text.empty()) {
      records.roster.giverName = std::move(name.text);
      return name.end;
    }
  }
}

}  // namespace party
