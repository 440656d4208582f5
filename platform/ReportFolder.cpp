#include "platform/ReportFolder.h"

#include "platform/ExecutableDirectory.h"

namespace sepic {

std::string WindowReportDirectory() {
  const std::string besideProgram = ExecutableDirectory();
  if (!besideProgram.empty() && DirectoryAcceptsNewFiles(besideProgram)) return besideProgram;
  const std::string documents = DocumentsDirectory();
  // With no documents folder either, the executable's folder at least names the place
  // the file error is about.
  return documents.empty() ? besideProgram : documents;
}

}  // namespace sepic
