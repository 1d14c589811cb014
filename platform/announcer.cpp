#include "platform/announcer.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/types/cp437.hpp"

namespace platform {

namespace {

// Three blanks in a row part two items, as the columns of a menu or a table are parted.
constexpr int kItemGap = 3;

struct Item {
  int row = 0;
  int column = 0;
  std::string text;  // CP437
  bool operator==(const Item&) const = default;
};

// The glyphs drawn rather than read: shades, box-drawing lines and blocks.
bool isGraphic(std::uint8_t glyph) {
  return glyph >= 176 && glyph <= 223;
}

bool isBlank(std::uint8_t glyph) {
  return glyph == ' ' || glyph == 0 || glyph == 255;
}

bool covers(const SpokenForm& form, int column, int row) {
  return form.left <= column && column <= form.right && form.top <= row && row <= form.bottom;
}

// One row's items, with the spoken forms that start on it.
void readRow(const Frame& frame, int row, const std::vector<const SpokenForm*>& forms,
             std::vector<Item>& items) {
  Item item;
  int blanks = 0;
  auto end = [&] {
    if (!item.text.empty()) items.push_back(item);
    item = Item{};
    blanks = 0;
  };
  for (int col = 1; col <= kColumns; ++col) {
    bool covered = false;
    for (const SpokenForm* form : forms) {
      if (form->top == row && form->left == col) {
        end();
        // Its lines are items of their own, so that a reader pauses between them.
        for (std::size_t from = 0; from < form->text.size();) {
          std::size_t to = std::min(form->text.find('\n', from), form->text.size());
          items.push_back({row, col, form->text.substr(from, to - from)});
          from = to + 1;
        }
      }
      covered = covered || covers(*form, col, row);
    }
    std::uint8_t glyph = frame.at(col, row).glyph;
    if (covered || isGraphic(glyph)) {
      end();
    } else if (isBlank(glyph)) {
      if (!item.text.empty() && ++blanks == kItemGap) end();
    } else {
      if (item.text.empty()) item = Item{row, col, ""};
      if (blanks > 0) item.text += ' ';
      blanks = 0;
      item.text += static_cast<char>(glyph);
    }
  }
  end();
}

std::vector<Item> itemsOf(const Frame& frame) {
  std::vector<const SpokenForm*> forms;
  for (const SpokenForm& form : frame.spoken) {
    if (stillShown(frame, form)) forms.push_back(&form);
  }
  std::vector<Item> items;
  for (int row = 1; row <= kRows; ++row) readRow(frame, row, forms, items);
  return items;
}

std::string linesOf(const std::vector<Item>& items) {
  std::string lines;
  for (const Item& item : items) {
    if (!lines.empty()) lines += '\n';
    lines += utf8FromCp437(item.text);
  }
  return lines;
}

}  // namespace

std::string screenText(const Frame& frame) {
  return linesOf(itemsOf(frame));
}

std::string announcement(const Frame& before, const Frame& after) {
  std::vector<Item> items = itemsOf(after);
  if (after.drawings == before.drawings) {
    std::vector<Item> said = itemsOf(before);
    std::erase_if(items, [&](const Item& item) {
      return std::find(said.begin(), said.end(), item) != said.end();
    });
    // An item typed on (a typewriter's line, a field) is said as far as it is new.
    for (Item& item : items) {
      for (const Item& old : said) {
        if (old.row == item.row && old.column == item.column && item.text.starts_with(old.text)) {
          item.text.erase(0, item.text.find_first_not_of(' ', old.text.size()));
        }
      }
    }
  }
  return linesOf(items);
}

}  // namespace platform
