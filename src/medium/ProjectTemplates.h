#pragma once
// The built-in project templates of "menupack new" (and of the designer): a finished-looking menu
// project, written into a folder as RESOURCE\START.MENU with its pages, pictures and documents.
#include "medium/StagingFolder.h"

#include <cstdint>
#include <string>
#include <vector>

struct ProjectTemplateInfo {
    const wchar_t* name;        // as --template takes it
    const wchar_t* description; // one line for a list
};

// Every template, the default first.
const std::vector<ProjectTemplateInfo>& ProjectTemplates();

struct TemplateFile {
    std::wstring name; // relative to the project folder, "\"-separated
    std::vector<uint8_t> bytes;
};

// The files of a template with the given window title (control characters become blanks, the
// title is cut to 100 characters and loses the blanks at its ends); false for a name that is no
// template.
bool TemplateFiles(const std::wstring& templateName, const std::wstring& title,
                   std::vector<TemplateFile>& files);

enum class TemplateOutcome {
    kCreated,
    kUnknownTemplate, // no template has that name
    kTitleInQuotes,   // a title in a pair of quotes reads with them from MENU.DAT, without loose
    kHoldsProject,    // name: the project file the folder holds ("RESOURCE\START.MENU", ...)
    kHoldsName,       // name: a file or folder at the top that the template would write
    kStagingFailed,   // staging: why the files could not be put in place
    kCannotWrite,     // path: the file that could not be written (in the staging folder)
};

struct CreateProjectResult {
    TemplateOutcome outcome = TemplateOutcome::kCreated;
    std::wstring folder;
    std::wstring templateName; // as asked for
    std::wstring name;
    std::wstring path;
    StagingResult staging;
    std::vector<std::wstring> written; // the paths written, in order

    bool Created() const { return outcome == TemplateOutcome::kCreated; }
};

// Writes a template into folder (created when missing). Refused, with nothing written, when the
// folder already holds a project (RESOURCE\START.MENU, RESOURCE\MENU.DAT, START.MENU or MENU.DAT)
// or any file or folder the template would write. The files are written into a new folder beside
// their place and moved in only when all are complete, so a failure leaves no half project: at
// worst a folder whose name starts with "~menupack-" is left behind.
CreateProjectResult CreateProjectFromTemplate(const std::wstring& folder,
                                              const std::wstring& templateName,
                                              const std::wstring& title);
