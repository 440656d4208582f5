#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "report/analysis/AnalysisJson.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/analysis/SpiceNetlist.h"
#include "report/analysis/SweepColumns.h"
#include "report/analysis/SweepCsv.h"

namespace sepic {
namespace {

DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

// The names tools rely on, in their order.
const std::vector<std::string> kPointNames{
    "Vin",       "D",           "Iin",      "dIL1",   "dIL2",   "IL1_rms",   "IL1_pk",  "IL2_rms",
    "IL2_pk",    "Isw_pk",      "Isw_rms",  "Id_avg", "Id_pk",  "Id_rms",    "ICp_rms", "Vcp_ripple",
    "ICout_rms", "Vout_ripple", "ICin_rms", "Vsw",    "Vd_rev", "Iout_crit", "ccm"};

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(AnalysisJson, CarriesTheNamedMembersAndTheFiguresExactly) {
  PartChoice choice;
  choice[5] = 0.002;
  const StageAnalysis a = AnalyseStage(Defaults(), choice);
  const auto json = nlohmann::ordered_json::parse(AnalysisJson(a, Language::Russian));
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"inputs", "results", "parts", "points", "losses", "ESR_max",
                                                  "warnings"}));
  EXPECT_EQ(Keys(json["parts"]),
            (std::vector<std::string>{"L1", "L2", "Cp", "Cout", "Cin", "ESR", "Rsrc", "Lsrc"}));
  ASSERT_EQ(json["points"].size(), 3u);
  for (std::size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(Keys(json["points"][p]), kPointNames);
    for (const RatingField& field : kRatingFields) {
      EXPECT_EQ(json["points"][p][field.name].get<double>(), a.points[p].ratings.*field.member) << field.name;
    }
    ASSERT_EQ(json["losses"][p].size(), kLossCount);
    for (const LossField& field : kLossFields) {
      EXPECT_EQ(json["losses"][p][field.name].get<double>(), a.points[p].losses.*field.member) << field.name;
    }
  }
  EXPECT_EQ(json["ESR_max"].get<double>(), *a.ESR_max);
  ASSERT_EQ(json["warnings"].size(), a.warnings.size());
  EXPECT_EQ(Keys(json["warnings"][0]), (std::vector<std::string>{"quantity", "value", "limit", "text"}));
  EXPECT_EQ(json["warnings"][0]["quantity"], "ESR");
  EXPECT_EQ(json["warnings"][0]["text"], WarningText(WarningKind::EsrAboveBudget, Language::Russian));
}

TEST(AnalysisJson, NoBudgetLeftIsNull) {
  DesignInputs in = Defaults();
  in.Vin_min = 18, in.Vin_typ = 24, in.Vin_max = 32, in.Vout = 5, in.Iout = 3, in.F = 150e3;
  const auto json = nlohmann::json::parse(AnalysisJson(AnalyseStage(in, {}), Language::Russian));
  EXPECT_TRUE(json["ESR_max"].is_null());
  EXPECT_EQ(json["warnings"][0]["quantity"], "Vout_ripple");
}

// Streamed in pieces, a sweep is one JSON document whose rows match the CSV's.
TEST(SweepOutput, JsonAndCsvRowsAgree) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  SweepPlan plan;
  plan.vin = SweepAxis{0, 13, 3};  // 0 V faults
  plan.loadFraction = SweepAxis{0.1, 1, 4};
  std::string json = SweepJsonOpening(in, a.results, a.parts);
  std::string csv = SweepCsvHeader();
  bool first = true;
  ForEachSweepPoint(in, a.parts, plan, [&](const SweepPoint& point) {
    AppendSweepJsonRow(json, point, first);
    AppendSweepCsvRow(csv, point);
    first = false;
    return true;
  });
  json += SweepJsonClosing();
  const auto rows = nlohmann::ordered_json::parse(json)["rows"];
  ASSERT_EQ(rows.size(), 12u);
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> header;
  {
    std::istringstream fields(line.substr(0, line.size() - 1));
    for (std::string name; std::getline(fields, name, ',');) header.push_back(name);
  }
  EXPECT_EQ(header.back(), "note");
  int faults = 0, discontinuous = 0;
  for (const auto& row : rows) {
    ASSERT_TRUE(std::getline(lines, line));
    ASSERT_EQ(line.back(), '\r');
    std::vector<std::string> fields;
    std::istringstream split(line.substr(0, line.size() - 1));
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    fields.resize(header.size());
    for (std::size_t i = 0; i + 1 < header.size(); ++i) {
      const auto& value = row[header[i]];
      if (value.is_null()) {
        EXPECT_EQ(fields[i], "") << header[i];
      } else if (value.is_boolean()) {
        EXPECT_EQ(fields[i], value.get<bool>() ? "true" : "false");
      } else {
        EXPECT_EQ(std::stod(fields[i]), value.get<double>()) << header[i];
      }
    }
    faults += row.contains("fault");
    discontinuous += row["ccm"] == false;
  }
  EXPECT_EQ(faults, 4);
  EXPECT_GT(discontinuous, 0);
}

// Rows written with the repeating figures' texts kept are the same bytes as without:
// across faults, light load and full load, a gate loss the same at every point.
TEST(SweepOutput, KeptTextsLeaveTheRowsAsTheyAre) {
  const DesignInputs in = Defaults();
  const StageAnalysis a = AnalyseStage(in, {});
  SweepPlan plan;
  plan.vin = SweepAxis{0, 36, 7};  // 0 V faults
  plan.loadFraction = SweepAxis{0.01, 1, 30};
  PartData data;
  data.Qg = 28e-9;
  data.Vdrive = 10;
  ShortestTextCache texts;
  std::string plain, kept, plainJson, keptJson;
  bool first = true;
  ForEachSweepPoint(in, StageParts(in, a.parts, data), plan, [&](const SweepPoint& point) {
    AppendSweepCsvRow(plain, point);
    AppendSweepCsvRow(kept, point, texts);
    AppendSweepJsonRow(plainJson, point, first);
    AppendSweepJsonRow(keptJson, point, first, texts);
    first = false;
    return true;
  });
  EXPECT_EQ(kept, plain);
  EXPECT_EQ(keptJson, plainJson);
  EXPECT_NE(plain.find("discontinuous conduction"), std::string::npos);
  EXPECT_NE(plain.find(" at Ai_min"), std::string::npos);
}

// The gate pulse keeps a width above 0 and ends within its period at any duty: the
// edges shorten where the on or the off time is shorter than they are.
TEST(SpiceNetlist, TheGatePulseFitsItsPeriodAtExtremeDuties) {
  const DesignInputs in = Defaults();
  const PartsInUse parts = AnalyseStage(in, {}).parts;
  for (const double duty : {0.00035, 0.002, 0.5, 0.998, 0.9995}) {
    SweepPoint point;
    point.Vin = 12;
    point.Iout = in.Iout;
    point.continuous = true;
    // The ratings of a sound point, the duty the extreme one: at such duties the
    // relations leave the stage (a rating below 0), and only the pulse is judged here.
    point.ratings = RatePoint(in, parts, 12, 0.5, in.Iout);
    point.ratings.D = duty;
    point.rises = SwitchOnRises(in, parts, 12, 0.5, in.Iout);
    point.closing = {point.ratings.Iin - point.rises.L1 / 2, in.Iout - point.rises.L2 / 2};
    const std::string netlist = SpiceNetlist(in, parts, point);
    const std::size_t at = netlist.find("Vgate gate 0 PULSE(");
    ASSERT_NE(at, std::string::npos);
    std::istringstream pulse(netlist.substr(at + 19));
    double low = 0, high = 0, delay = 0, rise = 0, fall = 0, width = 0, period = 0;
    pulse >> low >> high >> delay >> rise >> fall >> width >> period;
    EXPECT_GT(width, 0) << duty;
    EXPECT_LE(rise + width + fall, period) << duty;
    // The switch is on (the gate above half) for the duty's share of the period.
    EXPECT_NEAR(rise / 2 + width + fall / 2, duty * period, period * 1e-12) << duty;
  }
}

// What no netlist is written for, and the first reason given.
TEST(SpiceNetlist, RefusesWhatIsNoCircuitAndStatesOnlyWhatHolds) {
  const DesignInputs defaults = Defaults();
  const PartsInUse parts = AnalyseStage(defaults, {}).parts;
  const auto refusal = [&](DesignInputs in, PartsInUse p, double vin) {
    return SpiceRefusal(in, p, EvaluateSweepPoint(in, p, vin, in.Iout));
  };
  EXPECT_EQ(refusal(defaults, parts, 12), "");
  DesignInputs negative = defaults;
  negative.Rcp = -0.001;
  EXPECT_EQ(refusal(negative, parts, 12).rfind("Rcp is negative (-0.001 ohm)", 0), 0u);
  // A load so light that Vout / Iout is no number: no resistor to write (it read "inf").
  DesignInputs feather = defaults;
  feather.Iout = 2.2250738585072014e-308;
  EXPECT_EQ(refusal(feather, parts, 12).rfind("Iout is 2.2250738585072014e-308 A: the load", 0), 0u);
  // Below the critical load the netlist is written, stating the output voltage, the
  // inductors' peaks and ripples and Cp's ripple: the figures that settle within the run.
  PartsInUse small = parts;
  small.L1 = small.L2 = 1e-7;
  const SweepPoint light = EvaluateSweepPoint(defaults, small, 12, defaults.Iout);
  ASSERT_FALSE(light.continuous);
  EXPECT_EQ(SpiceRefusal(defaults, small, light), "");
  const std::string netlist = SpiceNetlist(defaults, small, light);
  std::size_t measures = 0;
  for (std::size_t at = netlist.find("\n.meas"); at != std::string::npos;
       at = netlist.find("\n.meas", at + 1)) {
    ++measures;
  }
  EXPECT_EQ(measures, 6u) << netlist;
  for (const char* stated :
       {".meas tran Vout_avg AVG v(out)", ".meas tran IL1_pk MAX i(L1)", ".meas tran IL2_pk MAX i(L2)",
        ".meas tran dIL1 PP i(L1)", ".meas tran dIL2 PP i(L2)", ".meas tran Vcp_ripple PP v(cp_v)"}) {
    EXPECT_NE(netlist.find(stated), std::string::npos) << stated << "\n" << netlist;
  }
  PartsInUse noCin = parts;
  noCin.Cin = 0;
  EXPECT_EQ(refusal(defaults, noCin, 12).rfind("Cin is 0, not above 0", 0), 0u);
}

// The transistor's junction capacitance is Coss less what Qgd puts between gate and
// drain, none below 0: a Coss of -0 (the option takes "-0") and no Qgd give CJO=0 on
// every edition, where a maximum taken natively kept the -0.
TEST(SpiceNetlist, AJunctionCapacitanceOfNoneIsPositiveZero) {
  const DesignInputs in = Defaults();
  const PartsInUse parts = AnalyseStage(in, {}).parts;
  PartData d;
  d.Coss = -0.0, d.Qgs = 8e-9, d.Vplateau = 4, d.Vdrive = 10, d.Rdrive = 2;
  const std::string netlist = SpiceNetlist(in, parts, EvaluateSweepPoint(in, parts, 12, in.Iout), d);
  EXPECT_NE(netlist.find(" CJO=0 "), std::string::npos) << netlist;
}

// A figure that overflowed or is undefined reads the same in both outputs: "INF",
// "-INF", "NAN", never the C library's "inf" or "-nan" in the CSV.
TEST(SweepOutput, NonFiniteFiguresAreSpeltAsInJson) {
  SweepPoint point;
  point.Vin = 12;
  point.Iout = 5;
  point.continuous = true;
  point.Pcp = HUGE_VAL;
  point.Aa = -HUGE_VAL;
  point.KPD = std::nan("");
  point.ratings.Isw_pk = -std::nan("");  // a negative NaN prints as "-nan" in C
  std::string csv;
  AppendSweepCsvRow(csv, point);
  std::string json = "{\"rows\": [";
  AppendSweepJsonRow(json, point, true);
  json += "]}";
  const auto row = nlohmann::ordered_json::parse(json)["rows"][0];
  std::vector<std::string> fields;
  std::istringstream split(csv.substr(0, csv.size() - 2));
  for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
  fields.resize(3 + kSweepColumnCount);  // Vin, Iout, ccm, the columns (the note is empty)
  for (std::size_t i = 0; i < kSweepColumnCount; ++i) {
    const auto& value = row[SweepColumns()[i].name];
    if (value.is_string()) {
      EXPECT_EQ(fields[3 + i], value.get<std::string>()) << SweepColumns()[i].name;
    }
  }
  EXPECT_EQ(fields[3 + 1], "-INF");  // Aa, the second column
  EXPECT_EQ(csv.find("inf"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("nan"), std::string::npos) << csv;
}

TEST(FormatQuantity, PicksThePrefixAndKeepsFourDigitsInEitherLanguage) {
  const struct {
    double value;
    Unit unit;
    const char* russian;  // with ','
    const char* english;  // with '.': ASCII symbols, "u" for micro
  } rows[] = {
      {6.7314e-6, Unit::Henry, "6,731 мкГн", "6.731 uH"},
      {0.6958047, Unit::None, "0,6958", "0.6958"},
      {1000, Unit::Volt, "1 кВ", "1 kV"},
      {999.96, Unit::Volt, "1000 В", "1000 V"},  // rounds up within its prefix
      {0, Unit::Ohm, "0 Ом", "0 Ohm"},
      {-0.0125, Unit::Ampere, "-12,5 мА", "-12.5 mA"},
      {91.08, Unit::Percent, "91,08 %", "91.08 %"},
      {3e-15, Unit::Farad, "0,003 пФ", "0.003 pF"},  // below the smallest prefix
      {2.5e-6, Unit::Ohm, "2,5 мкОм", "2.5 uOhm"},
      {4.7e5, Unit::Hertz, "470 кГц", "470 kHz"},
      {1.2e6, Unit::Ohm, "1,2 МОм", "1.2 MOhm"},
      {3.3e-3, Unit::Watt, "3,3 мВт", "3.3 mW"},
      {2e4, Unit::VoltPerSecond, "20 кВ/с", "20 kV/s"},
      // Far beyond the prefixes: the exponent, no prefix.
      {1e-300, Unit::Ampere, "1e-300 А", "1e-300 A"},
      {4.941e-312, Unit::Hertz, "4,941e-312 Гц", "4.941e-312 Hz"},
      {9.99e-16, Unit::Farad, "9,99e-16 Ф", "9.99e-16 F"},
      {1e302, Unit::Ohm, "1e+302 Ом", "1e+302 Ohm"},
      {2.5e11, Unit::Ohm, "2,5e+11 Ом", "2.5e+11 Ohm"},
      {9.9e8, Unit::Ohm, "990 МОм", "990 MOhm"},
      {5.6e-4, Unit::Second, "560 мкс", "560 us"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatQuantity(row.value, row.unit, u',', Language::Russian), row.russian) << row.value;
    EXPECT_EQ(FormatQuantity(row.value, row.unit, u'.', Language::English), row.english) << row.value;
  }
}

// The duty limit inside a warning is written with the language's own separator,
// whatever the table's.
TEST(WarningText, TheLimitInsideTheTextFollowsTheLanguage) {
  const std::string russian = WarningText(WarningKind::DutyAboveLimit, Language::Russian);
  const std::string english = WarningText(WarningKind::DutyAboveLimit, Language::English);
  EXPECT_EQ(russian.rfind("коэффициент заполнения выше 0,9, такой дают немногие контроллеры", 0), 0u)
      << russian;
  EXPECT_EQ(english.rfind("the duty cycle is above 0.9, which few controllers reach", 0), 0u) << english;
  for (WarningKind kind : {WarningKind::PartBelowMinimum, WarningKind::LeakageResonance}) {
    EXPECT_NE(WarningText(kind, Language::Russian), WarningText(kind, Language::English));
  }
}

// A refused coupling's figure and limit are written in the language's own numbers.
TEST(CouplingBeyondText, NamesTheBendAndItsLimit) {
  const std::string english = CouplingBeyondText(1.598, Language::English);
  const std::string russian = CouplingBeyondText(1.598, Language::Russian);
  EXPECT_NE(english.find("bend by 1.598 of the larger ripple (limit 0.5)"), std::string::npos) << english;
  EXPECT_NE(russian.find("на 1,598 большей пульсации (предел 0,5)"), std::string::npos) << russian;
}

}  // namespace
}  // namespace sepic
