// The calculator's entry points for JavaScript (the page and web/sepic-node.mjs). Every
// call leaves its outcome in WebOutcome.h's one place. Texts come in as UTF-8,
// NUL-separated with an explicit length.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "form/WindowDescription.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"
#include "report/JsonOutput.h"
#include "web/WebOutcome.h"

namespace sepic::web {
namespace {

// The console writes its report file from JavaScript (no file system reaches the module).
constexpr int kStatusWriteReport = -1;

// Parts: 0 stdout, 1 stderr; in kStatusWriteReport also 2 the report's bytes and 3 the
// directory, with 0 and 1 the two notices' beginnings (the path follows each).
void RunConsole(const std::vector<std::string>& arguments, char16_t localeSeparator) {
  std::vector<const char*> pointers{"sepic-cli"};
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (!parsed.options) {
    outcome.status = parsed.exitStatus;
    outcome.parts[parsed.exitStatus == cli::kExitSuccess ? 0 : 1] = parsed.message;
    return;
  }
  const cli::Options& options = *parsed.options;
  const char16_t separator = options.decimalSeparator.value_or(localeSeparator);
  try {
    switch (options.mode) {
      case cli::Mode::Json: {
        const DesignInputs inputs = ParseInputs(options.texts);
        outcome.parts[0] = DesignJson(inputs, ComputeDesign(inputs)) + "\n";
        break;
      }
      case cli::Mode::ReportToStdout:
        outcome.parts[0] = ReportBytes(options.texts, separator, options.encoding);
        break;
      case cli::Mode::WriteReport:
        outcome.parts[2] = ReportBytes(options.texts, separator, options.encoding);
        outcome.parts[0] = kCompletionMessage;
        outcome.parts[1] = kFileErrorMessage;
        outcome.parts[3] = options.directory.empty() ? "." : options.directory;
        outcome.status = kStatusWriteReport;
        break;
    }
  } catch (const FloatingPointFault& fault) {
    if (options.mode == cli::Mode::Json) outcome.parts[0] = FaultJson(fault) + "\n";
    outcome.parts[1] = ErrorText(fault.what()) + "\n";
    if (!fault.quantity().empty()) outcome.parts[1] += "at " + fault.quantity() + "\n";
    outcome.status = cli::kExitFault;
  }
}

// The window's command: 0 with the report's Windows-1251 bytes and the notice; 1 with
// the error box's text and the quantity on a fault.
void RunWindow(const std::vector<std::string>& texts, char16_t separator) {
  FieldTexts fields;
  for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) fields[i] = texts[i];
  try {
    outcome.parts[0] = ReportBytes(fields, separator, ReportEncoding::Cp1251);
    outcome.parts[1] = std::string(kCompletionMessage) + kReportFileName;
  } catch (const FloatingPointFault& fault) {
    outcome.status = kStatusFault;
    outcome.parts[0] = ErrorText(fault.what());
    outcome.parts[1] = fault.quantity();
  }
}

void AppendString(std::string& out, const char* text) {
  out += '"';
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  out += '"';
}

// The window's texts and geometry, for laying out the page.
std::string FormJson() {
  std::string out = "{\"caption\": ";
  AppendString(out, kWindowCaption);
  out += ", \"clientWidth\": " + std::to_string(kClientWidth) + ", \"clientHeight\": " + std::to_string(kClientHeight) +
         ", \"panelHeight\": " + std::to_string(kPanelHeight) + ", \"fontFamilies\": [";
  for (std::size_t i = 0; i < kFontFamilies.size(); ++i) {
    if (i > 0) out += ", ";
    AppendString(out, kFontFamilies[i]);
  }
  out += "], \"fontPointSize\": " + std::to_string(kFontPointSize) + ", \"button\": {\"caption\": ";
  AppendString(out, kButtonCaption);
  out += ", \"left\": " + std::to_string(kButtonLeft) + ", \"top\": " + std::to_string(kButtonTop) +
         ", \"width\": " + std::to_string(kButtonWidth) + ", \"height\": " + std::to_string(kButtonHeight) +
         "}, \"fieldWidth\": " + std::to_string(kFieldWidth) + ", \"fieldHeight\": " + std::to_string(kFieldHeight) +
         ", \"fieldMaxLength\": " + std::to_string(kFieldMaxLength) + ", \"labelGap\": " + std::to_string(kLabelGap) +
         ", \"hintDelayMs\": " + std::to_string(kHintDelayMs) + ", \"hintDisplayMs\": " + std::to_string(kHintDisplayMs) +
         ", \"schematicWidth\": " + std::to_string(kSchematicWidth) +
         ", \"schematicHeight\": " + std::to_string(kSchematicHeight) + ", \"reportFileName\": ";
  AppendString(out, kReportFileName);
  out += ", \"fields\": [";
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& field = kFieldDescriptions[i];
    if (i > 0) out += ", ";
    out += "{\"name\": ";
    AppendString(out, kInputFields[i].name);
    out += ", \"defaultText\": ";
    AppendString(out, kInputFields[i].defaultText);
    out += ", \"label\": ";
    AppendString(out, field.labelCaption);
    out += ", \"hint\": ";
    AppendString(out, field.hint);
    out += ", \"left\": " + std::to_string(field.fieldLeft) + ", \"top\": " + std::to_string(field.fieldTop) +
           ", \"labelTop\": " + std::to_string(field.labelTop) + "}";
  }
  out += "]}";
  return out;
}

// Whether the console would take this decimal separator: status 0, or kExitUsage with
// its reason (the console's own words) in part 1.
void CheckSeparator(char16_t separator) {
  std::string text;
  if (separator < 0x80) {
    text += static_cast<char>(separator);
  } else if (separator < 0x800) {
    text += static_cast<char>(0xC0 | (separator >> 6));
    text += static_cast<char>(0x80 | (separator & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (separator >> 12));
    text += static_cast<char>(0x80 | ((separator >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (separator & 0x3F));
  }
  const char* arguments[] = {"sepic-cli", "--decimal-separator", text.c_str(), "--stdout"};
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(4, arguments);
  if (parsed.options) return;
  outcome.status = parsed.exitStatus;
  // "sepic-cli: <reason>\n<usage>": the reason alone.
  std::string reason = parsed.message.substr(0, parsed.message.find('\n'));
  if (const std::size_t colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
  outcome.parts[1] = reason;
}

}  // namespace

std::vector<std::string> SplitTexts(const char* data, int size) {
  std::vector<std::string> texts(1);
  for (int i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      texts.emplace_back();
    } else {
      texts.back() += data[i];
    }
  }
  return texts;
}

}  // namespace sepic::web

extern "C" {

// sepic-cli with `count` arguments (NUL-separated) and the locale's decimal separator.
EMSCRIPTEN_KEEPALIVE int sepic_console(const char* arguments, int size, int count, int localeSeparator) {
  using namespace sepic::web;
  return Guarded([&] {
    const std::vector<std::string> split = count > 0 ? SplitTexts(arguments, size) : std::vector<std::string>{};
    RunConsole(split, static_cast<char16_t>(localeSeparator));
  });
}

// The window's "Ок" for thirteen field texts (NUL-separated) and a decimal separator.
EMSCRIPTEN_KEEPALIVE int sepic_window(const char* texts, int size, int separator) {
  using namespace sepic::web;
  return Guarded([&] { RunWindow(SplitTexts(texts, size), static_cast<char16_t>(separator)); });
}

// Whether the console would take this separator (see CheckSeparator); the texts are unused.
EMSCRIPTEN_KEEPALIVE int sepic_separator(const char*, int, int separator) {
  using namespace sepic::web;
  return Guarded([&] { CheckSeparator(static_cast<char16_t>(separator)); });
}

// The window's description as JSON (part 0), for laying the page out at build time.
EMSCRIPTEN_KEEPALIVE int sepic_form() {
  using namespace sepic::web;
  return Guarded([] { outcome.parts[0] = FormJson(); });
}

EMSCRIPTEN_KEEPALIVE int sepic_status() { return sepic::web::outcome.status; }
EMSCRIPTEN_KEEPALIVE const char* sepic_part(int index) { return sepic::web::outcome.parts[index & 3].data(); }
EMSCRIPTEN_KEEPALIVE int sepic_part_size(int index) {
  return static_cast<int>(sepic::web::outcome.parts[index & 3].size());
}

}  // extern "C"
