#pragma once
// How the command-line tools show a path. Core works with "\"-separated paths everywhere; on
// Linux a user typed "/home/user/x.dat" and must read it back in that form, not as
// "\home\user\x.dat".
#include <string>

// Set once by a tool's entry point on Linux; off by default (Windows, tests of the commands).
void SetSlashPaths(bool on);
bool SlashPaths();

// The core path as the user writes it on this system.
std::wstring ShownPath(std::wstring path);
// ShownPath in double quotes.
std::wstring QuotedPath(const std::wstring& path);
// A message from core with the paths it quotes below folder (a core path) shown as ShownPath
// does; other quoted texts (names and values as the designer wrote them) stay as they are.
std::wstring ShownMessage(const std::wstring& message, const std::wstring& folder);
