#pragma once

#include <string>

namespace sepic {

// Whether this process may create files in `directory`: it exists, is a directory,
// has some write permission bit (the report writer keeps folders without one, even
// for the administrator) and grants this user write and search access.
bool IsWritableDirectory(const std::string& directory);

}  // namespace sepic
