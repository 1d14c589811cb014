#pragma once

namespace party {

// Shows the roster until it is accepted with Y (true) or left with Escape (false); any entry can
// be typed again and players added, up to the last letter.
bool confirmRoster();

}  // namespace party
