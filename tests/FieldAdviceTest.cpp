/*
 * Checks the advice given about input fields: what number a text with a prefix or unit stands for,
 * which fields to change after a fault, which values conflict, and the unit symbols. The fault
 * test runs ComputeDesign itself, so the table behind FieldsToChange is held to the quantities the
 * calculation really names. Conflicts are found first as data and put into words per language
 * afterwards.
 */
#include "form/FieldAdvice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "design/ComputeDesign.h"
#include "platform/numeric/FloatingPointFault.h"

namespace sepic {
namespace {

// Positions in the same order as the texts of FieldTexts, so kF = 12 is the last of its thirteen;
// reordering the fields means changing these too.
constexpr std::size_t kF = 12, kIout = 5, kVinMin = 0, kRL1 = 6, kGcp = 11;

// No value comes back for a plain number, which needs no reading, nor for an unknown suffix,
// another quantity's unit or a number beyond the double range. RL1 and Gcp refuse even a bare
// prefix that F or Iout would take.
TEST(FieldAdvice, MeantValueReadsPrefixesAndUnitsOfEitherLanguage) {
  const struct {
    std::size_t field;
    const char* text;
    std::optional<double> meant;
  } rows[] = {
      {kF, "250k", 250000},          {kF, " 250 kHz ", 250000},
      {kF, "250 кГц", 250000},       {kF, "1,5M", 1.5e6},
      {kF, "1.5 МГц", 1.5e6},        {kF, "250Гц", 250},
      {kF, "2.5e2k", 250000},        {kIout, "500mA", 0.5},
      {kIout, "500 мА", 0.5},        {kIout, "5А", 5},
      {kVinMin, "12 В", 12},         {kVinMin, "120мВ", 0.12},
      {kF, "250000", std::nullopt},  {kF, "250x", std::nullopt},
      {kF, "k250", std::nullopt},    {kF, "250 kV", std::nullopt},
      {kF, "", std::nullopt},        {kF, "1e400k", std::nullopt},
      {kRL1, "5m", std::nullopt},    {kGcp, "5k", std::nullopt},
      {kIout, "5 Гц", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(MeantValue(row.field, row.text), row.meant) << row.text;
}

// Each quantity the table names faults in the design when one of its fields is emptied
// (read as 0) or made huge, so that the field it names is one that can cause it.
TEST(FieldAdvice, EveryFaultTableRowNamesAFieldThatCanFaultIt) {
  EXPECT_EQ(FieldsToChange("Ai_min"), (std::vector<std::size_t>{kVinMin}));
  EXPECT_EQ(FieldsToChange("L1"), (std::vector<std::size_t>{kIout, kF}));
  EXPECT_TRUE(FieldsToChange("Vds").empty());
  // Each quantity is the one the calculation faults at first: F is also listed for L1, but F = 0
  // already stops at Cp, so only Iout can show the L1 row.
  const struct {
    const char* field;
    double value;
    const char* quantity;
  } rows[] = {
      {"Vin_min", 0, "Ai_min"}, {"Vin_typ", 0, "Ai_typ"}, {"Vin_max", 0, "Ai_max"}, {"Gcp", 0, "Cp"},
      {"F", 0, "Cp"},           {"Iout", 0, "L1"},        {"dVout", 0, "Cout"},
  };
  for (const auto& row : rows) {
    // Parsed afresh for each row, so just one field is off and the fault can be laid to it.
    DesignInputs inputs = ParseInputs(FieldTexts{"12", "12.5", "13", "25", "0.01", "5", "0.05", "0.05",
                                                 "0.01", "0.01", "0.4", "5", "250000"});
    inputs.*kInputFields[FieldIndex(row.field)].member = row.value;
    try {
      ComputeDesign(inputs);
      ADD_FAILURE() << row.field << " " << row.value << " computed";
    } catch (const FloatingPointFault& fault) {
      EXPECT_EQ(fault.quantity(), row.quantity) << row.field;
      const std::vector<std::size_t> fields = FieldsToChange(fault.quantity());
      EXPECT_NE(std::find(fields.begin(), fields.end(), FieldIndex(row.field)), fields.end()) << row.field;
    }
  }
}

TEST(FieldAdvice, ConflictsAreSaidInBothLanguages) {
  DesignInputs inputs = ParseInputs(FieldTexts{"12", "12.5", "13", "25", "0.01", "5", "0.05", "0.05", "0.01",
                                               "0.01", "0.4", "5", "250000"});
  EXPECT_TRUE(FieldConflicts(inputs).empty());
  inputs.Vin_min = 14;
  inputs.Vout = -12;
  inputs.RL1 = 0;  // a resistance may be 0
  inputs.Rsw = -1;
  inputs.F = std::numeric_limits<double>::infinity();
  // Single-field conflicts come first, in field order, then the ordering of the voltages. Vin_min
  // = 14 is also above Vin_max = 13, but only neighbouring pairs are reported.
  const std::vector<FieldConflict> conflicts = FieldConflicts(inputs);
  std::vector<std::string> english, russian;
  for (const FieldConflict& conflict : conflicts) {
    english.push_back(ConflictWords(conflict, Language::English));
    russian.push_back(ConflictWords(conflict, Language::Russian));
  }
  EXPECT_EQ(english, (std::vector<std::string>{"Vout takes a value above 0", "Rsw can't be negative",
                                               "F takes a finite number", "Vin_min is above Vin_typ"}));
  EXPECT_EQ(russian[3], "Vin_min выше, чем Vin_typ");
  inputs =
      ParseInputs(FieldTexts{"12", "11", "10", "25", "0.01", "5", "0", "0", "0", "0", "0", "5", "250000"});
  ASSERT_EQ(FieldConflicts(inputs).size(), 2u);  // min > typ and typ > max; min > max goes without saying
  // Now 12, 13, 10: the lower pair is in order again. Below, 12, 12, 11.5 shows that equal
  // neighbours are no conflict.
  inputs.Vin_typ = 13;
  ASSERT_EQ(FieldConflicts(inputs).size(), 1u);  // typ > max only
  inputs.Vin_typ = 12;
  inputs.Vin_max = 11.5;
  EXPECT_EQ(ConflictWords(FieldConflicts(inputs)[0], Language::English), "Vin_typ is above Vin_max");
  // Comparisons with NaN are false, so the ordering check alone would miss it; the finite check
  // has to report it, ahead of Vin_typ still being above Vin_max.
  inputs.Vin_min = std::nan("");
  EXPECT_EQ(FieldConflicts(inputs)[0].kind, FieldConflictKind::NotFinite);
}

TEST(FieldAdvice, UnitSymbolsFollowTheLanguage) {
  EXPECT_EQ(FieldUnitSymbol(kF, Language::Russian), "Гц");
  EXPECT_EQ(FieldUnitSymbol(kF, Language::English), "Hz");
  // RL1 has a unit to show although MeantValue refuses "5m" for it.
  EXPECT_EQ(FieldUnitSymbol(kRL1, Language::Russian), "Ом");
}

}  // namespace
}  // namespace sepic
