#pragma once

#include <string>

#include "design/CommandHost.h"
#include "design/DesignInputs.h"
#include "platform/FileSystem.h"

namespace sepic {

inline constexpr char kReportFileName[] = "sepic.txt";

enum class ReportEncoding { Cp1251, Utf8 };

struct CommandOptions {
  ReportEncoding encoding = ReportEncoding::Cp1251;
  FileSystem* fileSystem = nullptr;  // nullptr: the real file system
};

struct ReportOutcome {
  bool written = false;
  std::string path;           // directory + "sepic.txt"
  std::string failureReason;  // the system's reason when not written
};

// The one command: parse the 13 texts, compute, compose the whole report, replace
// "sepic.txt" in `directory` (a "/" is appended when missing; "" becomes "/"), show
// "Сформирован файл <path>" and start the viewer (xdg-open <path>) through `host`.
// A floating-point fault propagates as FloatingPointFault before the file system is
// touched. A report that can't be written shows "Ошибка открытия файла <path>", leaves
// any earlier report untouched, and is returned as not written.
ReportOutcome CalculateAndReport(const FieldTexts& texts, std::string directory, CommandHost& host,
                                 const CommandOptions& options = {});

}  // namespace sepic
