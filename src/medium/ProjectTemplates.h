#pragma once
// The built-in project templates of "menupack new" (and of the designer): a finished-looking menu
// project, written into a folder as RESOURCE\START.MENU with its pages, pictures and documents.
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

// The files of a template with the given window title (control characters become blanks, and
// the title is cut to 100 characters); false for a name that is no template.
bool TemplateFiles(const std::wstring& templateName, const std::wstring& title,
                   std::vector<TemplateFile>& files);

struct CreateProjectReport {
    bool ok = false;
    std::wstring error;                // why nothing was created
    std::vector<std::wstring> written; // the paths written, in order
};

// Writes a template into folder (created when missing). Refused, with nothing written, when the
// folder already holds a project (RESOURCE\START.MENU, RESOURCE\MENU.DAT, START.MENU or MENU.DAT)
// or any file or folder the template would write. The files are written into a new folder beside
// their place and moved in only when all are complete, so a failure leaves no half project: at
// worst a folder whose name starts with "~menupack-" is left behind, and the error says so.
CreateProjectReport CreateProjectFromTemplate(const std::wstring& folder,
                                              const std::wstring& templateName,
                                              const std::wstring& title);
