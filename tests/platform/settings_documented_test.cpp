#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.hpp"

// The manual pages and the README list exactly the settings of the table, in its order, each
// with its help line (and in the README its address key), so that no setting is documented
// that the programs do not take, and none is taken undocumented.
namespace platform {
namespace {

struct Documented {
  std::string name;
  std::string address;  // README only
  std::string text;
};

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(std::string(GALLOWS_SOURCE_DIR) + "/" + path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A line of roff as it reads: a font macro's words (run together where the fonts alternate),
// escapes as their characters, other requests as nothing.
std::string roffText(const std::string& line) {
  std::string text = line;
  if (line.starts_with(".")) {
    std::istringstream in(line.substr(1));
    std::string macro;
    in >> macro;
    const bool alternating = macro.size() == 2 && macro != "SM" && macro != "SB";
    if (macro.size() > 2 || macro == "TP" || macro == "PP" || macro == "br") return "";
    std::vector<std::string> words;
    in >> std::ws;
    for (std::string word; in >> std::quoted(word);) words.push_back(word);
    text.clear();
    for (const std::string& word : words) text += (text.empty() || alternating ? "" : " ") + word;
  }
  for (auto [from, to] : {std::pair{"\\-", "-"},
                          {"\\(lq", "\""},
                          {"\\(rq", "\""},
                          {"\\&", ""},
                          {"\\fB", ""},
                          {"\\fI", ""},
                          {"\\fR", ""},
                          {"\\fP", ""}})
    text = replaced(text, from, to);
  return text;
}

// The entries of a manual page's ENVIRONMENT: each .TP's tag and the text after it.
std::vector<Documented> manualEntries(const std::string& page) {
  std::vector<std::string> lines = linesOf(page);
  auto from = std::find(lines.begin(), lines.end(), ".SH ENVIRONMENT");
  EXPECT_NE(from, lines.end()) << page;
  std::vector<Documented> entries;
  for (auto at = from; at != lines.end() && ++at != lines.end() && !at->starts_with(".SH ");) {
    if (*at == ".TP" && at + 1 != lines.end()) {
      entries.push_back({roffText(*++at), "", ""});
    } else if (!entries.empty()) {
      entries.back().text += " " + roffText(*at);
    }
  }
  return entries;
}

std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    cell = replaced(cell, "`", "");
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
  }
  return cells;
}

// The rows of the README's table under "## Environment".
std::vector<Documented> readmeEntries() {
  std::vector<std::string> lines = linesOf("README.md");
  auto from = std::find(lines.begin(), lines.end(), "## Environment");
  EXPECT_NE(from, lines.end());
  std::vector<Documented> entries;
  for (auto at = from; at != lines.end() && ++at != lines.end() && !at->starts_with("## ");) {
    if (!at->starts_with("| `")) continue;  // the head and its rule
    std::vector<std::string> cells = cellsOf(*at);
    EXPECT_EQ(cells.size(), 3u) << *at;
    cells.resize(3);
    entries.push_back({cells[0], cells[1], cells[2]});
  }
  return entries;
}

void expectTheTable(const std::vector<Documented>& entries, bool withAddress) {
  std::vector<std::string> names, table;
  for (const Documented& entry : entries) names.push_back(entry.name);
  for (const Setting& setting : kSettings) table.emplace_back(setting.name);
  ASSERT_EQ(names, table);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].name);
    EXPECT_NE(lower(entries[i].text).find(lower(std::string(kSettings[i].help))), std::string::npos)
        << entries[i].text;
    if (withAddress) {
      EXPECT_EQ(entries[i].address, kSettings[i].addressKey);
    }
  }
}

TEST(SettingsDocumented, TheManualPagesListTheTable) {
  for (const char* page : {"man/nooselet.6", "man/gallowsfest.6"}) {
    SCOPED_TRACE(page);
    expectTheTable(manualEntries(page), false);
  }
}

TEST(SettingsDocumented, TheReadmeListsTheTableWithTheAddressKeys) {
  expectTheTable(readmeEntries(), true);
}

}  // namespace
}  // namespace platform
