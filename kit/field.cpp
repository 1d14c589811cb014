#include "kit/field.hpp"

#include "kit/colours.hpp"
#include "kit/cues.hpp"
#include "kit/display.hpp"
#include "kit/keys.hpp"
#include "kit/prompts.hpp"
#include "kit/state.hpp"
#include "platform/pc.hpp"

namespace kit {

namespace {

// One run of a field: the text so far and the input position, 1 to width + 1, where the next
// character goes. Position width + 1 is the closing bracket: the field is full.
struct Edit {
  const Field& field;
  std::string& text;
  int position = 1;
};

int columnOf(const Edit& edit) {
  return edit.field.column + edit.position;
}

bool full(const Edit& edit) {
  return edit.position > edit.field.width;
}

void drawClosingBracket(const Field& field) {
  setColour(colour::yellow);
  platform::gotoXY(field.column + field.width + 1, field.row);
  platform::writeChar(']');
}

void open(const Field& field) {
  showPrompts(field.prompts);
  setColour(colour::yellow);
  platform::gotoXY(field.column, field.row);
  if (field.clicksOnOpening) clickCue();
  platform::writeChar('[');
  for (int i = 0; i < field.blanks; ++i) platform::writeChar(' ');
  drawClosingBracket(field);
  setColour(colour::white);
  setCursorShape(state.setup.cursorShape);
  if (field.flushesOnOpening) flushKeys();
}

void playEchoCue(const Field& field) {
  if (field.echoCue == FieldCue::tick) {
    tickCue();
  } else {
    clickCue();
  }
}

// A blank where the key would have gone, the cursor kept there, and the refusal.
void refuse(const Edit& edit) {
  platform::writeChar(' ');
  platform::gotoXY(columnOf(edit), edit.field.row);
  buzzCue();
  state.session.lastKey = edit.field.refusedKey;
}

void erase(Edit& edit) {
  if (edit.position == 1) {
    platform::gotoXY(columnOf(edit), edit.field.row);
    buzzCue();
    return;
  }
  --edit.position;
  platform::gotoXY(columnOf(edit), edit.field.row);
  platform::writeChar(' ');
  edit.text.resize(static_cast<std::size_t>(edit.position - 1));
  if (edit.text.empty()) {
    buzzCue();  // erased back to an empty field
  } else {
    playEchoCue(edit.field);
  }
}

void type(Edit& edit, std::uint8_t key) {
  std::string typed(1, static_cast<char>(key));
  if (!edit.field.letters.empty()) {
    upcaseText(typed);
    if (edit.field.letters.find(typed[0]) == std::string_view::npos) {
      refuse(edit);
      return;
    }
  }
  if (!full(edit)) edit.text += typed;
  platform::writeText(typed);
  playEchoCue(edit.field);
  if (!full(edit)) ++edit.position;
}

FieldEnd finish(Edit& edit, FieldEnd end) {
  if (edit.field.hidesCursorAtEnd) hideCursor();
  if (end == FieldEnd::escape) edit.text.clear();
  return end;
}

}  // namespace

FieldEnd editField(const Field& field, std::string& text) {
  text.clear();
  open(field);
  Edit edit{field, text, 1};
  for (;;) {
    // A key on the full field showed on the closing bracket until now.
    if (full(edit)) drawClosingBracket(field);
    setColour(colour::white);
    // A screen reader says the text typed, not the brackets around it.
    platform::speakAs(field.column, field.row, field.column + field.width + 1, field.row, text);
    platform::gotoXY(columnOf(edit), field.row);
    state.session.lastKey = platform::readKey();
    switch (state.session.lastKey) {
      case kExtended:
        state.session.lastKey = platform::readKey();
        refuse(edit);
        break;
      case kBackspace:
        erase(edit);
        break;
      case kEnter:
        return finish(edit, FieldEnd::enter);
      case kEscape:
        return finish(edit, FieldEnd::escape);
      default:
        type(edit, state.session.lastKey);
    }
  }
}

FieldResult editField(const Field& field) {
  FieldResult result{{}, FieldEnd::enter};
  result.end = editField(field, result.text);
  return result;
}

}  // namespace kit
