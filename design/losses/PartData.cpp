#include "design/losses/PartData.h"

#include <charconv>
#include <cmath>
#include <vector>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// A whole text as a finite double, or nothing.
std::optional<double> WholeNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool WithinBounds(const PartDataField& field, double value) {
  const bool aboveLowest = field.lowestAllowed ? value >= field.lowest : value > field.lowest;
  return aboveLowest && value < field.highest;
}

std::string BoundsWords(const PartDataField& field) {
  if (std::isfinite(field.highest)) return "must be above 0 and below 1";
  return field.lowestAllowed ? "can't be negative" : "must be above 0";
}

std::optional<CoreData> ParseCore(std::string_view text, std::string& why) {
  std::vector<double> values;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::optional<double> value = WholeNumber(text.substr(0, comma));
    if (!value || !(*value > 0)) {
      why = "takes k,alpha,beta,N,Ae,Ve or Pv,Bpk,Fref,alpha,beta,N,Ae,Ve, each a number above 0";
      return std::nullopt;
    }
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (values.size() == 6) return CoreData{values[0], values[1], values[2], values[3], values[4], values[5]};
  if (values.size() == 8) {
    const double alpha = values[3];
    const double beta = values[4];
    const double k = values[0] / (portable::pow(values[2], alpha) * portable::pow(values[1], beta));
    if (std::isfinite(k) && k > 0) return CoreData{k, alpha, beta, values[5], values[6], values[7]};
  }
  why = "takes six numbers k,alpha,beta,N,Ae,Ve or eight Pv,Bpk,Fref,alpha,beta,N,Ae,Ve";
  return std::nullopt;
}

std::string CheckPartData(const PartData& d) {
  if (d.Coss && d.Qoss) return "give --Coss or --Qoss, not both";
  if (d.coupled && d.coreL2) return "--coupled windings share one core: give --core-L1 only";
  if (d.Qgd || d.Qgs) {
    const bool resisted = d.Rdrive.value_or(0) + d.Rg.value_or(0) > 0;
    const std::string name = d.Qgd ? "--Qgd" : "--Qgs";
    if (!d.Vdrive || !d.Vplateau || !resisted)
      return name + " needs --Vdrive, --Vplateau and --Rdrive or --Rg";
    if (!(*d.Vplateau < *d.Vdrive)) return "--Vplateau must be below --Vdrive";
  }
  if (d.Qg && !d.Vdrive) return "--Qg needs --Vdrive";
  // The driver's figures alone move no charge: they would do nothing.
  const bool switchingTimes = d.Qgd || d.Qgs;
  if (d.Vplateau && !switchingTimes) return "--Vplateau needs --Qgd or --Qgs";
  if (d.Rdrive && !switchingTimes) return "--Rdrive needs --Qgd or --Qgs";
  if (d.Rg && !switchingTimes) return "--Rg needs --Qgd or --Qgs";
  if (d.Vdrive && !switchingTimes && !d.Qg) return "--Vdrive needs --Qg, --Qgd or --Qgs";
  if (d.Vth && !switchingTimes) return "--Vth needs --Qgd or --Qgs";
  if (d.Vth && !(*d.Vth < *d.Vplateau)) return "--Vth must be below --Vplateau";
  if (d.Crss && !d.Qgd) return "--Crss needs --Qgd";
  if (d.rd && !d.Vf0) return "--rd needs --Vf0";
  if (d.Qrr_at && !d.Qrr) return "--Qrr-at needs --Qrr";
  return {};
}

bool AnyPartData(const PartData& d) {
  for (const PartDataField& field : kPartDataFields) {
    if (d.*field.member) return true;
  }
  return d.coreL1 || d.coreL2;
}

}  // namespace sepic
