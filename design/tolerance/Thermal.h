#pragma once

#include <optional>

namespace sepic {

// The steady temperature of a part that burns P(T) watts at its own temperature T
// (°C) through a thermal resistance theta (K/W) to ambient Ta: the lowest T with
// T = Ta + theta P(T). Found by bracketing: from Ta upward in steps until the
// right-hand side falls to T or below, then bisection to the rounding of a double.
// Nothing when no such T lies below kRunawayCap: the loss grows faster with T than
// theta lets the heat out (thermal runaway), which has no steady state to print.
//   Ex: Ta 25, theta 10, P(T) = 1 + 0.01 (T - 25) -> T = 25 + 10 / (1 - 0.1) = 36.11
//   Ex: Ta 25, theta 10, P(T) = 1 + 0.2 (T - 25) -> nothing (theta dP/dT = 2 > 1)
inline constexpr double kRunawayCap = 400;  // °C: above it no part holds together

template <typename Loss>
std::optional<double> SteadyTemperature(double ambient, double theta, Loss&& loss);

// Temperature coefficients, each at 25 °C as its reference: Rds by a factor per kelvin
// (linear) or by ((T + 273.15) / 298.15)^exponent as a data sheet's curve is fitted;
// the diode's drop by volts per kelvin; copper by 0.393 %/K.
inline constexpr double kReferenceTemperature = 25;  // °C
inline constexpr double kCopperPerKelvin = 0.00393;
inline constexpr double kKelvinAtZero = 273.15;

// A coefficient of Rds at or above this is an exponent; below it a factor per kelvin
// (data sheets give 0.004 .. 0.007 /K, or exponents near 2 .. 2.5).
inline constexpr double kRdsExponentFrom = 0.5;

// Rds(T) / Rds(25 °C).
//   Ex: RdsScale(0.005, 125) -> 1.5   RdsScale(2.0, 125) -> (398.15 / 298.15)^2 = 1.7833
double RdsScale(double coefficient, double temperature);

}  // namespace sepic

#include "design/tolerance/Thermal.inl"
