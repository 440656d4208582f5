#pragma once

#include <string>

namespace sepic {

// Whether this process may create files in `directory`: it exists, is a directory,
// has some write permission bit (the report writer keeps folders without one, even
// for the administrator) and grants this user write and search access.
bool IsWritableDirectory(const std::string& directory);

// Whether `directory` is, or lies inside, a folder the system and its packages own,
// where a program is installed and no user's file belongs, whoever runs it (root
// may write there): on POSIX the root folder and /usr, /bin, /sbin, /lib*, /etc,
// /var, /boot, /opt, /snap, after symbolic links are resolved; on Windows the Windows
// folder, the Program Files folders and ProgramData. False when it can't be resolved.
//   Ex: IsSystemDirectory("/usr/bin/") -> true   IsSystemDirectory("/home/a/sepic/") -> false
bool IsSystemDirectory(const std::string& directory);

}  // namespace sepic
