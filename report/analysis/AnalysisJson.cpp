#include "report/analysis/AnalysisJson.h"

#include <array>
#include <cmath>

#include "report/JsonOutput.h"
#include "report/JsonText.h"
#include "report/ShortestTextCache.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/analysis/SweepColumns.h"

namespace sepic {
namespace {

void AppendMember(std::string& out, const char* name, std::optional<double> value) {
  out += ", ";
  AppendJsonString(out, name);
  out += ": ";
  if (value) {
    AppendJsonNumber(out, *value);
  } else {
    out += "null";
  }
}

void AppendDesign(std::string& out, const DesignInputs& inputs, const DesignResults& results,
                  const PartsInUse& parts) {
  out += "{\"inputs\": ";
  AppendJsonObject(out, inputs, kInputFields);
  out += ", \"results\": ";
  AppendJsonObject(out, results, kResultFields);
  out += ", \"parts\": ";
  AppendJsonObject(out, parts, kPartFields);
}

// Each sweep column's `, "name": `, escaped once rather than at every row.
const std::array<std::string, kSweepColumnCount>& SweepMemberPrefixes() {
  static const std::array<std::string, kSweepColumnCount> kPrefixes = [] {
    std::array<std::string, kSweepColumnCount> prefixes;
    for (std::size_t i = 0; i < kSweepColumnCount; ++i) {
      prefixes[i] = ", ";
      AppendJsonString(prefixes[i], SweepColumns()[i].name);
      prefixes[i] += ": ";
    }
    return prefixes;
  }();
  return kPrefixes;
}

// A figure as AppendJsonNumber writes it, its text kept in `texts` when there are any.
void AppendFigure(std::string& out, double value, ShortestTextCache* texts) {
  if (texts && std::isfinite(value)) {
    char text[ShortestTextCache::kTextSize];
    out.append(text, texts->Write(text, value));
  } else {
    AppendJsonNumber(out, value);
  }
}

void AppendRow(std::string& out, const SweepPoint& point, bool first, ShortestTextCache* texts) {
  out += first ? "\n{\"Vin\": " : ",\n{\"Vin\": ";
  AppendFigure(out, point.Vin, texts);
  out += ", \"Iout\": ";
  AppendFigure(out, point.Iout, texts);
  out += point.fault ? ", \"ccm\": null" : point.continuous ? ", \"ccm\": true" : ", \"ccm\": false";
  const auto& prefixes = SweepMemberPrefixes();
  for (std::size_t i = 0; i < kSweepColumnCount; ++i) {
    out += prefixes[i];
    const SweepColumn& column = SweepColumns()[i];
    if (point.fault) {
      out += "null";
    } else {
      AppendFigure(out, column.At(point), column.repeats ? texts : nullptr);
    }
  }
  if (point.fault) {
    out += ", ";
    AppendFaultMembers(out, *point.fault);
  }
  out += "}";
}

}  // namespace

std::string AnalysisJson(const StageAnalysis& a, Language language) {
  std::string out;
  AppendDesign(out, a.inputs, a.results, a.parts);
  out += ", \"points\": [";
  for (std::size_t p = 0; p < a.points.size(); ++p) {
    const SourcePoint& point = a.points[p];
    out += p == 0 ? "{" : ", {";
    for (std::size_t i = 0; i < kRatingCount; ++i) {
      const RatingField& field = kRatingFields[i];
      std::string member;
      AppendMember(member, field.name, point.ratings.*field.member);
      out += i == 0 ? member.substr(2) : member;
    }
    out += point.continuous ? ", \"ccm\": true}" : ", \"ccm\": false}";
  }
  out += "], \"losses\": [";
  for (std::size_t p = 0; p < a.points.size(); ++p) {
    out += p == 0 ? "{" : ", {";
    for (std::size_t i = 0; i < kLossCount; ++i) {
      std::string member;
      AppendMember(member, kLossFields[i].name, a.points[p].losses.*kLossFields[i].member);
      out += i == 0 ? member.substr(2) : member;
    }
    out += "}";
  }
  out += "]";
  AppendMember(out, "ESR_max", a.ESR_max);
  out += ", \"warnings\": [";
  for (std::size_t i = 0; i < a.warnings.size(); ++i) {
    const AnalysisWarning& w = a.warnings[i];
    out += i == 0 ? "{\"quantity\": " : ", {\"quantity\": ";
    AppendJsonString(out, w.quantity);
    AppendMember(out, "value", w.value);
    AppendMember(out, "limit", w.limit);
    out += ", \"text\": ";
    AppendJsonString(out, WarningText(w.kind, language));
    out += "}";
  }
  out += "]}";
  return out;
}

std::string SweepJsonOpening(const DesignInputs& inputs, const DesignResults& results,
                             const PartsInUse& parts) {
  std::string out;
  AppendDesign(out, inputs, results, parts);
  out += ", \"rows\": [";
  return out;
}

void AppendSweepJsonRow(std::string& out, const SweepPoint& point, bool first) {
  AppendRow(out, point, first, nullptr);
}

void AppendSweepJsonRow(std::string& out, const SweepPoint& point, bool first, ShortestTextCache& texts) {
  AppendRow(out, point, first, &texts);
}

std::string SweepJsonClosing() {
  return "]}";
}

}  // namespace sepic
