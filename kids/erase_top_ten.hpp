#pragma once

namespace kids {

// The warning screen; Y replaces the score file with a fresh one, any other key leaves it.
void eraseTopTen();

}  // namespace kids
