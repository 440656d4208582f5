// The whole console, every command, on argument vectors drawn from the option table.
// Input: byte 0 picks the command (none: the report); then each option is a byte (from
// every option the table knows) and, where it takes one, a value (a byte: an edge
// number or word of kValues, or with its top bit set the raw bytes that follow up to a
// NUL). The run happens in a scratch folder, standard output capped.
//
// Properties held for every input:
//   - the status is 0, 1, 2 or 3;
//   - standard output never grows past its cap plus one write (the streams stop when
//     a write fails), so memory stays bounded whatever the counts asked for;
//   - on status 0, no figure printed by analyse, sweep, spice, loop or tolerance is
//     infinite or not a number (INF, NAN, inf, nan), and no rating in their JSON is
//     negative.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/Console.h"
#include "cli/OptionTable.h"
#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/PointRatings.h"
#include "design/losses/PartData.h"
#include "fuzz/FuzzSupport.h"
#include "tests/ForwardingFileSystem.h"

namespace {

namespace fs = std::filesystem;
using sepic::fuzz::Require;

// Standard output past this many bytes fails to write, as a closed pipe would.
constexpr std::size_t kOutputCap = 1 << 18;

// Values at the edges of what the options read: zeros, denormals, the largest doubles,
// texts that are no number, huge and fractional counts, and the words some options take.
constexpr std::string_view kValues[] = {
    "0",
    "-0",
    "5e-324",
    "2.2250738585072014e-308",
    "1e-300",
    "1e308",
    "1.7976931348623157e308",
    "-1e308",
    "1e400",
    "nan",
    "NaN",
    "inf",
    "-inf",
    "1e9",
    "10000",
    "10001",
    "1.5",
    "0.5",
    "1",
    "-1",
    "12",
    "25",
    "5",
    "0.05",
    "0.999",
    "0.99",
    "2",
    "3",
    "current",
    "voltage",
    "auto",
    "1:1:1",
    "0:1e308:3",
    "9:36:5",
    "0.1:1:5",
    "1e-9:1:2",
    "5:1e9:1e9",
    "utf-8",
    "cp1251",
    "en",
    "ru",
    ",",
    "\xF0\x9F\x98\x80",
    "\xE2\x80\x8B",
    "",
    "-",
    "--",
    ",5",
    "250k",
    "L1=\xC2\xB1"
    "20%",
    "Cout=-20%+80%",
    "Rsw=-0%+9000%",
    "L1=\xC2\xB1"
    "100%",
    "F=\xC2\xB1"
    "5m",
    "0:70",
    "70:0",
};

// An option the console knows, and whether a value follows it.
struct Option {
  std::string name;
  bool takesValue;
};

// Every option the console knows, from its table: the fields', the parts' and the
// data-sheet figures' names spelled out.
const std::vector<Option>& Options() {
  static const std::vector<Option> options = [] {
    using sepic::cli::OptionKind;
    std::vector<Option> all;
    for (const sepic::cli::OptionRow& row : sepic::cli::kOptions) {
      switch (row.kind) {
        case OptionKind::Fields:
          for (const sepic::InputField& field : sepic::kInputFields)
            all.push_back({"--" + std::string(field.name), true});
          break;
        case OptionKind::Parts:
          for (const sepic::PartField& field : sepic::kPartFields)
            all.push_back({"--" + std::string(field.name), true});
          break;
        case OptionKind::PartData:
          for (const auto& field : sepic::kPartDataFields)
            all.push_back({"--" + std::string(field.name), true});
          for (const sepic::CoreOption& core : sepic::kCoreOptions)
            all.push_back({"--" + std::string(core.name), true});
          break;
        case OptionKind::Help:
          all.push_back({"--help", false});
          break;
        case OptionKind::Version:
          all.push_back({"--version", false});
          break;
        case OptionKind::Flag:
          all.push_back({std::string(row.name), false});
          break;
        case OptionKind::Setting:
        case OptionKind::Repeated:
          all.push_back({std::string(row.name), true});
          break;
      }
    }
    return all;
  }();
  return options;
}

// The real file system, with every relative path (a report in the current folder, a
// --dir without a root) taken in the scratch folder instead of the process's own.
class ScratchFiles : public sepic::ForwardingFileSystem {
 public:
  explicit ScratchFiles(std::string folder) : folder_(std::move(folder)) {}

  std::string Inspect(const std::string& path, Entry& entry) override {
    return target().Inspect(At(path), entry);
  }
  std::string CreateTemporary(const std::string& path, std::string& temporaryPath, Handle& handle) override {
    return target().CreateTemporary(At(path), temporaryPath, handle);
  }
  std::string Rename(const std::string& from, const std::string& to) override {
    return target().Rename(At(from), At(to));
  }
  std::string Remove(const std::string& path) override { return target().Remove(At(path)); }
  std::string SyncDirectory(const std::string& directory) override {
    return target().SyncDirectory(At(directory));
  }
  std::vector<Temporary> ListTemporaries(const std::string& path, std::size_t leadingByteCount) override {
    return target().ListTemporaries(At(path), leadingByteCount);
  }
  std::string AbsolutePath(const std::string& path) override { return target().AbsolutePath(At(path)); }

 private:
  std::string At(const std::string& path) const {
    return !path.empty() && path.front() == '/' ? path : folder_ + "/" + path;
  }

  std::string folder_;
};

// The console as the native one is, but for standard output kept in memory and capped.
class FuzzEdition : public sepic::cli::ConsoleEdition {
 public:
  explicit FuzzEdition(const std::string& folder) : files_(folder) {}
  std::string WriteOutput(std::string_view bytes) override {
    if (out.size() >= kOutputCap) return "the output cap is reached";
    out += bytes;
    return "";
  }
  std::string WriteText(bool toStderr, std::string_view utf8) override {
    (toStderr ? err : text) += utf8;
    return "";
  }
  sepic::FileSystem& Files() override { return files_; }
  char16_t LocaleSeparator() override { return u','; }
  bool HasViewer() const override { return false; }
  bool OpenViewer(const std::vector<std::string>&, const std::string&) override { return false; }

  std::string out, text, err;

 private:
  ScratchFiles files_;
};

// The run's folder, where the reports go; made once per process and removed at its end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "sepic-console-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "a temporary directory");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> argv{"sepic-cli"};
  if (size == 0) return argv;
  const std::size_t command = data[0] % (sepic::cli::kCommands.size() + 1);
  if (command < sepic::cli::kCommands.size() && !sepic::cli::kCommands[command].name.empty()) {
    argv.emplace_back(sepic::cli::kCommands[command].name);
  }
  const std::vector<Option>& options = Options();
  std::size_t at = 1;
  while (at < size) {
    const Option& option = options[data[at++] % options.size()];
    argv.push_back(option.name);
    if (!option.takesValue || at >= size) continue;
    const std::uint8_t value = data[at++];
    if (value & 0x80) {
      std::string raw;
      while (at < size && data[at] != 0) raw += static_cast<char>(data[at++]);
      ++at;
      argv.push_back(raw);
    } else {
      argv.emplace_back(kValues[value % std::size(kValues)]);
    }
  }
  // A tolerance study rates 10,000 samples unless told: a few keep the fuzzer quick.
  if (argv.size() > 1 && argv[1] == "tolerance" &&
      std::find(argv.begin(), argv.end(), "--samples") == argv.end()) {
    argv.insert(argv.begin() + 2, {"--samples", "16"});
  }
  return argv;
}

bool IsStageCommand(const std::vector<std::string>& argv) {
  if (argv.size() < 2) return false;
  for (std::string_view stage : {"analyse", "sweep", "spice", "loop", "tolerance"}) {
    if (argv[1] == stage) return true;
  }
  return false;
}

// The output without what echoes the user's own inputs (the JSON "inputs" object),
// which may hold whatever was typed.
std::string WithoutEchoedInputs(std::string out) {
  const std::size_t inputs = out.find("\"inputs\": {");
  if (inputs != std::string::npos) {
    const std::size_t end = out.find('}', inputs);
    out.erase(inputs, end == std::string::npos ? std::string::npos : end - inputs + 1);
  }
  return out;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `word` stands in `text` on its own (not inside a longer name such as "info").
bool HasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startsAlone = at == 0 || !IsNameCharacter(text[at - 1]);
    const std::size_t end = at + word.size();
    const bool endsAlone = end == text.size() || !IsNameCharacter(text[end]);
    if (startsAlone && endsAlone) return true;
  }
  return false;
}

// The command line, as the violation's detail.
std::string Shown(const std::vector<std::string>& argv) {
  std::string shown;
  for (const std::string& argument : argv) shown += "[" + argument + "] ";
  return shown;
}

void CheckStageOutput(const std::string& printed, const std::vector<std::string>& argv) {
  const std::string out = WithoutEchoedInputs(printed);
  for (std::string_view word : {"inf", "INF", "Inf", "nan", "NAN", "NaN", "-nan"}) {
    Require(!HasWord(out, word), "a figure printed with status 0 is finite", Shown(argv));
  }
  for (const sepic::RatingField& rating : sepic::kRatingFields) {
    std::string key = "\"";  // built in steps: g++ 12 misreads the one-line sum (-Wrestrict)
    key += rating.name;
    key += "\": -";
    Require(out.find(key) == std::string::npos, "no rating printed with status 0 is negative",
            Shown(argv) + key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFolder folder;
  const std::vector<std::string> argv = Arguments(data, size);
  FuzzEdition edition(folder.Path());
  const int status = sepic::cli::RunConsole(argv, edition);
  // SEPIC_CONSOLE_FUZZ_SHOW=1: each argument vector and its status on stderr, to read
  // what an input ran.
  static const bool show = ::getenv("SEPIC_CONSOLE_FUZZ_SHOW") != nullptr;
  if (show)
    ::fprintf(stderr, "%s-> %d, %zu bytes out\n", Shown(argv).c_str(), status,
              edition.out.size() + edition.text.size());
  Require(status >= 0 && status <= 3, "the status is 0, 1, 2 or 3", Shown(argv));
  Require(edition.out.size() <= 2 * kOutputCap + (1 << 20), "standard output stays bounded");
  if (status == 0 && IsStageCommand(argv)) {
    CheckStageOutput(edition.out, argv);
    CheckStageOutput(edition.text, argv);
  }
  return 0;
}
