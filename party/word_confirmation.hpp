#pragma once

namespace party {

// Shows the mystery words until they are accepted with Y (true) or left with Escape (false); any
// word can be typed again and words added, up to the last letter.
bool confirmWords();

}  // namespace party
