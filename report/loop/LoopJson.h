#pragma once

#include <string>

#include "design/loop/LoopDesign.h"
#include "platform/text/Language.h"

namespace sepic {

// {"inputs": {...}, "results": {...}, "parts": {...},
//  "operating_point": {Vin, Iout, D, Vout, R}, "mode": "voltage" | "current",
//  "modulator": {Vramp} | {Rsense, Se, Sn, Fm, Q_half},
//  "poles": [{f, Q, rhp}], "zeros": [{f, Q, rhp}], "rhp_zero": f or null,
//  "target": {fc, pm}, "boost": deg,
//  "compensator": {type, R1, Rb, R2, C1, C2[, R3, C3], exact: {same, unsnapped}},
//  "fc", "pm", "gm", "fgm": achieved (null when there is none), "crossings",
//  "warnings": [{quantity, value, limit, text}]}
// SI units, degrees and decibels; Q is null for a real root. Numbers as AppendJsonNumber.
// The warnings' texts are in `language`; the names are the same in every language.
std::string LoopJson(const LoopDesign& design, Language language);

}  // namespace sepic
