#pragma once

namespace sepic {

// The switch's turn-off edge against a clamped inductive current (SI units).
struct TurnOffEdge {
  double current = 0;      // Ioff, the channel's current as the edge begins
  double voltage = 0;      // the drain's voltage once the diode takes the current
  double nodeCharge = 0;   // what the drain node holds at `voltage`: Coss V (or Qoss) + Cj Vr
  double currentTime = 0;  // t_i, the gate's time from the plateau to the threshold
  double voltageTime = 0;  // t_v, the gate's time across the plateau (Qgd over the gate current)
  double millerShape = 1;  // MillerShape: what a nonlinear Cgd leaves of the plateau's overlap
};

// The energy (J) the channel burns in one turn-off edge when the drain node's
// capacitance C = nodeCharge / voltage holds the drain while the channel lets go:
//  - the node takes dI = min(I, C V / t_v), all of I when the gate is fast; the channel's
//    current falls by dI over t_i dI / I while the node's voltage rises as a parabola
//    v = dI t^2 / (2 t C) (capped at V, where the diode clamps it);
//  - what stays in the channel, Ich = I - dI, sees the voltage rise at the gate's pace
//    (1/2 (V^2 - v0^2) / V Ich t_v times millerShape) and then falls at V over t_i Ich / I.
// Never above TurnOffBound; without a node charge, or where the bound is not finite, it
// is the bound.
//   Ex: I 10 A, V 40 V, C 1 nF (40 nC), t_i 5 ns, t_v 2 ns -> 10^2 (5e-9)^2 / (24 1e-9) = 1.04e-7 J
//       (the bound reads 1/2 40 10 5e-9 = 1e-6 J)
double TurnOffEnergy(const TurnOffEdge& edge);

// The linear-transition bound: 1/2 V (I t_i + max(I t_v - Q, 0)).
//   Ex: I 10 A, V 40 V, Q 40 nC, t_i 5 ns, t_v 10 ns -> 1/2 40 (50e-9 + 60e-9) = 2.2e-6 J
double TurnOffBound(const TurnOffEdge& edge);

// What a gate-drain capacitance that falls with the drain's voltage leaves of the
// overlap 1/2 V I t_v of a linear one while the gate sits at the plateau: the voltage
// lingers low where Cgd is large. Cgd is taken as C0 / sqrt(1 + (v / X0)^2), fitted to
// the charge Qgd over 0..V and Crss = Cgd(V); the share is
// integral v Cgd dv / (1/2 V Qgd) = 2 (sqrt(1 + u^2) - 1) / (u asinh u), u = V / X0.
// 1 where Crss V reaches Qgd (a constant Cgd) or either is not above 0; 0 where Crss V
// is nothing beside Qgd (their ratio not finite).
//   Ex: Qgd 12 nC, Crss 96.4 pF, V 37.4 V (u = 10) -> 0.604
double MillerShape(double qgd, double crss, double voltage);
// X0 of that fit, V: the netlist's Cgd follows it; infinite for a constant Cgd, 0 where
// the fall is beyond a double's range (Qgd / (Crss V) above about 710).
double MillerKnee(double qgd, double crss, double voltage);

// The built-in potential of the junction that Coss is taken for when its charge is given.
inline constexpr double kOutputJunctionPotential = 0.7;  // V

// The energy (J) a switch's output capacitance holds at `voltage` when it holds `charge`
// (C) at `reference` (V): the capacitance of an abrupt junction, C = C0 / sqrt(1 + v / phi),
// phi = kOutputJunctionPotential, which is the shape of a power switch's Coss. With
// s = sqrt(1 + v / phi), the charge is 2 C0 phi (s - 1) and the energy Q v (s + 2) / (3 (s + 1)):
// between 1/3 and 1/2 of Q v, where a constant capacitance would give 1/2.
//   Ex: 10 nC at 24.5 V (s = 6), asked at 24.5 V -> 10e-9 24.5 8 / 21 = 9.33e-8 J
//   Ex: 10 nC at 24.5 V, asked at 0 V -> 0
double OutputChargeEnergy(double charge, double reference, double voltage);

}  // namespace sepic
