#pragma once

// The Top Ten of the best turns, kept in NOOSELET.SCO.
namespace kids {

// Whether the Top Ten checks the turn before it shows the table.
enum class TopTenMode { checkAndShow, showOnly };

void showTopTen(TopTenMode mode);  // nothing after Escape

}  // namespace kids
