#pragma once
// The project of a menu, found and read as Menu.exe finds and reads its own: a folder that Menu.exe
// would run from, a project file or MENU.DAT, or a program with a project built in.
#include "model/CMenuDoc.h"
#include "model/ProjectOpen.h"

#include <string>

class CPreviewProject {
public:
    // path must be absolute. False when no project is found there or it cannot be read.
    bool Open(const std::wstring& path);

    CMenuDoc& Document() { return document_; }
    // The main page once Open succeeded and the page is valid, else null.
    CMenuPage* MainPage();
    // The file a SUBMENU link's DOC_FILE names; empty when the name does not end in ".MENU".
    std::wstring SubPageFile(const std::wstring& docFile) const;
    // Whether a sub page file is the project file itself (a link back to the main page).
    bool IsProjectFile(const std::wstring& file) const;

private:
    OpenedProject project_; // before the document, which reads its archive
    CMenuDoc document_;
};
