#pragma once

#include <array>
#include <cstddef>

#include "design/ComputeDesign.h"
#include "design/DesignInputs.h"
#include "design/DesignResults.h"
#include "platform/text/Language.h"

// The report's rows as written, from top to bottom: ReportLayout.h derives the counts
// from them, ReportLayout.cpp packs them into the table the program reads. The rows
// hold the Russian texts; each other language's table (kEnglishRowTexts) gives every
// row its heading or suffix, row by row (a value row's label is the value's name, the
// same in all), and kRowTranslations reaches them in the order of kLanguages.
namespace sepic::report_rows {

inline constexpr int kNoRounding = -1;

// Look-alike letters: the texts below are UTF-8 and the letters decide their bytes.
// "A" in the IL1sat/IL2sat suffixes is Latin (amperes, 0x41); "В" in the Vds/Vr
// suffixes is Cyrillic (volts, 0xC2); in "[Альфа % от периода Т]" both "А" and "Т"
// are Cyrillic; Cp, Vcp, L1, RL1, L2, RL2, SEPIC, min, typ and max are Latin; КПД,
// Гц, мкФ and мкГн are Cyrillic.

inline constexpr const char* kMicrofarads = " мкФ";
inline constexpr const char* kMicrohenries = " мкГн";
inline constexpr const char* kSaturation = " A ток насыщения индуктивности должен быть значительно больше";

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

inline constexpr auto kReportRows = std::to_array<RowSource>({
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
});

// Every row has its texts, and every value row names its value: a row left out of a
// table of stated size is all null, and a member missing from the field tables would
// otherwise turn its row into a heading.
static_assert(
    [] {
      for (const RowSource& row : kReportRows) {
        if (row.label == nullptr || row.suffix == nullptr) return false;
      }
      return true;
    }(),
    "a row of kReportRows has no label");
static_assert(
    [] {
      for (const RowSource& row : kReportRows) {
        if ((row.input != nullptr || row.result != nullptr) != (row.valueName != nullptr)) return false;
      }
      return true;
    }(),
    "a value row of kReportRows has no name: its member is missing from kInputFields or kResultFields");

// Rounding, scaling and line ends stay within what the composer expects.
static_assert(
    [] {
      for (const RowSource& row : kReportRows) {
        if (row.places != kNoRounding && row.places != 0 && row.places != 2 && row.places != 4) return false;
        if (row.scale != 1 && row.scale != 100 && row.scale != 1000000) return false;
        if (row.lineEnds != 1 && row.lineEnds != 2) return false;
      }
      return true;
    }(),
    "a row of kReportRows rounds, scales or ends its line in a way the composer doesn't know");

// The English texts of kReportRows, row by row, ASCII as every translation's are, so that the Windows-1251
// report holds them as they are (micro as "u": the encoding has no Greek mu for the other texts to match). A
// value row keeps its label, the value's name in every language (kSameLabel); a heading is all label.
struct RowText {
  const char* label;
  const char* suffix;
};
inline constexpr const char* kSameLabel = nullptr;

inline constexpr const char* kEnglishMicrofarads = " uF";
inline constexpr const char* kEnglishMicrohenries = " uH";
inline constexpr const char* kEnglishSaturation =
    " A the inductor's saturation current must be well above this";

inline constexpr auto kEnglishRowTexts = std::to_array<RowText>({
    {"SEPIC parameters", ""},
    {kSameLabel, " Hz"},  // Freq
    {"Given source voltage", ""},
    {kSameLabel, " Minimum voltage"},  // Vin_min
    {kSameLabel, " Typical voltage"},  // Vin_typ
    {kSameLabel, " Maximum voltage"},  // Vin_max
    {"The indices min, typ, max here and below denote the source voltage of that kind", ""},
    {"Given output parameters", ""},
    {kSameLabel, ""},  // Vout
    {kSameLabel, ""},  // dVout
    {kSameLabel, ""},  // Iout
    {"Parasitics", ""},
    {kSameLabel, ""},                                                                // RL1
    {kSameLabel, ""},                                                                // RL2
    {kSameLabel, ""},                                                                // Rsw
    {kSameLabel, ""},                                                                // Rcp
    {kSameLabel, " Diode voltage drop"},                                             // Vd
    {kSameLabel, " The voltage ripple on Cp must be small relative to Vcp =1%-5%"},  // Gcp
    {"Ideal conversion ratio, parasitic resistances neglected", ""},
    {kSameLabel, ""},  // Ai_min
    {kSameLabel, ""},  // Ai_typ
    {kSameLabel, ""},  // Ai_max
    {"Real conversion ratio, 20 iterations", ""},
    {kSameLabel, ""},  // Aa_min
    {kSameLabel, ""},  // Aa_typ
    {kSameLabel, ""},  // Aa_max
    {"[Alpha % of period T]-switch closed; [100-Alpha]-switch open", ""},
    {kSameLabel, "%"},                                                        // Al_min
    {kSameLabel, "%"},                                                        // Al_typ
    {kSameLabel, "%"},                                                        // Al_max
    {kSameLabel, kEnglishMicrofarads},                                        // Cp
    {kSameLabel, " W dissipated in Cp"},                                      // Pcp
    {kSameLabel, " W dissipated in the switch, switching losses neglected"},  // Psw
    {kSameLabel, " W dissipated in L1 due to RL1"},                           // Prl1
    {kSameLabel, " W dissipated in L2 due to RL2"},                           // Prl2
    {kSameLabel, " W dissipated in the diode"},                               // Pd1
    {kSameLabel, kEnglishMicrohenries},                                       // L1
    {kSameLabel, kEnglishMicrohenries},                                       // L2
    {kSameLabel, kEnglishSaturation},                                         // IL1sat
    {kSameLabel, kEnglishSaturation},                                         // IL2sat
    {kSameLabel, kEnglishMicrofarads},                                        // Cout
    {kSameLabel, kEnglishMicrofarads},                                        // Cin
    {"Efficiency", ""},
    {kSameLabel, "%"},                                                   // KPD_min
    {kSameLabel, "%"},                                                   // KPD_typ
    {kSameLabel, "%"},                                                   // KPD_max
    {kSameLabel, " V maximum voltage on the switch with a 15% margin"},  // Vds
    {kSameLabel, " V maximum voltage on the diode with a 15% margin"},   // Vr
});

static_assert(kEnglishRowTexts.size() == kReportRows.size(), "one English text per row of kReportRows");

// Each language's texts of the rows, in the order of kLanguages: the rows' own
// (kRowsOwnTexts, the Russian written in kReportRows), then a table per translation.
using RowTexts = std::array<RowText, kReportRows.size()>;
struct RowTranslation {
  bool own;               // the texts written in kReportRows
  const RowTexts* texts;  // else the translation's, row by row
};
inline constexpr RowTranslation kRowsOwnTexts{true, nullptr};
inline constexpr auto kRowTranslations =
    std::to_array<RowTranslation>({kRowsOwnTexts, {false, &kEnglishRowTexts}});
static_assert(kRowTranslations.size() == kLanguageCount,
              "the report's rows have no texts for a language of kLanguages");
static_assert(kRowTranslations[LanguageIndex(Language::Russian)].own, "the rows' own texts are Russian");

constexpr bool IsAscii(const char* text) {
  for (; *text != '\0'; ++text) {
    if (static_cast<unsigned char>(*text) > 0x7F) return false;
  }
  return true;
}

// One text per row in every translation: a heading's words, a value row's suffix beside
// the label it keeps, so that every report lines up.
static_assert(
    [] {
      for (const RowTranslation& translation : kRowTranslations) {
        if (translation.own) continue;
        for (std::size_t i = 0; i < kReportRows.size(); ++i) {
          const RowText& text = (*translation.texts)[i];
          const bool heading = kReportRows[i].valueName == nullptr;
          if ((text.label != kSameLabel) != heading || text.suffix == nullptr) return false;
          if ((heading && !IsAscii(text.label)) || !IsAscii(text.suffix)) return false;
        }
      }
      return true;
    }(),
    "a translated heading is missing, a value row renames its value, or a text is not ASCII");

// The report's lines: each row's line ends (a second one leaves an empty line).
inline constexpr std::size_t kLineCount = [] {
  std::size_t lines = 0;
  for (const RowSource& row : kReportRows) lines += static_cast<std::size_t>(row.lineEnds);
  return lines;
}();

}  // namespace sepic::report_rows
