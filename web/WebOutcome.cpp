// What both modules share: the texts' splitting and the outcome's accessors.
#include "web/WebOutcome.h"

#include <emscripten/emscripten.h>

#include <cstddef>

namespace sepic::web {

std::vector<std::string> SplitTexts(const char* data, int size) {
  std::vector<std::string> texts(1);
  for (int i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      texts.emplace_back();
    } else {
      texts.back() += data[i];
    }
  }
  return texts;
}

FieldTexts FieldTextsOf(const std::vector<std::string>& texts) {
  FieldTexts fields;
  for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) fields[i] = texts[i];
  return fields;
}

}  // namespace sepic::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int sepic_status() { return sepic::web::outcome.status; }
EMSCRIPTEN_KEEPALIVE const char* sepic_part(int index) { return sepic::web::outcome.parts[index & 3].data(); }
EMSCRIPTEN_KEEPALIVE int sepic_part_size(int index) {
  return static_cast<int>(sepic::web::outcome.parts[index & 3].size());
}

}  // extern "C"
