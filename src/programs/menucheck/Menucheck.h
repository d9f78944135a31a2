#pragma once
// menucheck: reports what in a menu project would surprise its designer (see core's
// ProjectCheck). The command logic runs the same on Linux, on Windows and in tests.
#include "cli/ICommandOutput.h"
#include "cli/PathStyle.h"

#include <string>
#include <vector>

enum : int { kCheckClean = 0, kCheckFindings = 1, kCheckUnreadable = 2 };

// A whole command line without the program name; the result is the exit code: 0 clean,
// 1 findings, 2 when the project cannot be read (or the command line is wrong). The project is
// named, and its files are shown, as paths holds them ("/" on Linux).
int RunMenucheck(const std::vector<std::wstring>& args, ICommandOutput& output,
                 const PathStyle& paths);
std::wstring MenucheckUsage();
