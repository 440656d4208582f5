#include "report/analysis/SweepColumns.h"

#include <string_view>

namespace sepic {

std::optional<double> SweepColumn::ValueAt(const SweepPoint& point) const {
  if (point.fault) return std::nullopt;
  return At(point);
}

const std::array<SweepColumn, kSweepColumnCount>& SweepColumns() {
  static constexpr std::array<SweepColumn, kSweepColumnCount> kColumns = [] {
    std::array<SweepColumn, kSweepColumnCount> list{{{"D", nullptr, &PointRatings::D, nullptr},
                                                     {"Aa", &SweepPoint::Aa, nullptr, nullptr},
                                                     {"Pcp", &SweepPoint::Pcp, nullptr, nullptr},
                                                     {"Psw", &SweepPoint::Psw, nullptr, nullptr},
                                                     {"Prl1", &SweepPoint::Prl1, nullptr, nullptr},
                                                     {"Prl2", &SweepPoint::Prl2, nullptr, nullptr},
                                                     {"Pd1", &SweepPoint::Pd1, nullptr, nullptr},
                                                     {"KPD", &SweepPoint::KPD, nullptr, nullptr}}};
    std::size_t next = 8;
    for (const RatingField& field : kRatingFields) {
      if (field.member != &PointRatings::Vin && field.member != &PointRatings::D) {
        list[next++] = {field.name, nullptr, field.member, nullptr};
      }
    }
    for (const LossField& field : kLossFields) list[next++] = {field.name, nullptr, nullptr, field.member};
    for (SweepColumn& column : list) {
      for (const char* name : kRepeatingColumns) column.repeats |= std::string_view(column.name) == name;
    }
    return list;
  }();
  return kColumns;
}

}  // namespace sepic
