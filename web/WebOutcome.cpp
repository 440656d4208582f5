// What every module shares: the texts' splitting, the fields as read, the outcome's accessors.
#include "web/WebOutcome.h"

#include <emscripten/emscripten.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>

#include "report/JsonText.h"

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

ReadFields ReadFieldsOf(const char* data, int size) {
  ReadFields read;
  int used = 0;
  for (const InputField& field : kInputFields) {
    if (size - used < static_cast<int>(sizeof(double))) break;
    std::array<char, sizeof(double)> bytes;
    std::memcpy(bytes.data(), data + used, bytes.size());
    read.inputs.*field.member = std::bit_cast<double>(bytes);
    used += static_cast<int>(bytes.size());
  }
  if (used < size) read.texts = SplitTexts(data + used + 1, size - used - 1);  // after the NUL
  return read;
}

void AppendTextAndQuantity(std::string& out, const std::string& text, const std::string& quantity) {
  out += "{\"text\": ";
  AppendJsonString(out, text);
  out += ", \"quantity\": ";
  AppendJsonString(out, quantity);
  out += '}';
}

}  // namespace sepic::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int sepic_status() {
  return sepic::web::outcome.status;
}
EMSCRIPTEN_KEEPALIVE const char* sepic_part(int index) {
  return sepic::web::outcome.parts[index & 3].data();
}
EMSCRIPTEN_KEEPALIVE int sepic_part_size(int index) {
  return static_cast<int>(sepic::web::outcome.parts[index & 3].size());
}

// The languages every entry point takes, in the order of their numbers (LanguageOf):
// part 2 is kLanguages as JSON, each row's code and name in its own words.
//   Ex: [{"code": "ru", "name": "Русский"}, {"code": "en", "name": "English"}]
EMSCRIPTEN_KEEPALIVE int sepic_languages(const char*, int) {
  using namespace sepic::web;
  return Guarded([] {
    std::string& out = outcome.parts[2];
    out = "[";
    for (const sepic::LanguageRow& row : sepic::kLanguages) {
      if (out.size() > 1) out += ", ";
      out += "{\"code\": ";
      sepic::AppendJsonString(out, row.code);
      out += ", \"name\": ";
      sepic::AppendJsonString(out, row.ownName);
      out += '}';
    }
    out += ']';
  });
}

}  // extern "C"
