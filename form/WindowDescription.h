#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "design/DesignInputs.h"
#include "form/SchematicSize.h"
#include "platform/text/TextCatalog.h"

namespace sepic {

// The main window's fixed texts and geometry, for every toolkit that draws it (the Qt
// window in app/, the Win32 window in win32/): every caption, hint, position and delay
// in one place. Positions are in pixels at 96 DPI; field positions are relative to
// Panel1. The fields' default texts come from kInputFields; the words, in each
// language, from FormTexts below. Texts are UTF-8.

inline constexpr int kClientWidth = 445;
inline constexpr int kClientHeight = 405;
inline constexpr int kPanelHeight = 200;  // Panel1 keeps it; Image1 takes the rest

// The window's font where installed, then close sans-serif faces for systems without it.
inline constexpr std::array<const char*, 4> kFontFamilies{"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans",
                                                          "Liberation Sans"};
inline constexpr int kFontPointSize = 8;

inline constexpr int kButtonLeft = 354, kButtonTop = 155, kButtonWidth = 70, kButtonHeight = 25;

inline constexpr int kFieldWidth = 70, kFieldHeight = 21;
inline constexpr int kFieldMaxLength = 10;  // characters
// A label's right edge stands this far left of its field, whatever the font.
inline constexpr int kLabelGap = 6;

// One input field's place and its label's, in field order Edit1 ... Edit13 (= tab order).
struct FieldDescription {
  int fieldLeft;
  int fieldTop;
  int labelTop;  // 3 pixels below the field's top; Label12 5
};

inline constexpr std::array<FieldDescription, kInputCount> kFieldDescriptions{{
    {75, 21, 24},
    {75, 48, 51},
    {75, 75, 78},
    {75, 102, 105},
    {75, 129, 132},
    {75, 156, 159},
    {221, 21, 24},
    {221, 48, 51},
    {221, 75, 78},
    {221, 101, 104},
    {221, 128, 131},
    {221, 155, 160},
    {354, 21, 24},
}};
static_assert(
    [] {
      for (const FieldDescription& field : kFieldDescriptions) {
        if (field.fieldLeft == 0) return false;
      }
      return true;
    }(),
    "an input has no row in kFieldDescriptions: every field needs its place");

// A field's label and hint, each beside the input it belongs to.
struct FieldWords {
  const char* input;  // the input's name in kInputFields, checked below
  const char* label;
  const char* hint;
};

// Every word of the window, in one language.
struct FormWords {
  const char* windowCaption;
  const char* buttonCaption;
  std::array<FieldWords, kInputCount> fields;  // in field order
  // The error box's texts for a design the losses leave no solution: "{Vin}" becomes
  // the source voltage's field name (Vin_min, Vin_typ or Vin_max), "{at}" the quantity
  // named. `noSolution` where the ratio has none at that voltage (Aa_min ... Aa_max),
  // `infeasibleDesign` where a figure is outside its range (Al_min ... KPD_max).
  const char* infeasibleDesign;
  const char* noSolution;
};

// The window's own words, slips and all ("B" and "Om" in Latin letters, the Iout
// hint), as users of the window have always read them.
inline constexpr FormWords kRussianForm{
    "Расчет параметров SEPIC",
    "Ок",  // Cyrillic O and k, no accelerator
    {{
        {"Vin_min", "Vin_min (B)", "Минимальное напряжение источника (В)"},
        {"Vin_typ", "Vin_typ (B)", "Типичное напряжение источника (В)"},
        {"Vin_max", "Vin_max (B)", "Максимальное напряжение источника (В)"},
        {"Vout", "Vout (B)", "Максимальное напряжение на выходе СЕПИК (В)"},
        {"dVout", "dVout (B)", "Точность напряжения на выходе СЕПИК (В)"},
        {"Iout", "Iout (A)", "ТокНапряжение на выходе СЕПИК максимальное (В)"},
        {"RL1", "RL1 (Om)", "Сопротивление L1"},
        {"RL2", "RL2 (Om)", "Сопротивление L2"},
        {"Rsw", "Rsw (Om)", "Сопротивление ключа"},
        {"Rcp", "Rcp (Om)", "Сопротивление Cp"},
        {"Vd", "Vd (B)", "Падение напряжения на диоде (В)"},
        {"Gcp", "Gcp (%)", "Колебания напряжения к Vcp (%)"},
        {"F", "F (Гц)", "Частота преобразования (Гц)"},
    }},
    "Потери не оставляют схеме решения при напряжении источника {Vin}: {at} вне допустимых "
    "пределов. Уменьшите сопротивления RL1, RL2, Rsw, Rcp, падение Vd или ток Iout либо повысьте {Vin}.",
    "Паразитные сопротивления и падение на диоде забирают больше, чем источник может дать при {Vin}: "
    "у схемы нет решения ({at}). Повысьте {Vin}, уменьшите ток Iout или сопротивления RL1 и Rsw.",
};

inline constexpr FormWords kEnglishForm{
    "SEPIC parameter calculation",
    "OK",
    {{
        {"Vin_min", "Vin_min (V)", "Minimum source voltage (V)"},
        {"Vin_typ", "Vin_typ (V)", "Typical source voltage (V)"},
        {"Vin_max", "Vin_max (V)", "Maximum source voltage (V)"},
        {"Vout", "Vout (V)", "Maximum SEPIC output voltage (V)"},
        {"dVout", "dVout (V)", "SEPIC output voltage accuracy (V)"},
        {"Iout", "Iout (A)", "Maximum SEPIC output current (A)"},
        {"RL1", "RL1 (Ohm)", "Resistance of L1 (Ohm)"},
        {"RL2", "RL2 (Ohm)", "Resistance of L2 (Ohm)"},
        {"Rsw", "Rsw (Ohm)", "Switch resistance (Ohm)"},
        {"Rcp", "Rcp (Ohm)", "Resistance of Cp (Ohm)"},
        {"Vd", "Vd (V)", "Diode voltage drop (V)"},
        {"Gcp", "Gcp (%)", "Voltage ripple on Cp relative to Vcp (%)"},
        {"F", "F (Hz)", "Switching frequency (Hz)"},
    }},
    "The losses leave the circuit no solution at the source voltage {Vin}: {at} is outside its allowed "
    "range. Lower the resistances RL1, RL2, Rsw, Rcp, the drop Vd or the current Iout, or raise {Vin}.",
    "The parasitic resistances and the diode drop take more than the source can give at {Vin}: the "
    "circuit has no solution there ({at}). Raise {Vin}, lower the current Iout, or lower the resistances "
    "RL1 and Rsw.",
};

constexpr bool IsComplete(const FormWords& words) {
  if (!NoneMissing({words.windowCaption, words.buttonCaption, words.infeasibleDesign, words.noSolution})) {
    return false;
  }
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldWords& field = words.fields[i];
    if (!NoneMissing({field.input, field.label, field.hint})) return false;
    if (std::string_view(field.input) != kInputFields[i].name) return false;
  }
  return true;
}
static_assert(IsComplete(kRussianForm), "a Russian word of the window is missing or beside another field");
static_assert(IsComplete(kEnglishForm), "an English word of the window is missing or beside another field");

// The window's words in `language`.
//   Ex: FormTexts(Language::English).buttonCaption -> "OK"
constexpr const FormWords& FormTexts(Language language) {
  return InLanguage(language, kRussianForm, kEnglishForm);
}

// A field's hint appears once the pointer has rested this long over it...
inline constexpr int kHintDelayMs = 500;
// ...and is hidden again after this long.
inline constexpr int kHintDisplayMs = 2500;

// The schematic picture (form/schematic.svg, kSchematicWidth x kSchematicHeight from
// form/SchematicSize.h) is drawn unscaled at Image1's top-left corner.
// The window icon (form/sepic-icon.rgba): kIconSide x kIconSide, 4 bytes (R, G, B, A) each.
inline constexpr int kIconSide = 32;

}  // namespace sepic
