#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "design/loop/LoopDesign.h"

namespace sepic {

// The Bode data as CSV (RFC 4180, CR LF, '.' decimal point, numbers in the shortest form
// that reads back), one row per BodeFrequencies() frequency:
//   f,Gvd_dB,Gvd_deg,Gp_dB,Gp_deg,Gc_dB,Gc_deg,T_dB,T_deg,Gvg_dB,Gvg_deg,Zout_dBohm,Zout_deg
// Gvd: duty to output; Gp: what the compensator drives, to output; Gc: the compensator
// with the divider, output to control voltage, inversion left out; T = Gp Gc; Gvg:
// source to output and Zout: output impedance, both with the duty held. Each phase
// column starts in (-180, 180] and is unwrapped: no step between rows above 180 deg.
std::string LoopCsv(const LoopDesign& design);

// The same CSV handed to `write` in blocks of rows as they are computed, so that memory
// does not grow with the rows; a `write` that returns false stops it. Returns whether
// every block was written. Throws FloatingPointFault as ForEachBodeRow does.
bool StreamLoopCsv(const LoopDesign& design, const std::function<bool(std::string_view)>& write);

}  // namespace sepic
