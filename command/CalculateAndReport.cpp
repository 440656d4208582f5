#include "command/CalculateAndReport.h"

#include <utility>

#include "design/ComputeDesign.h"
#include "platform/Cp1251.h"
#include "platform/ExecutableDirectory.h"
#include "report/ReportLayout.h"
#include "report/ReportWriter.h"

namespace sepic {
namespace {

bool WriteReport(ReportWriter& writer, const std::string& path, const std::string& bytes) {
  if (!writer.Open(path)) return false;
  writer.Write(bytes);
  return writer.Close();
}

}  // namespace

std::string ReportBytes(const FieldTexts& texts, char16_t separator, ReportEncoding encoding) {
  const DesignInputs inputs = ParseInputs(texts);
  std::string report = ComposeReport(inputs, ComputeDesign(inputs), separator);
  if (encoding == ReportEncoding::Utf8) report = Cp1251ToUtf8(report);
  return report;
}

ReportOutcome CalculateAndReport(const FieldTexts& texts, std::string directory, CommandHost& host,
                                 const CommandOptions& options) {
  if (directory.empty() || directory.back() != kDirectorySeparator) directory += kDirectorySeparator;

  // Every line is composed before the file system is touched: a fault here leaves any
  // earlier report exactly as it was.
  const std::string report = ReportBytes(texts, options.decimalSeparator, options.encoding);

  ReportOutcome outcome;
  outcome.path = directory + kReportFileName;
  ReportWriter writer(options.fileSystem != nullptr ? *options.fileSystem : SystemFileSystem());
  if (!WriteReport(writer, outcome.path, report)) {
    outcome.failureReason = writer.failureReason();
    host.ShowNotice(kFileErrorMessage + outcome.path);
    return outcome;
  }
  outcome.written = true;
  host.ShowNotice(kCompletionMessage + outcome.path);
  host.RunCommandLine({kViewerProgram, outcome.path}, directory);
  return outcome;
}

}  // namespace sepic
