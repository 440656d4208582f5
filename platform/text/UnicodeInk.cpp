#include "platform/text/UnicodeInk.h"

#include <algorithm>

#include "platform/text/UnicodeInkTable.h"

namespace sepic {

InkClass ClassifyInk(char32_t c) {
  const auto after =
      std::upper_bound(kInkRanges.begin(), kInkRanges.end(), c,
                       [](char32_t value, const InkRange& range) { return value < range.first; });
  if (after == kInkRanges.begin()) return InkClass::kInk;
  const InkRange& range = *(after - 1);
  return c <= range.last ? range.ink : InkClass::kInk;
}

}  // namespace sepic
