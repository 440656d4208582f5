#include "command/CalculateAndReport.h"

#include <string>
#include <utility>

#include "design/ComputeDesign.h"
#include "platform/text/Cp1251.h"
#include "platform/text/TextCatalog.h"
#include "report/ReportLayout.h"
#include "report/ReportWriter.h"

namespace sepic {
namespace {

constexpr CommandMessages kRussian{"Сформирован файл ", "Ошибка открытия файла "};
constexpr CommandMessages kEnglish{"Created file ", "Error opening file "};
constexpr bool IsComplete(const CommandMessages& m) {
  return NoneMissing({m.completion, m.fileError});
}
static_assert(IsComplete(kRussian) && IsComplete(kEnglish), "a message is missing in a language");

bool WriteReport(ReportWriter& writer, const std::string& path, const std::string& bytes) {
  if (!writer.Open(path)) return false;
  writer.Write(bytes);
  return writer.Close();
}

}  // namespace

const CommandMessages& CommandTexts(Language language) {
  return InLanguage(language, kRussian, kEnglish);
}

PressedReport PressReport(const FieldTexts& texts, std::optional<char16_t> separator, Language language) {
  PressedReport press;
  press.inputs = ParseInputs(texts);
  if (!separator) return press;
  try {
    const DesignResults results = ComputeDesign(press.inputs);
    press.utf8 = ComposeReportUtf8(press.inputs, results, *separator, language);
  } catch (const FloatingPointFault& fault) {
    press.fault = fault;
    return press;
  }
  press.fileBytes = Utf8ToCp1251(press.utf8);
  press.notice = std::string(CommandTexts(language).completion) + kReportFileName;
  return press;
}

std::string ReportBytes(const FieldTexts& texts, char16_t separator, ReportEncoding encoding,
                        Language language) {
  PressedReport press = PressReport(texts, separator, language);
  if (press.fault) throw *press.fault;
  return encoding == ReportEncoding::Utf8 ? std::move(press.utf8) : std::move(press.fileBytes);
}

ReportOutcome CalculateAndReport(const FieldTexts& texts, std::string directory, CommandHost& host,
                                 FileSystem& fileSystem, const CommandOptions& options) {
  if (directory.empty() || directory.back() != kDirectorySeparator) directory += kDirectorySeparator;

  // Every line is composed before the file system is touched: a fault here leaves any
  // earlier report exactly as it was.
  const std::string report = ReportBytes(texts, options.decimalSeparator, options.encoding, options.language);

  // The file is written by the path as given, which works at any depth of the current
  // directory; the user and the viewer get it absolute, so that "..", a name like an
  // option ("-x") or a URL ("http:") reach no one as anything but this file.
  ReportOutcome outcome;
  std::string absoluteDirectory = fileSystem.AbsolutePath(directory);
  if (absoluteDirectory.back() != kDirectorySeparator) absoluteDirectory += kDirectorySeparator;
  outcome.path = absoluteDirectory + kReportFileName;
  ReportWriter writer(fileSystem);
  if (!WriteReport(writer, directory + kReportFileName, report)) {
    outcome.failureReason = writer.failureReason();
    host.ShowNotice(CommandTexts(options.language).fileError + outcome.path);
    return outcome;
  }
  outcome.written = true;
  host.ShowNotice(CommandTexts(options.language).completion + outcome.path);
  // A path too long for the system to open whole reaches the viewer as the name in its
  // working folder, the report's: "./" keeps it from reading as an option or a URL.
  const std::string viewerPath = outcome.path.size() <= kLongestWholePath
                                     ? outcome.path
                                     : std::string(".") + kDirectorySeparator + kReportFileName;
  host.RunCommandLine({kTextViewerProgram, viewerPath}, directory);
  return outcome;
}

}  // namespace sepic
