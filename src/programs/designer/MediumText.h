#pragma once
// How the designer words what the medium's steps report, from its string table in the
// user-interface language.
#include "medium/MediumLayout.h"
#include "medium/ProjectTemplates.h"

#include <string>
#include <vector>

// Why a new project was not made.
std::wstring TemplateFailureText(const CreateProjectResult& result);
// Why a medium was not laid out.
std::wstring MediumFailureText(const MediumResult& result);
// What the layout's packing and single-file menu had to say: notes, or why they failed.
std::vector<std::wstring> BuildStepLines(const MediumResult& result);
