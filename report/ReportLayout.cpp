#include "report/ReportLayout.h"

#include <string>
#include <string_view>

#include "design/ComputeDesign.h"
#include "platform/numeric/Extended.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Utf8Character.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"

namespace sepic {
namespace {

// Look-alike letters: the texts below are UTF-8 and the letters decide their bytes.
// "A" in the IL1sat/IL2sat suffixes is Latin (amperes, 0x41); "В" in the Vds/Vr
// suffixes is Cyrillic (volts, 0xC2); in "[Альфа % от периода Т]" both "А" and "Т"
// are Cyrillic; Cp, Vcp, L1, RL1, L2, RL2, SEPIC, min, typ and max are Latin; КПД,
// Гц, мкФ and мкГн are Cyrillic.

constexpr const char* kMicrofarads = " мкФ";
constexpr const char* kMicrohenries = " мкГн";
constexpr const char* kSaturation = " A ток насыщения индуктивности должен быть значительно больше";

// The heading over the loss-aware ratios names the number of refinement passes.
static_assert(kRefinementPasses == 20, "the heading below names the number of passes");

constexpr const char* InputName(double DesignInputs::*member) {
  for (const InputField& field : kInputFields) {
    if (field.member == member) return field.name;
  }
  return nullptr;
}

constexpr const char* ResultName(double DesignResults::*member) {
  for (const ResultField& field : kResultFields) {
    if (field.member == member) return field.name;
  }
  return nullptr;
}

// A row as written below, its texts as literals. Read only while compiling: the
// table the program uses is packed from these rows.
struct RowSource {
  const char* label;
  const char* valueName;
  double DesignInputs::*input;
  double DesignResults::*result;
  double scale;
  int places;
  const char* suffix;
  int lineEnds;
};

constexpr RowSource Heading(const char* text, int lineEnds) {
  return {text, nullptr, nullptr, nullptr, 1, kNoRounding, "", lineEnds};
}

// An input, shown as it was parsed: no scaling, no rounding.
constexpr RowSource Echo(const char* label, double DesignInputs::*input, const char* suffix, int lineEnds) {
  return {label, InputName(input), input, nullptr, 1, kNoRounding, suffix, lineEnds};
}

constexpr RowSource Result(const char* label, double DesignResults::*result, double scale, int places,
                           const char* suffix, int lineEnds) {
  return {label, ResultName(result), nullptr, result, scale, places, suffix, lineEnds};
}

using I = DesignInputs;
using R = DesignResults;

constexpr std::array<RowSource, kReportRowCount> kRows{{
    Heading("Параметры SEPIC", 2),
    Echo("Freq=", &I::F, " Гц", 2),
    Heading("Заданное входное напряжение", 1),
    Echo("Vin_min=", &I::Vin_min, " Минимальное напряжение", 1),
    Echo("Vin_typ=", &I::Vin_typ, " Типичное напряжение", 1),
    Echo("Vin_max=", &I::Vin_max, " Максимальное напряжение", 2),
    Heading("Индексы min, typ, max здесь и далее обозначают для указанного типа входного напряжения", 2),
    Heading("Заданные выходные параметры", 1),
    Echo("Vout   =", &I::Vout, "", 1),
    Echo("dVout  =", &I::dVout, "", 1),
    Echo("Iout   =", &I::Iout, "", 2),
    Heading("Проза жизни", 1),
    Echo("RL1    =", &I::RL1, "", 1),
    Echo("RL2    =", &I::RL2, "", 1),
    Echo("Rsw    =", &I::Rsw, "", 1),
    Echo("Rcp    =", &I::Rcp, "", 1),
    Echo("Vd     =", &I::Vd, " Падение напряжения на диоде", 1),
    Echo("Gcp    =", &I::Gcp,
         " Величина колебаний напряжения на Cp должна быть мала по отношению к Vcp =1%-5%", 2),
    Heading("Коэффициент умножения идеальный без учета паразитных сопротивлений", 1),
    Result("Ai_min =", &R::Ai_min, 1, 2, "", 1),
    Result("Ai_typ =", &R::Ai_typ, 1, 2, "", 1),
    Result("Ai_max =", &R::Ai_max, 1, 2, "", 2),
    Heading("Коэффициент умножения реальный 20 итераций", 1),
    Result("Aa_min =", &R::Aa_min, 1, 2, "", 1),
    Result("Aa_typ =", &R::Aa_typ, 1, 2, "", 1),
    Result("Aa_max =", &R::Aa_max, 1, 2, "", 2),
    Heading("[Альфа % от периода Т]-ключ замкнут; [100-Альфа]-ключ разомкнут", 1),
    Result("Al_min =", &R::Al_min, 100, 2, "%", 1),
    Result("Al_typ =", &R::Al_typ, 100, 2, "%", 1),
    Result("Al_max =", &R::Al_max, 100, 2, "%", 2),
    Result("Cp    >=", &R::Cp, 1000000, 4, kMicrofarads, 1),
    Result("Pcp    =", &R::Pcp, 1, 2, " Ватт рассеиваемая мощность на Cp", 1),
    Result("Psw    =", &R::Psw, 1, 2, " Ватт рассеиваемая мощность на ключе без учета переключений", 1),
    Result("Prl1   =", &R::Prl1, 1, 2, " Ватт рассеиваемая мощность на L1 из-за RL1", 1),
    Result("Prl2   =", &R::Prl2, 1, 2, " Ватт рассеиваемая мощность на L2 из-за RL2", 1),
    Result("Pd1    =", &R::Pd1, 1, 2, " Ватт рассеиваемая мощность на диоде", 1),
    Result("L1     >", &R::L1, 1000000, 2, kMicrohenries, 1),
    Result("L2     >", &R::L2, 1000000, 2, kMicrohenries, 1),
    Result("IL1sat>>", &R::IL1sat, 1, 2, kSaturation, 1),
    Result("IL2sat>>", &R::IL2sat, 1, 2, kSaturation, 1),
    Result("Cout   >", &R::Cout, 1000000, 0, kMicrofarads, 1),
    Result("Cin    >", &R::Cin, 1000000, 0, kMicrofarads, 2),
    Heading("КПД", 1),
    Result("KPD_min=", &R::KPD_min, 1, 2, "%", 1),
    Result("KPD_typ=", &R::KPD_typ, 1, 2, "%", 1),
    Result("KPD_max=", &R::KPD_max, 1, 2, "%", 2),
    Result("Vds=", &R::Vds, 1, 0, " В Максимальное напряжение на ключе с запасом 15%", 1),
    Result("Vr=", &R::Vr, 1, 0, " В Максимальное напряжение на диоде с запасом 15%", 1),
}};

// Every value row names its value: a member missing from the field tables would
// otherwise turn the row into a heading.
static_assert([] {
  for (const RowSource& row : kRows) {
    if ((row.input != nullptr || row.result != nullptr) != (row.valueName != nullptr)) return false;
  }
  return true;
}());

// Rounding, scaling and line ends stay within what the composer and the file's
// 59-line shape expect.
static_assert([] {
  int lines = 0;
  for (const RowSource& row : kRows) {
    if (row.places != kNoRounding && row.places != 0 && row.places != 2 && row.places != 4) return false;
    if (row.scale != 1 && row.scale != 100 && row.scale != 1000000) return false;
    if (row.lineEnds != 1 && row.lineEnds != 2) return false;
    lines += row.lineEnds;
  }
  return lines == 59;
}());

constexpr std::size_t TextLength(const char* text) {
  return std::char_traits<char>::length(text);
}

// All the rows' texts, each with its NUL.
constexpr std::size_t kTextBytes = [] {
  std::size_t bytes = 0;
  for (const RowSource& row : kRows) {
    bytes += TextLength(row.label) + 1 + TextLength(row.suffix) + 1;
    if (row.valueName != nullptr) bytes += TextLength(row.valueName) + 1;
  }
  return bytes;
}();
static_assert(kTextBytes < ReportLineSpec::kNoText, "every text's place fits a row");

struct PackedLayout {
  std::array<char, kTextBytes> texts;
  std::array<ReportLineSpec, kReportRowCount> rows;
};

constexpr PackedLayout kPacked = [] {
  PackedLayout packed{};
  std::size_t end = 0;
  const auto add = [&](const char* text) {
    if (text == nullptr) return ReportLineSpec::kNoText;
    const auto at = static_cast<std::uint16_t>(end);
    for (std::size_t i = 0; text[i] != '\0'; ++i) packed.texts[end++] = text[i];
    packed.texts[end++] = '\0';
    return at;
  };
  for (std::size_t i = 0; i < kReportRowCount; ++i) {
    const RowSource& row = kRows[i];
    packed.rows[i] = {add(row.label), add(row.valueName), add(row.suffix), row.input,
                      row.result,     row.scale,          row.places,      row.lineEnds};
  }
  return packed;
}();

constexpr std::array<char, kTextBytes> kTexts = kPacked.texts;

const char* TextAt(std::uint16_t at) {
  return at == ReportLineSpec::kNoText ? nullptr : kTexts.data() + at;
}

}  // namespace

constexpr std::array<ReportLineSpec, kReportRowCount> ReportLayout = kPacked.rows;

const char* ReportLineSpec::label() const {
  return TextAt(labelAt);
}
const char* ReportLineSpec::valueName() const {
  return TextAt(valueNameAt);
}
const char* ReportLineSpec::suffix() const {
  return TextAt(suffixAt);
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

std::string ComposeReportUtf8(const DesignInputs& inputs, const DesignResults& results, char16_t separator) {
  static constexpr std::string_view kLineEnd = "\r\n";
  // Room for a report of the usual size (about 2.3 KB in UTF-8) from the start: one
  // block instead of the eight a growing string takes, and fewer fresh pages.
  static constexpr std::size_t kUsualReportBytes = 3072;
  std::string report;
  report.reserve(kUsualReportBytes);
  for (const ReportLineSpec& row : ReportLayout) {
    report += ComposeLineUtf8(row, inputs, results, separator);
    for (int i = 0; i < row.lineEnds; ++i) report += kLineEnd;
  }
  return report;
}

std::string ComposeReport(const DesignInputs& inputs, const DesignResults& results, char16_t separator) {
  return Utf8ToCp1251(ComposeReportUtf8(inputs, results, separator));
}

}  // namespace sepic
