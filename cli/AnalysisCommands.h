#pragma once

#include "cli/AnalysisCommandLine.h"

namespace sepic::cli {

// Runs analyse, sweep or spice and writes its output to stdout; returns the exit
// status: 0, kExitFault when the design's computation faults (the fault told as the
// report's options tell it), kExitFileError when stdout can't be written.
int RunAnalysisCommand(const AnalysisOptions& options);

}  // namespace sepic::cli
