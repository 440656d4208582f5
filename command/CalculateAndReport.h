#pragma once

#include <optional>
#include <string>

#include "command/CommandHost.h"
#include "design/DesignInputs.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/os/FileSystem.h"
#include "platform/os/SystemNames.h"
#include "platform/text/Language.h"

namespace sepic {

inline constexpr char kReportFileName[] = "sepic.txt";

// What the command tells the user, each followed by the report's path.
struct CommandMessages {
  const char* completion;
  const char* fileError;
};

// The messages in `language`.
//   Ex: CommandTexts(Language::Russian).completion -> "Сформирован файл "
//       CommandTexts(Language::English).fileError -> "Error opening file "
const CommandMessages& CommandTexts(Language language);

enum class ReportEncoding { Cp1251, Utf8 };

struct CommandOptions {
  char16_t decimalSeparator = u'.';  // the front end reads it from the user's locale
  ReportEncoding encoding = ReportEncoding::Cp1251;
  Language language = kDefaultLanguage;  // the report's and the messages'
};

struct ReportOutcome {
  bool written = false;
  std::string path;           // the absolute directory + "sepic.txt"
  std::string failureReason;  // the system's reason when not written
};

// What one press of the window's button makes before anything is written: the fields
// as read, the report in both encodings (each line composed once, in UTF-8, and the
// file's Windows-1251 bytes re-encoded from it), and the notice naming the file.
struct PressedReport {
  DesignInputs inputs;                      // the thirteen texts as ParseInputs reads them, always
  std::string fileBytes;                    // Windows-1251, as "sepic.txt" holds it
  std::string utf8;                         // the same report in UTF-8
  std::string notice;                       // CommandTexts(language).completion + kReportFileName
  std::optional<FloatingPointFault> fault;  // the computation's fault; then no report and no notice
};

// The use case of a press: parse the thirteen texts, compute, compose every line in
// `language` with `separator`. With no separator (one the caller refused) the fields
// are read and nothing else is done; a fault is returned, not thrown, beside the fields.
//   Ex: PressReport(DefaultFieldTexts(), u'.', Language::Russian).fileBytes -> the model report
//       PressReport(DefaultFieldTexts(), u'.', Language::English).notice -> "Created file sepic.txt"
//       PressReport(texts with F "0", u'.', English).fault->kind() -> ZeroDivide, fileBytes ""
PressedReport PressReport(const FieldTexts& texts, std::optional<char16_t> separator, Language language);

// The report for thirteen field texts, as the file's bytes in `encoding`: PressReport's.
// Throws its FloatingPointFault on a fault.
//   Ex: ReportBytes(DefaultFieldTexts(), u'.', ReportEncoding::Cp1251, Language::Russian) -> the model report
std::string ReportBytes(const FieldTexts& texts, char16_t separator, ReportEncoding encoding,
                        Language language);

// The one command: the report of ReportBytes replaces "sepic.txt" in `directory` (a
// kDirectorySeparator is appended when missing; "" becomes the bare separator) on
// `fileSystem` (the front ends pass SystemFileSystem()), then shows
// "Сформирован файл <path>" (CommandTexts of options.language, as the report's
// language) and starts the viewer (kTextViewerProgram <path>, in `directory`) through
// `host`. <path> is the report's absolute, normalised path
// (FileSystem::AbsolutePath), the same in both messages and for the viewer; a relative
// `directory` is taken from the current directory. A floating-point fault propagates
// as FloatingPointFault before the file system is touched. A <path> longer than the
// system takes whole (kLongestWholePath) goes to the viewer as "./sepic.txt", the name in
// its working directory. A report that can't be
// written shows "Ошибка открытия файла <path>", leaves any earlier report untouched,
// and is returned as not written.
ReportOutcome CalculateAndReport(const FieldTexts& texts, std::string directory, CommandHost& host,
                                 FileSystem& fileSystem, const CommandOptions& options = {});

}  // namespace sepic
