/*
 * Turns figures and points of the tolerance box into words and numbers in the chosen language.
 * Every text passes through the catalog picked by ToleranceTexts, except the labels of ratings and
 * losses, which the analysis supplies. A figure's number is its place in kFigureFields, whose
 * entry tells where its label comes from and which unit it takes.
 */
#include "report/tolerance/ToleranceOutput.h"

#include <charconv>
#include <cmath>

#include "platform/text/Utf8Character.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/tolerance/ToleranceCatalog.h"

namespace sepic {

extern const ToleranceCatalog kToleranceRussian;
extern const ToleranceCatalog kToleranceEnglish;

const ToleranceCatalog& ToleranceTexts(Language language) {
  return InLanguage(language, kToleranceRussian, kToleranceEnglish);
}

const char* FigureLabel(std::size_t figure, Language language) {
  const FigureField& field = kFigureFields[figure];
  // `field.index` counts within the figure's source, not over all figures, so it is only
  // meaningful together with `source`.
  switch (field.source) {
    case FigureSource::Rating:
      return RatingLabel(field.index, language);
    case FigureSource::Loss:
      return LossLabel(field.index, language);
    case FigureSource::Temperature:
      return ToleranceTexts(language).temperatures[field.index];
    case FigureSource::Loop:
      return ToleranceTexts(language).loop[field.index];
  }
  return "";
}

std::string FigureText(std::size_t figure, double value, char16_t separator, Language language) {
  // NaN marks a figure that wasn't rated, so callers can pass any statistic without testing it
  // first.
  if (std::isnan(value)) return ToleranceTexts(language).notRated;
  const FigureField& field = kFigureFields[figure];
  std::string text = FormatQuantity(value, field.unit, separator, language);
  const ToleranceCatalog& texts = ToleranceTexts(language);
  if (field.source == FigureSource::Temperature) text += std::string(" ") + texts.celsius;
  // Loop figure 1 is the phase margin and 2 the gain margin; their signs come from the catalog,
  // and the degree sign follows without a space.
  if (field.source == FigureSource::Loop && field.index == 1) text += texts.degree;
  if (field.source == FigureSource::Loop && field.index == 2) text += std::string(" ") + texts.decibel;
  return text;
}

namespace {

// A number with up to `digits` significant digits and `separator` as its point.
std::string Plain(double value, char16_t separator, int digits) {
  char buffer[40];
  // to_chars ignores the locale and writes '.' as the point, so that is the one character to
  // replace.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  std::string out;
  for (const char* c = buffer; c != written.ptr; ++c) {
    if (*c == '.') {
      AppendUtf8(out, separator);
    } else {
      out += *c;
    }
  }
  return out;
}

}  // namespace

std::string DescribePoint(const ToleranceStudy& study, const std::vector<double>& x, char16_t separator,
                          Language language) {
  const std::vector<double> values = ValuesAt(study, x);
  std::string out;
  for (std::size_t j = 0; j < x.size(); ++j) {
    // Coordinate 0 is the dimension's centre, which is left unsaid; if all are 0, the result is
    // the `atNominal` text.
    if (x[j] == 0) continue;
    const Dimension& d = study.dimensions[j];
    if (!out.empty()) out += ' ';
    if (!d.target) {
      out += std::string(ToleranceTexts(language).ambient) + " " + Plain(values[j], separator, 4) + " " +
             ToleranceTexts(language).celsius;
      continue;
    }
    // The value is a multiplier, so 0.8 gives -20. Four significant digits also hide the rounding
    // error of the subtraction.
    const double percent = (values[j] - 1) * 100;
    out += d.name + (percent >= 0 ? "+" : "") + Plain(percent, separator, 4) + "%";
  }
  return out.empty() ? ToleranceTexts(language).atNominal : out;
}

}  // namespace sepic
