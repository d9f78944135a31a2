#pragma once
// menupack: packs a project folder into a resource archive, lists, verifies and extracts
// archives, and builds a single-file menu from Menu.exe and an archive. Everything here goes
// through core's platform interfaces, so the same code runs natively, on Windows and in tests.
#include "cli/ICommandOutput.h"
#include "cli/PathStyle.h"

#include <string>
#include <vector>

enum : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// How menupack was started: how it shows paths, and the folder it runs from (a distribution
// keeps Menu.exe and Start.exe there).
struct MenupackSetup {
    PathStyle paths = PathStyle::Backslashes();
    std::wstring toolFolder;
};

// A whole command line without the program name; the result is the exit code.
int RunMenupack(const std::vector<std::wstring>& args, ICommandOutput& output,
                const MenupackSetup& setup = MenupackSetup());
std::wstring MenupackUsage();

// The commands, with paths as typed ("/" or "\"). An empty password means none.
int CreateArchive(const std::wstring& folder, const std::wstring& archive,
                  const std::wstring& password, const PathStyle& paths, ICommandOutput& output);
int ListArchive(const std::wstring& archive, const std::wstring& password, const PathStyle& paths,
                ICommandOutput& output);
// Never writes through a link; an existing file is replaced only with overwrite.
int ExtractArchive(const std::wstring& archive, const std::wstring& folder,
                   const std::wstring& password, bool overwrite, const PathStyle& paths,
                   ICommandOutput& output);
// Without a folder: the archive opens and every entry reads. With one: the entries and the
// folder's files match one for one, byte for byte.
int VerifyArchive(const std::wstring& archive, const std::wstring& folder,
                  const std::wstring& password, const PathStyle& paths, ICommandOutput& output);
int EmbedArchive(const std::wstring& menuExe, const std::wstring& archive,
                 const std::wstring& outExe, const PathStyle& paths, ICommandOutput& output);
