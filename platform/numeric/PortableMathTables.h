#pragma once

// The tables behind portable::pow and portable::log (PortableMath.cpp): 2^(k/128), and
// the log's subintervals of [0.69, 1.41] with 1/c and log(c) for each. They come with
// the routines from musl libc (MIT licence, see PortableMath.cpp); the fields are in
// the order the tables give them.

#include <cstdint>

namespace sepic::portable {

inline constexpr int kExpTableBits = 7;  // 2^(k/N) for N = 128
inline constexpr int kExpPolyOrder = 5;
inline constexpr int kExp2PolyOrder = 5;
inline constexpr int kLogTableBits = 7;
inline constexpr int kLogPolyOrder = 6;
inline constexpr int kLogPoly1Order = 12;
inline constexpr int kPowLogTableBits = 7;
inline constexpr int kPowLogPolyOrder = 8;

struct ExpData {
  double invln2N;
  double negln2hiN;
  double negln2loN;
  double shift;
  double poly[4];  // the last four coefficients
  double exp2_shift;
  double exp2_poly[kExp2PolyOrder];
  std::uint64_t tab[2 * (1 << kExpTableBits)];
};

struct LogData {
  double ln2hi;
  double ln2lo;
  double poly1[kLogPoly1Order - 1];
  double poly[kLogPolyOrder - 1];  // the first coefficient is 1
  struct {
    double invc, logc;
  } tab[1 << kLogTableBits];
  struct {
    double chi, clo;
  } tab2[1 << kLogTableBits];
};

struct PowLogData {
  double ln2hi;
  double ln2lo;
  double poly[kPowLogPolyOrder - 1];  // the first coefficient is 1
  struct {
    double invc, pad, logc, logctail;
  } tab[1 << kPowLogTableBits];
};

extern const ExpData kExpData;
extern const LogData kLogData;
extern const PowLogData kPowLogData;

}  // namespace sepic::portable
