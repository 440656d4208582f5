#include "window/ApplicationTitle.h"

#include <algorithm>

#include "platform/os/ExecutableDirectory.h"

namespace sepic {
namespace {

// The length in bytes of the UTF-8 character `lead` starts (1 for a stray byte).
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string DeriveApplicationTitle(std::string_view fileName, LowerCase lowerCase) {
  const std::string_view stem = fileName.substr(0, fileName.find('.'));
  if (stem.empty()) return {};
  const std::size_t first = std::min(CharacterLength(static_cast<unsigned char>(stem.front())), stem.size());
  if (first == stem.size()) return std::string(stem);
  return std::string(stem.substr(0, first)) + lowerCase(std::string(stem.substr(first)));
}

std::string RunningApplicationTitle(LowerCase lowerCase) {
  return DeriveApplicationTitle(ExecutableFileName(), lowerCase);
}

}  // namespace sepic
