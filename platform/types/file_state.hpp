#pragma once

namespace platform {

// What became of opening a file: missing only when there is no such file.
enum class FileState { opened, missing, unreadable };

}  // namespace platform
