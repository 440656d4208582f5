// The whole calculate-and-report command on thirteen arbitrary texts, in a directory
// that holds an earlier report. Input: the texts separated by "\n"; missing ones are
// empty and the thirteenth takes the rest of the input, newlines included.
//
// Afterwards exactly one of these holds:
//   - the report is complete: kReportLineCount CR LF lines, each row of the layout with its label,
//     number and suffix, the bytes the layout composes; it was complete before the
//     completion notice, and the viewer was started after it;
//   - a FloatingPointFault ended the command, or the file error was shown: the earlier
//     report is byte-for-byte as it was.
// Either way nothing else is left in the directory. The earlier report is put back
// before the next input.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "command/CalculateAndReport.h"
#include "command/CommandHost.h"
#include "design/DesignInputs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/text/Cp1251.h"
#include "report/ReportLayout.h"
#include "tests/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using sepic::fuzz::Require;

constexpr char kEarlierReport[] = "earlier report\r\nwith two lines\r\n";
constexpr char kLineEnd[] = "\r\n";
constexpr char kNumberCharacters[] = "0123456789.-EINFA";

// The command's directory, made once per process and removed at its end.
class WorkDirectory {
 public:
  WorkDirectory() {
    std::string pattern = (fs::temp_directory_path() / "sepic-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "a temporary directory");
    path_ = pattern;
  }
  ~WorkDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  std::string Directory() const { return path_.string() + "/"; }
  fs::path Report() const { return path_ / sepic::kReportFileName; }
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
  }

 private:
  fs::path path_;
};

// Records what the command shows and starts, and the report's bytes at the notice.
class RecordingHost : public sepic::CommandHost {
 public:
  explicit RecordingHost(fs::path report) : report_(std::move(report)) {}

  void ShowNotice(const std::string& message) override {
    notices.push_back(message);
    reportAtNotice = sepic::ReadBytes(report_);
  }
  void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) override {
    Require(!notices.empty(), "the viewer starts after the notice");
    runs.push_back(argv);
    runDirectories.push_back(workingDirectory);
  }

  std::vector<std::string> notices;
  std::string reportAtNotice;
  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> runDirectories;

 private:
  fs::path report_;
};

sepic::FieldTexts SplitTexts(std::string_view input) {
  sepic::FieldTexts texts;
  for (std::size_t i = 0; i + 1 < texts.size() && !input.empty(); ++i) {
    const std::size_t end = input.find('\n');
    texts[i] = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  texts.back() = input;
  return texts;
}

std::vector<std::string> SplitLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = report.find(kLineEnd, start)) != std::string::npos; start = end + 2) {
    lines.push_back(report.substr(start, end - start));
  }
  Require(start == report.size(), "the report ends with CR LF");
  return lines;
}

// A row's fixed texts as the report's bytes, converted once.
struct RowTexts {
  std::string label;
  std::string suffix;
};

const std::vector<RowTexts>& LayoutTexts() {
  static const std::vector<RowTexts> texts = [] {
    std::vector<RowTexts> converted;
    for (const sepic::ReportLineSpec& row : sepic::ReportLayout(sepic::kDefaultLanguage)) {
      converted.push_back({sepic::Utf8ToCp1251(row.label()), sepic::Utf8ToCp1251(row.suffix())});
    }
    return converted;
  }();
  return texts;
}

// Every row of the layout in order: label, a number unless it is a heading, suffix,
// and an empty line after the rows with two line ends.
void CheckLayout(const std::string& report) {
  const std::vector<std::string> lines = SplitLines(report);
  Require(lines.size() == sepic::kReportLineCount, "one line per line end of the layout",
          std::to_string(lines.size()));
  std::size_t at = 0;
  for (std::size_t i = 0; i < sepic::kReportRowCount; ++i) {
    const sepic::ReportLineSpec& row = sepic::ReportLayout(sepic::kDefaultLanguage)[i];
    const auto& [label, suffix] = LayoutTexts()[i];
    const std::string& line = lines[at++];
    Require(line.size() >= label.size() + suffix.size() && line.compare(0, label.size(), label) == 0 &&
                line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0,
            "a line is its row's label, number and suffix", line);
    const std::string number = line.substr(label.size(), line.size() - label.size() - suffix.size());
    Require(row.valueName() == nullptr
                ? number.empty()
                : !number.empty() && number.find_first_not_of(kNumberCharacters) == std::string::npos,
            "a rendered number where the row has a value", line);
    Require(line.find_first_of("\r\n") == std::string::npos, "no stray CR or LF", line);
    if (row.lineEnds == 2) Require(lines[at++].empty(), "an empty line after a row with two line ends");
  }
}

WorkDirectory& Work() {
  static WorkDirectory work;
  return work;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const WorkDirectory& work = Work();
  const fs::path report = work.Report();
  Require(sepic::WriteBytes(report, kEarlierReport), "the earlier report can be put back");

  const sepic::FieldTexts texts = SplitTexts(std::string_view(reinterpret_cast<const char*>(data), size));
  RecordingHost host(report);
  bool faulted = false;
  sepic::ReportOutcome outcome;
  try {
    outcome = sepic::CalculateAndReport(texts, work.Directory(), host, sepic::SystemFileSystem());
  } catch (const sepic::FloatingPointFault&) {
    faulted = true;
  }
  const std::string path = work.Directory() + sepic::kReportFileName;
  const std::string after = sepic::ReadBytes(report);
  Require(work.EntryCount() == 1, "nothing but the report is left in the directory");

  if (faulted || !outcome.written) {
    Require(after == kEarlierReport, "the earlier report is intact after a fault or file error");
    Require(host.runs.empty(), "no viewer without a report");
    if (faulted) {
      Require(host.notices.empty(), "no notice after a fault");
    } else {
      Require(host.notices.size() == 1 &&
                  host.notices[0] == sepic::CommandTexts(sepic::kDefaultLanguage).fileError + path,
              "the file error names the path");
    }
    return 0;
  }

  Require(outcome.path == path, "the report's path");
  Require(host.notices.size() == 1 &&
              host.notices[0] == sepic::CommandTexts(sepic::kDefaultLanguage).completion + path,
          "the completion notice names the path");
  Require(host.reportAtNotice == after, "the report is complete before the notice");
  Require(host.runs.size() == 1 &&
              host.runs[0] == std::vector<std::string>{sepic::kTextViewerProgram, path} &&
              host.runDirectories[0] == work.Directory(),
          "the viewer is started on the report in its directory");
  CheckLayout(after);
  Require(after == sepic::ReportBytes(texts, u'.', sepic::ReportEncoding::Cp1251, sepic::kDefaultLanguage),
          "the composed bytes, unchanged");
  return 0;
}
