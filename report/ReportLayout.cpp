#include "report/ReportLayout.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/numeric/Extended.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Utf8Character.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"

namespace sepic {
namespace {

using report_rows::kReportRows;
using report_rows::RowSource;

constexpr std::size_t TextLength(const char* text) {
  return std::char_traits<char>::length(text);
}

// A row's texts in a language: the rows' own, or the translation's beside them.
constexpr RowSource RowIn(std::size_t i, Language language) {
  RowSource row = kReportRows[i];
  const report_rows::RowTranslation& translation = report_rows::kRowTranslations[LanguageIndex(language)];
  if (!translation.own) {
    const report_rows::RowText& text = (*translation.texts)[i];
    if (text.label != report_rows::kSameLabel) row.label = text.label;
    row.suffix = text.suffix;
  }
  return row;
}

// All the rows' texts in a language, each with its NUL.
constexpr std::size_t TextBytes(Language language) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < kReportRowCount; ++i) {
    const RowSource row = RowIn(i, language);
    bytes += TextLength(row.label) + 1 + TextLength(row.suffix) + 1;
    if (row.valueName != nullptr) bytes += TextLength(row.valueName) + 1;
  }
  return bytes;
}

template <Language language>
struct PackedLayout {
  std::array<char, TextBytes(language)> texts;
  std::array<ReportLineSpec, kReportRowCount> rows;
};

template <Language language>
constexpr PackedLayout<language> Pack() {
  static_assert(TextBytes(language) < ReportLineSpec::kNoText, "every text's place fits a row");
  PackedLayout<language> packed{};
  std::size_t end = 0;
  const auto add = [&](const char* text) {
    if (text == nullptr) return ReportLineSpec::kNoText;
    const auto at = static_cast<std::uint16_t>(end);
    for (std::size_t i = 0; text[i] != '\0'; ++i) packed.texts[end++] = text[i];
    packed.texts[end++] = '\0';
    return at;
  };
  for (std::size_t i = 0; i < kReportRowCount; ++i) {
    const RowSource row = RowIn(i, language);
    packed.rows[i] = {add(row.label), add(row.valueName), add(row.suffix), row.input, row.result,
                      row.scale,      row.places,         row.lineEnds,    language};
  }
  return packed;
}

template <Language language>
constexpr PackedLayout<language> kPacked = Pack<language>();

// Every language's packed layout, its texts and its rows, in the order of kLanguages.
struct PackedPlaces {
  std::array<const char*, kLanguageCount> texts;
  std::array<const std::array<ReportLineSpec, kReportRowCount>*, kLanguageCount> rows;
};
template <std::size_t... language>
constexpr PackedPlaces PlacesOf(std::index_sequence<language...>) {
  return {{kPacked<static_cast<Language>(language)>.texts.data()...},
          {&kPacked<static_cast<Language>(language)>.rows...}};
}
constexpr PackedPlaces kPlaces = PlacesOf(std::make_index_sequence<kLanguageCount>());

const char* TextAt(Language language, std::uint16_t at) {
  if (at == ReportLineSpec::kNoText) return nullptr;
  return kPlaces.texts[LanguageIndex(language)] + at;
}

}  // namespace

const std::array<ReportLineSpec, kReportRowCount>& ReportLayout(Language language) {
  return *kPlaces.rows[LanguageIndex(language)];
}

const char* ReportLineSpec::label() const {
  return TextAt(language, labelAt);
}
const char* ReportLineSpec::valueName() const {
  return TextAt(language, valueNameAt);
}
const char* ReportLineSpec::suffix() const {
  return TextAt(language, suffixAt);
}

namespace {

// The row's text as UTF-8: the source's texts as they are, the number converted once.
std::string ComposeLineUtf8(const ReportLineSpec& row, const DesignInputs& inputs,
                            const DesignResults& results, char16_t separator) {
  if (row.valueName() == nullptr) return row.label();
  double value = row.input != nullptr ? inputs.*row.input : results.*row.result;
  if (row.scale != 1) value = StoreDouble(Extended(value) * Extended(row.scale), row.valueName());
  if (row.places != kNoRounding) {
    try {
      value = RoundToPlaces(value, row.places);
    } catch (const FloatingPointFault& fault) {
      throw FloatingPointFault(fault.kind(), row.valueName());
    }
  }
  return row.label() + Utf16ToUtf8(FormatGeneral(value, separator)) + row.suffix();
}

}  // namespace

std::string ComposeReportLine(const ReportLineSpec& row, const DesignInputs& inputs,
                              const DesignResults& results, char16_t separator) {
  return Utf8ToCp1251(ComposeLineUtf8(row, inputs, results, separator));
}

std::string ComposeReportUtf8(const DesignInputs& inputs, const DesignResults& results, char16_t separator,
                              Language language) {
  static constexpr std::string_view kLineEnd = "\r\n";
  // Room for a report of the usual size (about 2.3 KB in UTF-8) from the start: one
  // block instead of the eight a growing string takes, and fewer fresh pages.
  static constexpr std::size_t kUsualReportBytes = 3072;
  std::string report;
  report.reserve(kUsualReportBytes);
  for (const ReportLineSpec& row : ReportLayout(language)) {
    report += ComposeLineUtf8(row, inputs, results, separator);
    for (int i = 0; i < row.lineEnds; ++i) report += kLineEnd;
  }
  return report;
}

std::string ComposeReport(const DesignInputs& inputs, const DesignResults& results, char16_t separator,
                          Language language) {
  return Utf8ToCp1251(ComposeReportUtf8(inputs, results, separator, language));
}

}  // namespace sepic
