/*
 * Loads the main page, creates sub pages on demand and reads project files into buffers. Load has
 * to come before LoadSubPage, which takes its folder, language and size from the main page.
 */
#include "core/CMenuDoc.h"

#include "core/CByteBuffer2.h"
#include "core/Platform.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

CMenuDoc* g_current = nullptr;

} // namespace

CMenuDoc::CMenuDoc() {
    g_current = this;
}

CMenuDoc::~CMenuDoc() {
    // A newer document may have registered since; destroying an older one must not remove it.
    if (g_current == this)
        g_current = nullptr;
}

CMenuDoc* CMenuDoc::Current() {
    return g_current;
}

bool CMenuDoc::Load(const std::wstring& file, const std::wstring& folder) {
    bool read = mainPage_.Read(file, folder);
    folder_ = folder;
    // The page's own language wins, then the one from an earlier Load, then ENGLISH. The page and
    // the document end up with the same value even when the read failed.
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
    // A page that was never read still has the type it got on creation.
    if (page->PageType().CurrentName() == L"UNDEF")
        page->Read(file, folder_);
    if (!page->IsMainPage())
        page->PageType().SetByName(L"SUBPAGE");
    // These follow the read so that the main page's values replace what the sub page's file set.
    page->SetName(name);
    page->SetFolder(mainPage_.Folder());
    page->SetLanguage(mainPage_.Language());
    page->SetSize(mainPage_.Width(), mainPage_.Height());
    return page;
}

bool CMenuDoc::ReadFileBytes(const std::wstring& path, CByteBuffer2& buffer) const {
    buffer.Allocate(0, false);
    std::vector<uint8_t> bytes;
    if (!Files().ReadFile(path, bytes) || bytes.empty())
        return false;
    // Leaves room for the two zero bytes within a 32-bit size.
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
