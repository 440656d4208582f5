/*
 * Finds all eigenvalues of a real matrix, or reports that it could not. Eigenvalues takes its own
 * copy, which three steps then overwrite in turn: balancing, reduction to Hessenberg form, and the
 * shifted QR iteration that reads the eigenvalues off the bottom corner. The order matters,
 * because the iteration reads nothing below the first subdiagonal as input and relies on the
 * reduction having emptied it.
 */
#include "design/loop/Eigenvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

constexpr double kRadix = 2;  // balancing by powers of the radix changes no digit
// A scaling must cut the summed norms by more than 5 percent; otherwise the passes could go on for
// negligible gains.
constexpr double kBalanceGain = 0.95;
constexpr int kMostIterations = 60;  // per eigenvalue; a few are usual
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Scales row i by 1/f and column i by f until every row's and column's off-diagonal
// norms are within a radix of each other: the eigenvalues stay, the rounding shrinks.
void Balance(SquareMatrix& a) {
  const std::size_t n = a.size;
  for (bool done = false; !done;) {
    done = true;
    for (std::size_t i = 0; i < n; ++i) {
      double row = 0, column = 0;
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        column += portable::abs(a(j, i));
        row += portable::abs(a(i, j));
      }
      // No factor can balance a zero norm, and the loops below would chase it without a sensible
      // end.
      if (column == 0 || row == 0) continue;
      const double sum = column + row;
      double f = 1;
      // Scaling by f multiplies the column by f and divides the row by f, so their ratio moves by
      // f^2. Ex: row 64, column 1 -> column 4, 16, 64 and f = 8; both norms become 8, the sum 16
      // instead of 65.
      for (double g = row / kRadix; column < g;) {
        f *= kRadix;
        column *= kRadix * kRadix;
      }
      for (double g = row * kRadix; column > g;) {
        f /= kRadix;
        column /= kRadix * kRadix;
      }
      if ((column + row) / f < kBalanceGain * sum) {
        done = false;
        for (std::size_t j = 0; j < n; ++j) a(i, j) /= f;
        for (std::size_t j = 0; j < n; ++j) a(j, i) *= f;
      }
    }
  }
}

// Gaussian elimination with pivoting, as similarity transforms, to upper Hessenberg form.
void ReduceToHessenberg(SquareMatrix& a) {
  const std::size_t n = a.size;
  for (std::size_t m = 1; m + 1 < n; ++m) {
    // The largest entry becomes the pivot, which keeps every multiplier y at most 1 in size.
    double x = 0;
    std::size_t pivot = m;
    for (std::size_t j = m; j < n; ++j) {
      if (portable::abs(a(j, m - 1)) > portable::abs(x)) {
        x = a(j, m - 1);
        pivot = j;
      }
    }
    if (pivot != m) {
      for (std::size_t j = m - 1; j < n; ++j) std::swap(a(pivot, j), a(m, j));
      // Each row operation is paired with the inverse column operation, here and in the
      // elimination below; without the pair the eigenvalues would change.
      for (std::size_t j = 0; j < n; ++j) std::swap(a(j, pivot), a(j, m));
    }
    if (x == 0) continue;
    for (std::size_t i = m + 1; i < n; ++i) {
      const double y = a(i, m - 1) / x;
      if (y == 0) continue;
      a(i, m - 1) = 0;
      for (std::size_t j = m; j < n; ++j) a(i, j) -= y * a(m, j);
      for (std::size_t j = 0; j < n; ++j) a(j, m) += y * a(j, i);
    }
  }
}

double WithSign(double magnitude, double sign) {
  return sign >= 0 ? portable::abs(magnitude) : -portable::abs(magnitude);
}

// The Francis double-shift QR iteration on an upper Hessenberg matrix, deflating one
// real eigenvalue or a 2x2 block at a time from the bottom.
bool HessenbergEigenvalues(SquareMatrix& a, std::vector<std::complex<double>>& out) {
  const int n = static_cast<int>(a.size);
  out.assign(a.size, 0.0);
  double norm = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = std::max(i - 1, 0); j < n; ++j) norm += portable::abs(a(i, j));
  }
  double shift = 0;  // the exceptional shifts' sum
  int nn = n - 1;
  while (nn >= 0) {
    int its = 0, l = 0;
    do {
      for (l = nn; l > 0; --l) {
        double s = portable::abs(a(l - 1, l - 1)) + portable::abs(a(l, l));
        // With both diagonal neighbours at 0 the relative test has no scale, so the whole matrix's
        // norm stands in.
        if (s == 0) s = norm;
        if (portable::abs(a(l, l - 1)) <= kEpsilon * s) {
          a(l, l - 1) = 0;
          break;
        }
      }
      double x = a(nn, nn);
      if (l == nn) {
        // The earlier exceptional shifts are added back. The `continue` jumps to the loop's
        // condition, which is false once nn has dropped, so control returns to the outer loop and
        // `its` restarts.
        out[nn--] = x + shift;
        continue;
      }
      double y = a(nn - 1, nn - 1);
      double w = a(nn, nn - 1) * a(nn - 1, nn);
      if (l == nn - 1) {
        // The trailing 2x2 block is solved directly. Ex: {{0, 1}, {-5, -2}} -> x = -2, y = 0, w =
        // -5, p = 1, q = -4, z = 2, giving -1 + 2i and -1 - 2i.
        const double p = 0.5 * (y - x);
        const double q = p * p + w;
        double z = std::sqrt(portable::abs(q));
        x += shift;
        if (q >= 0) {
          // Adding z with p's sign avoids cancellation; the other root comes from the product of
          // the two offsets, -w.
          z = p + WithSign(z, p);
          out[nn - 1] = out[nn] = x + z;
          if (z != 0) out[nn] = x - w / z;
        } else {
          out[nn - 1] = {x + p, z};
          out[nn] = {x + p, -z};
        }
        nn -= 2;
        continue;
      }
      if (its == kMostIterations) return false;
      // A stalled iteration gets an unusual shift to break its cycle. The diagonal is moved by x,
      // and `shift` remembers it for the results.
      if (its == 10 || its == 20) {
        shift += x;
        for (int i = 0; i <= nn; ++i) a(i, i) -= x;
        const double s = portable::abs(a(nn, nn - 1)) + portable::abs(a(nn - 1, nn - 2));
        y = x = 0.75 * s;
        w = -0.4375 * s * s;
      }
      ++its;
      int m = nn - 2;
      double p = 0, q = 0, r = 0, z = 0;
      // Looks upwards for the lowest row where the sweep may start, taking p, q, r as the scaled
      // first column of the double-shift product. Dividing by a(m + 1, m) works because the search
      // for l left no zero subdiagonal inside the block.
      for (; m >= l; --m) {
        z = a(m, m);
        r = x - z;
        double s = y - z;
        p = (r * s - w) / a(m + 1, m) + a(m, m + 1);
        q = a(m + 1, m + 1) - z - r - s;
        r = a(m + 2, m + 1);
        s = portable::abs(p) + portable::abs(q) + portable::abs(r);
        p /= s;
        q /= s;
        r /= s;
        // Must come before a(m, m - 1) is read, which for m = 0 lies outside the matrix.
        if (m == l) break;
        const double u = portable::abs(a(m, m - 1)) * (portable::abs(q) + portable::abs(r));
        const double v = portable::abs(p) *
                         (portable::abs(a(m - 1, m - 1)) + portable::abs(z) + portable::abs(a(m + 1, m + 1)));
        if (u <= kEpsilon * v) break;
      }
      // A sweep leaves stale values below the subdiagonal instead of storing zeros; they would
      // otherwise leak into the next one.
      for (int i = m; i < nn - 1; ++i) {
        a(i + 2, i) = 0;
        if (i != m) a(i + 2, i - 1) = 0;
      }
      for (int k = m; k < nn; ++k) {
        if (k != m) {
          p = a(k, k - 1);
          q = a(k + 1, k - 1);
          // The last reflection spans two rows, so it has no third component.
          r = k + 1 != nn ? a(k + 2, k - 1) : 0;
          x = portable::abs(p) + portable::abs(q) + portable::abs(r);
          if (x != 0) {
            p /= x;
            q /= x;
            r /= x;
          }
        }
        // Taking p's sign keeps p + s from cancelling, as p is a divisor below.
        const double s = WithSign(std::sqrt(p * p + q * q + r * r), p);
        if (s == 0) continue;
        if (k == m) {
          if (l != m) a(k, k - 1) = -a(k, k - 1);
        } else {
          a(k, k - 1) = -s * x;
        }
        p += s;
        x = p / s;
        y = q / s;
        z = r / s;
        q /= p;
        r /= p;
        for (int j = k; j <= nn; ++j) {
          p = a(k, j) + q * a(k + 1, j);
          if (k + 1 != nn) {
            p += r * a(k + 2, j);
            a(k + 2, j) -= p * z;
          }
          a(k + 1, j) -= p * y;
          a(k, j) -= p * x;
        }
        // The bulge reaches no further down than row k + 3. Rows above l are left alone, since
        // only eigenvalues are wanted.
        const int last = std::min(nn, k + 3);
        for (int i = l; i <= last; ++i) {
          p = x * a(i, k) + y * a(i, k + 1);
          if (k + 1 != nn) {
            p += z * a(i, k + 2);
            a(i, k + 2) -= p * r;
          }
          a(i, k + 1) -= p * q;
          a(i, k) -= p;
        }
      }
    } while (l + 1 < nn);
  }
  return true;
}

}  // namespace

SquareMatrix ZeroMatrix(std::size_t size) {
  return {size, std::vector<double>(size * size, 0.0)};
}

std::optional<std::vector<std::complex<double>>> Eigenvalues(SquareMatrix a) {
  for (double v : a.elements) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  Balance(a);
  ReduceToHessenberg(a);
  std::vector<std::complex<double>> out;
  if (!HessenbergEigenvalues(a, out)) return std::nullopt;
  // Finite input can still overflow on the way, so the results are checked too.
  for (const auto& e : out) {
    if (!std::isfinite(e.real()) || !std::isfinite(e.imag())) return std::nullopt;
  }
  return out;
}

}  // namespace sepic
