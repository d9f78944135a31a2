#pragma once
// menupack's commands for menu designers: a new project from a template, and a medium laid out
// from a project. Paths as typed ("/" or "\"); the result is the exit code.
#include "cli/ICommandOutput.h"
#include "cli/PathStyle.h"

#include <string>

int NewProject(const std::wstring& folder, const std::wstring& templateName,
               const std::wstring& title, const PathStyle& paths, ICommandOutput& output);

struct MediumCommandLine {
    std::wstring project;
    std::wstring out;
    std::wstring layout = L"loose";
    std::wstring password;
    std::wstring programs; // empty: the folder of menupack itself
    bool force = false;
    bool allFiles = false; // pack every file of RESOURCE, named or not
    bool replace = false;
    // The launcher's window, as typed; empty for its default.
    std::wstring launcherLabel;
    std::wstring launcherInfo1;
    std::wstring launcherInfo2;
    std::wstring launcherPicture;
    std::wstring launcherStartDelay;
    std::wstring launcherCloseDelay;
};
// toolFolder is the folder menupack runs from, where Menu.exe and Start.exe lie in a
// distribution.
int MakeMedium(const MediumCommandLine& line, const std::wstring& toolFolder,
               const PathStyle& paths, ICommandOutput& output);
