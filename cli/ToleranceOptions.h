#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/Options.h"

// The readers of the tolerance command's options (OptionTable.h's ValueReader): ""
// when taken, else the words that follow the option's name.

namespace sepic::cli {

std::string ReadTolerance(std::string_view value, std::size_t, Options& options);     // --tol NAME=SPEC
std::string ReadDistribution(std::string_view value, std::size_t, Options& options);  // --dist
std::string ReadSamples(std::string_view value, std::size_t, Options& options);       // --samples
std::string ReadSeed(std::string_view value, std::size_t, Options& options);          // --seed
std::string ReadThreads(std::string_view value, std::size_t, Options& options);       // --threads
std::string ReadAmbient(std::string_view value, std::size_t, Options& options);       // --ambient FROM:TO
std::string ReadThetaSwitch(std::string_view value, std::size_t, Options& options);
std::string ReadThetaDiode(std::string_view value, std::size_t, Options& options);
std::string ReadThetaL1(std::string_view value, std::size_t, Options& options);
std::string ReadThetaL2(std::string_view value, std::size_t, Options& options);
std::string ReadRdsTc(std::string_view value, std::size_t, Options& options);
std::string ReadVfTc(std::string_view value, std::size_t, Options& options);
std::string ReadLoadMin(std::string_view value, std::size_t, Options& options);
std::string ReadIsatL1(std::string_view value, std::size_t, Options& options);
std::string ReadIsatL2(std::string_view value, std::size_t, Options& options);
std::string ReadVdsRating(std::string_view value, std::size_t, Options& options);
std::string ReadVrRating(std::string_view value, std::size_t, Options& options);
std::string ReadPmMin(std::string_view value, std::size_t, Options& options);
std::string ReadTjMax(std::string_view value, std::size_t, Options& options);

}  // namespace sepic::cli
