#pragma once
// How the designer words what the medium's steps report, from its string table in the
// user-interface language.
#include "medium/MediumLayout.h"
#include "medium/ProjectTemplates.h"

#include <string>
#include <vector>

// Why a new project was not made.
std::wstring TemplateFailureText(const CreateProjectResult& result);
// Why the launcher would not read one of its keys as it was set.
std::wstring LauncherKeyText(const LauncherKeyCheck& check);
// Why a folder that holds a medium's names is not replaced.
std::wstring OtherFilesText(const MediumFolderState& folder, const std::wstring& out);
// Why a medium was not laid out.
std::wstring MediumFailureText(const MediumResult& result);
// What the layout's packing and single-file menu had to say: notes, or why they failed.
std::vector<std::wstring> BuildStepLines(const MediumResult& result);
