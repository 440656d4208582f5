#include "design/DesignInputs.h"

#include "design/ParseNumber.h"

namespace sepic {

FieldTexts DefaultFieldTexts() {
  FieldTexts texts;
  for (std::size_t i = 0; i < kInputCount; ++i) texts[i] = kInputFields[i].defaultText;
  return texts;
}

DesignInputs ParseInputs(const FieldTexts& texts) {
  DesignInputs inputs;
  for (std::size_t i = 0; i < kInputCount; ++i) inputs.*kInputFields[i].member = ParseNumber(texts[i]);
  return inputs;
}

}  // namespace sepic
