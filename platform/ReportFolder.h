#pragma once

#include <string>

namespace sepic {

// Where the window writes its report: the executable's folder when new files can be
// made there, otherwise the user's documents folder. An installed program (under
// "Program Files", say) can't write beside itself, and the report must still land
// somewhere the user finds it. Never the root folder: an executable folder that
// can't be named counts as not writable.
std::string WindowReportDirectory();

// The user's documents folder (Windows: FOLDERID_Documents), with a trailing
// separator; empty when the system names none.
std::string DocumentsDirectory();

// True when a new file can be created in `directory` right now (tried with a
// temporary file that is deleted at once): the only sure test, as permissions, ACLs
// and read-only media all have their say.
bool DirectoryAcceptsNewFiles(const std::string& directory);

}  // namespace sepic
