#include "kids/records.hpp"

namespace kids {

KidsRecords records;

}  // namespace kids
