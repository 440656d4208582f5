#include "report/analysis/AnalysisJson.h"

#include "report/JsonOutput.h"
#include "report/JsonText.h"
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

std::string SweepJsonOpening(const DesignInputs& inputs, const DesignResults& results, const PartsInUse& parts) {
  std::string out;
  AppendDesign(out, inputs, results, parts);
  out += ", \"rows\": [";
  return out;
}

void AppendSweepJsonRow(std::string& out, const SweepPoint& point, bool first) {
  out += first ? "\n{\"Vin\": " : ",\n{\"Vin\": ";
  AppendJsonNumber(out, point.Vin);
  AppendMember(out, "Iout", point.Iout);
  out += point.fault ? ", \"ccm\": null" : point.continuous ? ", \"ccm\": true" : ", \"ccm\": false";
  for (const SweepColumn& column : SweepColumns()) AppendMember(out, column.name, column.ValueAt(point));
  if (point.fault) {
    out += ", ";
    AppendFaultMembers(out, *point.fault);
  }
  out += "}";
}

std::string SweepJsonClosing() { return "]}"; }

}  // namespace sepic
