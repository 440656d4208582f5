#pragma once

#include "platform/numeric/PortableMath.h"
#include <cstddef>
#include <optional>
#include <vector>

namespace sepic {

// A real square matrix, row-major: element (i, j) at i * size + j.
struct SquareMatrix {
  std::size_t size = 0;
  std::vector<double> elements;
  double& operator()(std::size_t i, std::size_t j) { return elements[i * size + j]; }
  double operator()(std::size_t i, std::size_t j) const { return elements[i * size + j]; }
};

SquareMatrix ZeroMatrix(std::size_t size);

// The eigenvalues of `a`: the rows and columns balanced (scaled by powers of 2, so that
// states in amperes, volts and duty weigh alike), reduced to upper Hessenberg form by
// elimination with pivoting, then the Francis double-shift QR iteration. Complex
// eigenvalues come as conjugate pairs, the one with the positive imaginary part first.
// No value (rather than a guess) when an element is not finite or the iteration does not
// settle in 60 steps per eigenvalue.
//   Ex: {{0, 1}, {-5, -2}} -> {-1 + 2i, -1 - 2i}   {{3}} -> {3}   {} -> {}
std::optional<std::vector<std::complex<double>>> Eigenvalues(SquareMatrix a);

}  // namespace sepic
