#include "kids/word_list.hpp"

namespace kids {

WordList wordList;

}  // namespace kids
