#include "design/loop/Polynomial.h"

#include <algorithm>
#include <cmath>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// A coefficient this far below the largest is rounding left of a cancelled power.
constexpr double kNegligibleCoefficient = 1e-12;
// An imaginary part this far below the root's size is rounding left of a real root.
constexpr double kRealRoot = 1e-9;
constexpr int kIterations = 500;
constexpr int kPolishSteps = 3;

std::complex<double> Evaluate(const std::vector<std::complex<double>>& p, std::complex<double> s) {
  std::complex<double> value = 0;
  for (std::size_t i = p.size(); i-- > 0;) value = value * s + p[i];
  return value;
}

void DropNegligible(Polynomial& p) {
  double largest = 0;
  for (double c : p) largest = std::max(largest, portable::abs(c));
  while (!p.empty() && portable::abs(p.back()) <= kNegligibleCoefficient * largest) p.pop_back();
}

}  // namespace

Polynomial Add(const Polynomial& a, const Polynomial& b) {
  Polynomial sum(std::max(a.size(), b.size()), 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) sum[i] += a[i];
  for (std::size_t i = 0; i < b.size(); ++i) sum[i] += b[i];
  return sum;
}

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
  if (a.empty() || b.empty()) return {};
  Polynomial product(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

Polynomial Scale(const Polynomial& a, double factor) {
  Polynomial scaled = a;
  for (double& c : scaled) c *= factor;
  return scaled;
}

Characteristic Characterise(const StateMatrix& A) {
  constexpr std::size_t n = kStateCount;
  Characteristic result;
  result.denominator.assign(n + 1, 0.0);
  result.denominator[n] = 1;
  StateMatrix M{};
  for (std::size_t i = 0; i < n; ++i) M[i][i] = 1;
  for (std::size_t k = 1; k <= n; ++k) {
    result.adjugate[k - 1] = M;
    StateMatrix AM{};
    double trace = 0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t l = 0; l < n; ++l) AM[i][j] += A[i][l] * M[l][j];
      }
      trace += AM[i][i];
    }
    const double c = -trace / static_cast<double>(k);
    result.denominator[n - k] = c;
    M = AM;
    for (std::size_t i = 0; i < n; ++i) M[i][i] += c;
  }
  return result;
}

Polynomial Numerator(const Characteristic& c, const StateVector& r, const StateVector& b) {
  Polynomial p(kStateCount, 0.0);
  for (std::size_t k = 0; k < kStateCount; ++k) {
    double value = 0;
    for (std::size_t i = 0; i < kStateCount; ++i) {
      for (std::size_t j = 0; j < kStateCount; ++j) value += r[i] * c.adjugate[k][i][j] * b[j];
    }
    p[kStateCount - 1 - k] = value;
  }
  return p;
}

Polynomial DivideByRoot(Polynomial p, double root) {
  DropNegligible(p);
  if (p.size() < 2) return {};
  Polynomial quotient(p.size() - 1, 0.0);
  double carry = 0;
  for (std::size_t k = p.size(); k-- > 1;) {
    carry = p[k] + root * carry;
    quotient[k - 1] = carry;
  }
  return quotient;
}

std::vector<std::complex<double>> Roots(Polynomial p) {
  DropNegligible(p);
  if (p.size() < 2) return {};
  const std::size_t degree = p.size() - 1;
  std::vector<std::complex<double>> monic(p.size());
  for (std::size_t i = 0; i <= degree; ++i) monic[i] = p[i] / p[degree];
  // Cauchy's bound holds every root; start on a spiral inside it.
  double bound = 0;
  for (std::size_t i = 0; i < degree; ++i) bound = std::max(bound, portable::abs(monic[i]));
  bound += 1;
  std::vector<std::complex<double>> roots(degree);
  const std::complex<double> seed(0.4, 0.9);
  for (std::size_t i = 0; i < degree; ++i)
    roots[i] = bound * 0.5 * portable::pow(seed, static_cast<double>(i + 1));
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    double largestStep = 0;
    for (std::size_t i = 0; i < degree; ++i) {
      std::complex<double> product = 1;
      for (std::size_t j = 0; j < degree; ++j) {
        if (j != i) product *= roots[i] - roots[j];
      }
      if (product == 0.0) product = 1e-300;
      const std::complex<double> step = Evaluate(monic, roots[i]) / product;
      roots[i] -= step;
      largestStep = std::max(largestStep, portable::abs(step) / (portable::abs(roots[i]) + 1e-300));
    }
    if (largestStep < 1e-15) break;
  }
  std::vector<std::complex<double>> derivative(degree);
  for (std::size_t i = 1; i <= degree; ++i) derivative[i - 1] = monic[i] * static_cast<double>(i);
  for (std::complex<double>& root : roots) {
    for (int step = 0; step < kPolishSteps; ++step) {
      const std::complex<double> slope = Evaluate(derivative, root);
      if (slope == 0.0) break;
      const std::complex<double> next = root - Evaluate(monic, root) / slope;
      if (!(portable::abs(Evaluate(monic, next)) < portable::abs(Evaluate(monic, root)))) break;
      root = next;
    }
    if (portable::abs(root.imag()) <= kRealRoot * portable::abs(root)) root = root.real();
  }
  std::sort(roots.begin(), roots.end(), [](auto a, auto b) {
    return portable::abs(a) != portable::abs(b) ? portable::abs(a) < portable::abs(b) : a.imag() > b.imag();
  });
  return roots;
}

}  // namespace sepic
