#pragma once
// The loaded menu project: its main page, the table of its sub pages, the project language and
// the base folder. There is one document per process; it registers itself on construction so
// that objects, dialogs and the dispatcher reach the project's files through Current().
#include "model/CMenuPage.h"
#include "model/CSubmenuManager.h"

#include <string>

class CByteBuffer2;
class CFileArchive;
class IPictureSupply;
class IPictureTarget;

class CMenuDoc {
public:
    // A document for a look at a project beside the process's own (a check on another thread)
    // does not register itself.
    enum class Scope { Process, Private };
    explicit CMenuDoc(Scope scope = Scope::Process);
    virtual ~CMenuDoc();
    CMenuDoc(const CMenuDoc&) = delete;
    CMenuDoc& operator=(const CMenuDoc&) = delete;

    // The document of this process, or null when there is none.
    static CMenuDoc* Current();

    // Reads the main page from file with the base folder and registers its sub-menu names.
    // With an archive (not owned; it must outlive the document's use of it) file names the
    // project entry and every resource file is looked for in the archive first.
    // False when the main page cannot be read.
    bool Load(const std::wstring& file, const std::wstring& folder,
              const CFileArchive* archive = nullptr);
    // The page of the sub-menu entry of that name, if it has been created.
    CMenuPage* GetSubPage(const std::wstring& name) const;
    // The sub page of that name, read from file on first use. It always takes the main page's
    // folder, language and size. Null when the sub-menu table is full, or when the page has not
    // been read and its file cannot be opened (it stays unread, so a later call tries again).
    CMenuPage* LoadSubPage(const std::wstring& name, const std::wstring& file);
    // Whether a page file can be read: its file-name part in the archive, or a readable disk file.
    bool CanOpenPageFile(const std::wstring& file) const;
    // The archive entry of that name, or else of its file-name part; null without an archive
    // or such an entry.
    const uint8_t* GetArchiveData(const std::wstring& name, int32_t& size) const;
    // A copy of the entry GetArchiveData finds; false when there is none or it is empty.
    bool ReadArchiveBytes(const std::wstring& name, CByteBuffer2& buffer) const;
    // The archive entry, or else the whole disk file followed by two zero bytes (so that a
    // UTF-16 text is terminated; the buffer's size counts them). False when neither is there
    // or the file is empty.
    bool ReadFileBytes(const std::wstring& path, CByteBuffer2& buffer) const;
    // The picture from the supply, or else as DecodePicture loads it.
    bool LoadPicture(const std::wstring& name, IPictureTarget& picture) const;
    // The picture from the archive entry, or else from the disk file of that name. Only reads
    // the document, so another thread may call it while this one works.
    bool DecodePicture(const std::wstring& name, IPictureTarget& picture) const;
    // Pictures made ahead of time; null for none. Not owned.
    void SetPictureSupply(IPictureSupply* supply) { supply_ = supply; }
    // Makes an archive entry a real file for outside programs in the temporary folder's "TQV"
    // folder, named "RES-" + yymmdd + "_" + the file-name part of the entry's name as the archive
    // stores it. A file there is reused only when it holds the entry's bytes (see ProvideFile).
    // On success name becomes that file's path; otherwise it is left as it was.
    bool ExtractToTemp(std::wstring& name) const;

    const std::wstring& Language() const { return language_; }
    CMenuPage& MainPage() { return mainPage_; }
    const CMenuPage& MainPage() const { return mainPage_; }
    CSubmenuManager& SubmenuManager() { return submenus_; }
    const CSubmenuManager& SubmenuManager() const { return submenus_; }
    const std::wstring& Folder() const { return folder_; }
    const CFileArchive* Archive() const { return archive_; }

private:
    // GetArchiveData that also tells the entry's index (-1 when there is none).
    const uint8_t* FindArchiveData(const std::wstring& name, int32_t& size, int& index) const;

    std::wstring language_;
    CMenuPage mainPage_;
    CSubmenuManager submenus_;
    std::wstring folder_;
    const CFileArchive* archive_ = nullptr;
    IPictureSupply* supply_ = nullptr;
};
