#pragma once

#include <array>
#include <cmath>
#include "platform/numeric/PortableMath.h"
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>

#include "design/loop/LoopDesign.h"
#include "platform/numeric/FloatingPointFault.h"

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

// The phases' unwrapping: along a grid that depends on F alone, kUnwrapPerDecade points
// a decade from F/1000, each step halved (down to kUnwrapDepth times) while some
// column's phase moves more than kUnwrapStep degrees across it, so that a resonance
// between two points is followed and a printed row is the same whatever grid prints it.
inline constexpr int kUnwrapPerDecade = 100;
inline constexpr double kUnwrapStep = 20;  // deg
inline constexpr int kUnwrapDepth = 16;

// Each column's unwrapped phase at rising frequencies; At(f) for f not below the last.
class BodeUnwrapper {
 public:
  using Phases = std::array<double, kBodeColumns.size()>;

  explicit BodeUnwrapper(const LoopDesign& design)
      : design_(design),
        from_(LowestBodeFrequency(design.inputs.F)),
        at_(from_),
        phases_(Principal(RespondAt(design, from_))) {}

  // The phases at f, with `r` = RespondAt(design, f).
  Phases At(double f, const LoopResponse& r) {
    for (double next = GridPoint(k_ + 1); next <= f; next = GridPoint(k_ + 1)) {
      phases_ = Follow(at_, phases_, next, RespondAt(design_, next), 0);
      at_ = next;
      ++k_;
    }
    return f == at_ ? phases_ : Follow(at_, phases_, f, r, 0);
  }

 private:
  static Phases Principal(const LoopResponse& r) {
    Phases out{};
    for (std::size_t i = 0; i < kBodeColumns.size(); ++i) {
      out[i] = portable::arg(r.*kBodeColumns[i].member) * (180 / std::numbers::pi);
    }
    return out;
  }

  double GridPoint(long k) const {
    return from_ * portable::pow(10.0, static_cast<double>(k) / kUnwrapPerDecade);
  }

  // The phases at b (response rb), followed from a where they were `pa`.
  Phases Follow(double a, const Phases& pa, double b, const LoopResponse& rb, int depth) const {
    const Phases principal = Principal(rb);
    Phases out{};
    bool steep = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double step = std::remainder(principal[i] - pa[i], 360.0);
      steep = steep || std::fabs(step) > kUnwrapStep;
      out[i] = pa[i] + step;
    }
    if (!steep || depth >= kUnwrapDepth) return out;
    const double middle = std::sqrt(a * b);
    if (!(middle > a && middle < b)) return out;
    const Phases half = Follow(a, pa, middle, RespondAt(design_, middle), depth + 1);
    return Follow(middle, half, b, rb, depth + 1);
  }

  const LoopDesign& design_;
  double from_;
  double at_;      // the last grid point passed
  long k_ = 0;     // its index
  Phases phases_;  // there
};

// Calls visit(f, values) for each BodeFrequencies() frequency, lowest first, one at a
// time (nothing held for the rows). Each phase starts in (-180, 180] and is unwrapped
// (BodeUnwrapper). Throws FloatingPointFault naming the column ("T_dB") where a value
// is not finite.
template <typename Visit>
void ForEachBodeRow(const LoopDesign& design, Visit&& visit) {
  BodeUnwrapper unwrapper(design);
  BodeValues values{};
  ForEachBodeFrequency(design.inputs.F, design.options.pointsPerDecade, [&](double f) {
    const LoopResponse r = RespondAt(design, f);
    const BodeUnwrapper::Phases phases = unwrapper.At(f, r);
    for (std::size_t i = 0; i < kBodeColumns.size(); ++i) {
      values[2 * i] = 20 * portable::log10(portable::abs(r.*kBodeColumns[i].member));
      values[2 * i + 1] = phases[i];
      for (std::size_t part = 0; part < 2; ++part) {
        const double value = values[2 * i + part];
        if (std::isfinite(value)) continue;
        const std::string name =
            std::string(kBodeColumns[i].name) + (part == 0 ? kBodeColumns[i].magnitudeSuffix : "_deg");
        throw FloatingPointFault(std::isnan(value) ? FaultKind::Invalid : FaultKind::Overflow, name);
      }
    }
    visit(f, values);
  });
}

}  // namespace sepic
