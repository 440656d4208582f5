// sepic-manual-figures IN OUT: copies IN to OUT with the figures a manual page states
// replaced by the build's own (%SEPIC_INPUT_COUNT%, %SEPIC_REPORT_LINES%), so that the
// pages can't fall behind the tables they count.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "design/DesignInputs.h"
#include "report/ReportLayout.h"

namespace {

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sepic-manual-figures IN OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "sepic-manual-figures: can't read %s\n", argv[1]);
    return 1;
  }
  const std::pair<std::string_view, std::string> figures[] = {
      {"%SEPIC_INPUT_COUNT%", std::to_string(sepic::kInputCount)},
      {"%SEPIC_REPORT_LINES%", std::to_string(sepic::kReportLineCount)},
  };
  for (const auto& [token, value] : figures) ReplaceAll(text, token, value);
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "sepic-manual-figures: can't write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
