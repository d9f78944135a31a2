#pragma once
// menupack's commands for menu designers: a new project from a template, and a medium laid out
// from a project. Paths as typed ("/" or "\"); the result is the exit code.
#include "cli/ICommandOutput.h"

#include <string>

int NewProject(const std::wstring& folder, const std::wstring& templateName,
               const std::wstring& title, ICommandOutput& output);

struct MediumCommandLine {
    std::wstring project;
    std::wstring out;
    std::wstring layout = L"loose";
    std::wstring password;
    std::wstring programs; // empty: the folder of menupack itself
    bool force = false;
};
int MakeMedium(const MediumCommandLine& line, ICommandOutput& output);

// The folder menupack runs from, where Menu.exe and Start.exe lie in a distribution; set by the
// entry point.
void SetToolFolder(const std::wstring& folder);
