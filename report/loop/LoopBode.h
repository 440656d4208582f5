#pragma once

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <optional>

#include "design/loop/LoopDesign.h"

namespace sepic {

// The Bode data's responses, in the order the CSV and the page give them: each as its
// magnitude (dB; Zout in dB ohm) and its phase (degrees).
struct BodeColumn {
  const char* name;
  std::complex<double> LoopResponse::*member;
  const char* magnitudeSuffix;
};

inline constexpr std::array<BodeColumn, 6> kBodeColumns{{
    {"Gvd", &LoopResponse::Gvd, "_dB"},
    {"Gp", &LoopResponse::Gp, "_dB"},
    {"Gc", &LoopResponse::Gc, "_dB"},
    {"T", &LoopResponse::T, "_dB"},
    {"Gvg", &LoopResponse::Gvg, "_dB"},
    {"Zout", &LoopResponse::Zout, "_dBohm"},
}};

// One frequency's figures: for each column its magnitude, then its phase.
using BodeValues = std::array<double, 2 * kBodeColumns.size()>;

// Calls visit(f, values) for each BodeFrequencies() frequency, lowest first. Each phase
// starts in (-180, 180] and is unwrapped: no step between frequencies above 180 deg.
template <typename Visit>
void ForEachBodeRow(const LoopDesign& design, Visit&& visit) {
  constexpr double kDegree = 180 / std::numbers::pi;
  std::array<std::optional<double>, kBodeColumns.size()> phases;
  BodeValues values{};
  for (double f : BodeFrequencies(design.inputs.F, design.options.pointsPerDecade)) {
    const LoopResponse r = RespondAt(design, f);
    for (std::size_t i = 0; i < kBodeColumns.size(); ++i) {
      const std::complex<double> value = r.*kBodeColumns[i].member;
      const double principal = std::arg(value) * kDegree;
      phases[i] = phases[i] ? *phases[i] + std::remainder(principal - *phases[i], 360.0) : principal;
      values[2 * i] = 20 * std::log10(std::abs(value));
      values[2 * i + 1] = *phases[i];
    }
    visit(f, values);
  }
}

}  // namespace sepic
