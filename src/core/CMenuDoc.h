#pragma once
// The loaded menu project: its main page, the table of its sub pages, the project language and
// the base folder. There is one document per process; it registers itself on construction so
// that objects, dialogs and the dispatcher reach the project's files through Current().
#include "core/CMenuPage.h"
#include "core/CSubmenuManager.h"

#include <string>

class CByteBuffer2;

class CMenuDoc {
public:
    CMenuDoc();
    virtual ~CMenuDoc();
    CMenuDoc(const CMenuDoc&) = delete;
    CMenuDoc& operator=(const CMenuDoc&) = delete;

    // The document of this process, or null when there is none.
    static CMenuDoc* Current();

    // Reads the main page from file with the base folder and registers its sub-menu names.
    // False when the main page cannot be read.
    bool Load(const std::wstring& file, const std::wstring& folder);
    // The page of the sub-menu entry of that name, if it has been created.
    CMenuPage* GetSubPage(const std::wstring& name) const;
    // The sub page of that name, read from file on first use. It always takes the main page's
    // folder, language and size. Null when the sub-menu table is full.
    CMenuPage* LoadSubPage(const std::wstring& name, const std::wstring& file);
    // The whole disk file followed by two zero bytes (so that a UTF-16 text is terminated); the
    // buffer's size counts them. False when the file cannot be read or is empty.
    bool ReadFileBytes(const std::wstring& path, CByteBuffer2& buffer) const;

    const std::wstring& Language() const { return language_; }
    CMenuPage& MainPage() { return mainPage_; }
    const CMenuPage& MainPage() const { return mainPage_; }
    CSubmenuManager& SubmenuManager() { return submenus_; }
    const CSubmenuManager& SubmenuManager() const { return submenus_; }
    const std::wstring& Folder() const { return folder_; }

private:
    std::wstring language_;
    CMenuPage mainPage_;
    CSubmenuManager submenus_;
    std::wstring folder_;
};
