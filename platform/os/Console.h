#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sepic {

// What a console program needs from the system beyond the C++ library.

// The program's arguments as UTF-8, argv[0] first. POSIX: argv as given. Windows: read
// from the wide command line (GetCommandLineW), since the narrow argv has already lost
// every character outside the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Makes stdout and stderr pass bytes unchanged (Windows' text mode would turn "\r\n"
// into "\r\r\n"); nothing to do on POSIX.
void UseBinaryStandardStreams();

// Writes a UTF-8 message to `stream` (stdout or stderr) and flushes it. To a Windows
// console it goes as UTF-16 (WriteConsoleW), so Cyrillic reads right whatever the
// console's code page; redirected, and on POSIX, as the UTF-8 bytes. False on failure.
bool WriteMessage(std::FILE* stream, std::string_view utf8);

}  // namespace sepic
