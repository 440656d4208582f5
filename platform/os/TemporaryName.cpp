#include "platform/os/TemporaryName.h"

#include "platform/os/ExecutableDirectory.h"

namespace sepic {
namespace {

constexpr char kTemporaryNameAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kAlphabet(kTemporaryNameAlphabet, sizeof kTemporaryNameAlphabet - 1);
constexpr std::size_t kTemporaryNameRandomChars = 6;

}  // namespace

TemporaryNameParts SplitTemporaryName(const std::string& path) {
  const std::size_t separator = path.find_last_of(kDirectorySeparators);
  const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  TemporaryNameParts parts{path.substr(0, nameStart), "."};
  parts.prefix.append(path, nameStart).append(".");
  return parts;
}

std::string TemporaryName(const std::string& path, std::mt19937& random) {
  const TemporaryNameParts parts = SplitTemporaryName(path);
  std::string name = parts.directory + parts.prefix;
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  for (std::size_t i = 0; i < kTemporaryNameRandomChars; ++i) name += kAlphabet[pick(random)];
  return name;
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTemporaryNameRandomChars || !name.starts_with(prefix)) return false;
  return name.substr(prefix.size()).find_first_not_of(kAlphabet) == std::string_view::npos;
}

}  // namespace sepic
