#pragma once

#include <string>

namespace sepic {

// A folder found, or why none was: exactly one of the two is non-empty.
struct FolderLookup {
  std::string directory;      // absolute, never the root
  std::string failureReason;  // English, for the user
};

}  // namespace sepic
