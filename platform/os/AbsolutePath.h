#pragma once

#include <string>

namespace sepic {

// The current directory's full path, however deep; empty when it can't be named (it
// was removed, say).
std::string CurrentDirectory();

// `path` as an absolute path without "." or empty components, naming the same file
// for this process: a relative path is taken from the current directory, and ".." is
// resolved as the system resolves it (through symbolic links), so other programs and
// the messages see what was written. The result ends in a separator only when it is
// the root. When the current directory can't be named, `path` comes back as given.
//   Ex: AbsolutePath("..") in /home/a/b -> "/home/a"
//       AbsolutePath("-x/") in /home/a -> "/home/a/-x"
std::string AbsolutePath(const std::string& path);

}  // namespace sepic
