// LocalSearch, a template so that any score can be searched (a figure of the stage, a
// test's known function).
#include <algorithm>

namespace sepic {

template <typename Score>
SearchResult LocalSearch(Score&& score, std::vector<double> start, double startScore) {
  SearchResult best{std::move(start), startScore};
  constexpr int kSizes = 6;  // 1 .. 1/32
  double step = 1;
  for (int size = 0; size < kSizes; ++size, step /= 2) {
    for (bool rose = true; rose;) {
      rose = false;
      for (std::size_t j = 0; j < best.x.size(); ++j) {
        for (const double direction : {-1.0, 1.0}) {
          std::vector<double> x = best.x;
          x[j] = std::clamp(x[j] + direction * step, -1.0, 1.0);
          if (x[j] == best.x[j]) continue;
          const double s = score(x);
          if (s > best.score || (std::isnan(best.score) && !std::isnan(s))) {
            best = {std::move(x), s};
            rose = true;
          }
        }
      }
    }
  }
  return best;
}

}  // namespace sepic
