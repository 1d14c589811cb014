#pragma once
#include <string>

namespace kids {

// The warning screen; Y replaces the score file with a fresh one, any other key leaves it.
void eraseTopTen(const std::string& scoreFilePath);

}  // namespace kids
