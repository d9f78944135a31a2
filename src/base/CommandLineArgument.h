#pragma once
// One argument of a Windows command line written so that the program's argument split
// (CommandLineToArgvW, the C runtime's) gives it back unchanged: quoted when it holds a blank, a
// tab or a quote, or is empty; a quote inside is escaped, and backslashes are doubled where they
// come before a quote (the closing one too, so "C:\" stays a folder and does not eat the quote).
#include <string>

std::wstring QuoteCommandLineArgument(const std::wstring& argument);
