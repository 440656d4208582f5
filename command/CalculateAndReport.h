#pragma once

#include <string>

#include "command/CommandHost.h"
#include "design/DesignInputs.h"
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

// The report for thirteen field texts, as the file's bytes: parse, compute, compose
// every line in `language`, then re-encode when asked. Throws FloatingPointFault on a fault.
//   Ex: ReportBytes(DefaultFieldTexts(), u'.', ReportEncoding::Cp1251, Language::Russian) -> the model report
std::string ReportBytes(const FieldTexts& texts, char16_t separator, ReportEncoding encoding, Language language);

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
