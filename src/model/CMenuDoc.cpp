#include "model/CMenuDoc.h"

#include "archive/CFileArchive.h"
#include "archive/ExtractedFile.h"
#include "base/CByteBuffer2.h"
#include "base/Clock.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "model/IPictureTarget.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

CMenuDoc* g_current = nullptr;

} // namespace

CMenuDoc::CMenuDoc(Scope scope) {
    if (scope == Scope::Process)
        g_current = this;
}

CMenuDoc::~CMenuDoc() {
    if (g_current == this)
        g_current = nullptr;
}

CMenuDoc* CMenuDoc::Current() {
    return g_current;
}

bool CMenuDoc::Load(const std::wstring& file, const std::wstring& folder,
                    const CFileArchive* archive) {
    archive_ = archive;
    bool read = mainPage_.Read(file, folder, archive_);
    folder_ = folder;
    if (mainPage_.Language().empty())
        mainPage_.SetLanguage(language_.empty() ? L"ENGLISH" : language_);
    language_ = mainPage_.Language();
    if (read)
        submenus_.LoadList(mainPage_.SubmenuList());
    return read;
}

CMenuPage* CMenuDoc::GetSubPage(const std::wstring& name) const {
    return submenus_.EntryPage(submenus_.IndexOf(name));
}

CMenuPage* CMenuDoc::LoadSubPage(const std::wstring& name, const std::wstring& file) {
    CMenuPage* page = GetSubPage(name);
    if (!page)
        page = submenus_.GetOrCreatePage(name);
    if (!page)
        return nullptr;
    // A page that was never read still has the type it got on creation. One whose file cannot be
    // opened is no page to show: an empty window would be all the user got.
    if (page->PageType().CurrentName() == L"UNDEF") {
        if (!CanOpenPageFile(file))
            return nullptr;
        page->Read(file, folder_, archive_);
    }
    if (!page->IsMainPage())
        page->PageType().SetByName(L"SUBPAGE");
    page->SetName(name);
    page->SetFolder(mainPage_.Folder());
    page->SetLanguage(mainPage_.Language());
    page->SetSize(mainPage_.Width(), mainPage_.Height());
    return page;
}

bool CMenuDoc::CanOpenPageFile(const std::wstring& file) const {
    // The page reader looks for the file-name part in the archive, then on disk.
    if (archive_ && archive_->FindEntry(GetFileName(file)) >= 0)
        return true;
    return !file.empty() && !Files().IsFolder(file) && Files().OpenForRead(file) != nullptr;
}

const uint8_t* CMenuDoc::GetArchiveData(const std::wstring& name, int32_t& size) const {
    int index = -1;
    return FindArchiveData(name, size, index);
}

const uint8_t* CMenuDoc::FindArchiveData(const std::wstring& name, int32_t& size,
                                         int& index) const {
    size = 0;
    index = -1;
    if (!archive_)
        return nullptr;
    std::wstring found = name;
    index = archive_->FindEntry(found);
    if (index < 0) {
        found = GetFileName(name);
        index = archive_->FindEntry(found);
    }
    const uint8_t* data = index < 0 ? nullptr : archive_->GetEntryData(found, size);
    if (!data) {
        size = 0;
        index = -1;
    }
    return data;
}

bool CMenuDoc::ReadArchiveBytes(const std::wstring& name, CByteBuffer2& buffer) const {
    buffer.Allocate(0, false);
    int32_t size = 0;
    const uint8_t* data = GetArchiveData(name, size);
    return data && size > 0 && buffer.Assign(size, data) != nullptr;
}

bool CMenuDoc::ReadFileBytes(const std::wstring& path, CByteBuffer2& buffer) const {
    if (ReadArchiveBytes(path, buffer))
        return true;
    buffer.Allocate(0, false);
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(path, bytes) || bytes.empty())
        return false;
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - 2))
        return false;
    const auto size = static_cast<int32_t>(bytes.size());
    uint8_t* data = buffer.Allocate(size + 2, false);
    if (!data)
        return false;
    std::memcpy(data, bytes.data(), bytes.size());
    data[size] = 0;
    data[size + 1] = 0;
    return true;
}

bool CMenuDoc::LoadPicture(const std::wstring& name, IPictureTarget& picture) const {
    return (supply_ && supply_->Take(name, picture)) || DecodePicture(name, picture);
}

bool CMenuDoc::DecodePicture(const std::wstring& name, IPictureTarget& picture) const {
    int32_t size = 0;
    const uint8_t* data = GetArchiveData(name, size);
    if (data && picture.LoadFromMemory(data, static_cast<size_t>(size)))
        return true;
    return picture.LoadFromFile(name);
}

namespace {

// The last part of an entry name: what follows its last "\", "/" or ":", so that the file
// written for it always lands in the folder it is meant for.
std::wstring SafeFileName(const std::wstring& name) {
    auto cut = name.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? name : name.substr(cut + 1);
}

} // namespace

bool CMenuDoc::ExtractToTemp(std::wstring& name) const {
    int32_t size = 0;
    int index = -1;
    const uint8_t* data = FindArchiveData(name, size, index);
    if (!data || size <= 0)
        return false;
    std::wstring temp, longTemp;
    if (!GetTempFolder(temp, longTemp) || !IsAbsoluteFolder(temp))
        return false;
    // Named as the archive stores the entry, so that every spelling of the name asks for the
    // same file.
    const std::wstring fileName = SafeFileName(archive_->EntryName(index));
    if (fileName.empty() || fileName == L"." || fileName == L"..")
        return false;
    std::wstring target = JoinPath(temp, L"TQV");
    if (!FileExists(target) && !CreateFolderPath(target))
        target = temp;
    // A file of that name from earlier (or from another medium) is used only if it holds this
    // entry's bytes; one open in a program leaves this entry a new name beside it.
    const std::wstring path = JoinPath(target, L"RES-" + TodayStamp() + L"_" + fileName);
    std::wstring written;
    if (!ProvideFile(path, data, static_cast<size_t>(size), true, written))
        return false;
    name = written;
    return true;
}
