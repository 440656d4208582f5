#pragma once

#include <random>
#include <string>
#include <string_view>

namespace sepic {

// The hidden temporary files the report writer makes beside a report:
// "<directory>/.<name>.XXXXXX" with six random letters or digits, in the report's own
// folder so that the final rename stays within one file system and replaces the report
// in one step.

// Attempts at a fresh temporary name before giving up; a clash needs 62^6 bad luck.
inline constexpr int kTemporaryNameAttempts = 100;

// "<directory>/" of `path` ("" for a bare name) and ".<name>.", the part of a
// temporary name before its random characters.
//   Ex: SplitTemporaryName("a/sepic.txt") -> {"a/", ".sepic.txt."}
struct TemporaryNameParts {
  std::string directory;
  std::string prefix;
};
TemporaryNameParts SplitTemporaryName(const std::string& path);

// A fresh candidate for `path`'s temporary file.
//   Ex: TemporaryName("a/sepic.txt", random) -> "a/.sepic.txt.Qx3f9Z"
std::string TemporaryName(const std::string& path, std::mt19937& random);

// Whether a folder entry's `name` is one of ours for the report whose prefix is `prefix`.
bool IsTemporaryName(std::string_view name, std::string_view prefix);

}  // namespace sepic
