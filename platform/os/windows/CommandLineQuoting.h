#pragma once

#include <string>
#include <vector>

namespace sepic::windows {

// A Windows program receives one command-line string and splits it itself (the C
// runtime's rules, as CommandLineToArgvW follows them). QuoteArgument wraps an
// argument that holds spaces, quotes or nothing at all in quotes so that it comes back
// as exactly one argument, whatever backslashes it holds; others stay as they are:
//   Ex: QuoteArgument(L"C:\\Program Files\\x\\sepic.txt") -> L"\"C:\\Program Files\\x\\sepic.txt\""
//       QuoteArgument(L"say \"hi\"\\") -> L"\"say \\\"hi\\\"\\\\\""
//       QuoteArgument(L"/c") -> L"/c"
std::wstring QuoteArgument(const std::wstring& argument);

// The arguments quoted one by one and joined by spaces.
std::wstring JoinCommandLine(const std::vector<std::wstring>& arguments);

}  // namespace sepic::windows
