#include "model/CMenuPage.h"

#include "archive/CFileArchive.h"
#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/CurrentDirPlaceholder.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

namespace {

constexpr int kDefaultWidth = 620;
constexpr int kDefaultHeight = 450;
constexpr Color kDefaultBgColor = MakeColor(192, 192, 192);
constexpr Color kDefaultCoverColor = MakeColor(224, 224, 224);
constexpr int kDefaultSplashDuration = 5;
constexpr int kSubmenuKeys = 1000;

std::wstring KeyList(std::initializer_list<const wchar_t*> keys) {
    std::wstring list;
    for (const wchar_t* key : keys)
        AppendKey(list, key);
    return list;
}

} // namespace

const wchar_t CMenuPage::kPageTypeSpec[] = L"UNDEF,MAINPAGE,SUBPAGE,|UNDEF";

std::wstring CMenuPage::MenuKeyList() {
    return KeyList({L"NAME", L"PAGETYPE"});
}

std::wstring CMenuPage::WindowKeyList() {
    return KeyList({L"WIDTH", L"HEIGHT", L"TITLE", L"BGIMAGE", L"BGIMAGEFILE", L"BFRAMELESS",
                    L"BGCOLOR", L"ICONFILE", L"BBGSOUND", L"BGSOUNDFILE", L"BGSOUNDREPEAT"});
}

std::wstring CMenuPage::DesktopKeyList() {
    return KeyList({L"ENABLE", L"BGCOLOR"});
}

std::wstring CMenuPage::SplashKeyList() {
    return KeyList({L"ENABLE", L"BGIMAGEFILE", L"AUTOCLOSE", L"DURATION"});
}

CMenuPage::CMenuPage() {
    pageType_.Init(kPageTypeSpec);
    Reset();
}

void CMenuPage::Reset() {
    name_.clear();
    pageType_.SetByIndex(pageType_.DefaultIndex());
    folder_.clear();
    if (objects_)
        objects_->Reset();
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    title_.clear();
    bgColor_ = kDefaultBgColor;
    useBgImage_ = false;
    bgImageFile_.clear();
    frameless_ = false;
    bgSoundOn_ = false;
    bgSoundFile_.clear();
    desktopCoverOn_ = false;
    desktopCoverColor_ = kDefaultCoverColor;
    splashOn_ = false;
    splashFile_.clear();
    splashAutoClose_ = false;
    splashDuration_ = kDefaultSplashDuration;
    submenuList_.clear();
}

bool CMenuPage::IsValid() const {
    return !pageType_.IsName(L"UNDEF") && !name_.empty();
}

bool CMenuPage::IsMainPage() const {
    return pageType_.CurrentName() == L"MAINPAGE";
}

bool CMenuPage::Read(const std::wstring& file, const std::wstring& folder,
                     const CFileArchive* archive) {
    // Copied: with an empty file the path comes from the profile, which is reopened below.
    std::wstring path = file.empty() ? profile_.FilePath() : file;
    if (!archive && !FileExists(path))
        return false;

    Reset();
    folder_ = folder;
    OpenProfile(path, archive);
    profile_.SetPathSubstitution(folder_, kCurrentDirPlaceholder);

    std::wstring language = profile_.ReadString(PageSections::kHeader, L"LANGUAGE", L"");
    if (!language.empty())
        language_ = language;
    ReadMenuSection();
    ReadWindowSection();
    ReadDesktopSection();
    ReadSplashSection();
    ReadSubmenus();
    return true;
}

void CMenuPage::OpenProfile(const std::wstring& file, const CFileArchive* archive) {
    std::wstring text;
    if (archive && archive->GetEntryText(GetFileName(file), text) && profile_.OpenText(text))
        return;
    // A file that cannot be opened leaves every value at its default.
    profile_.OpenFile(file);
}

void CMenuPage::ReadMenuSection() {
    std::wstring record = profile_.ReadSection(PageSections::kMenu, MenuKeyList());
    name_ = GetString(record, L"NAME", L"");
    pageType_.SetByName(GetString(record, L"PAGETYPE", L""));
}

void CMenuPage::ReadWindowSection() {
    std::wstring record = profile_.ReadSection(PageSections::kWindow, WindowKeyList());
    width_ = GetInt(record, L"WIDTH", kDefaultWidth);
    height_ = GetInt(record, L"HEIGHT", kDefaultHeight);
    title_ = GetString(record, L"TITLE", L"");
    useBgImage_ = GetBool(record, L"BGIMAGE", 0) != 0;
    bgImageFile_ = GetString(record, L"BGIMAGEFILE", L"");
    frameless_ = GetBool(record, L"BFRAMELESS", 0) != 0;
    bgColor_ = GetColor(record, L"BGCOLOR", kDefaultBgColor);
    iconFile_ = GetString(record, L"ICONFILE", L"");
    bgSoundOn_ = GetBool(record, L"BBGSOUND", 0) != 0;
    bgSoundFile_ = GetString(record, L"BGSOUNDFILE", L"");
    bgSoundRepeat_ = GetBool(record, L"BGSOUNDREPEAT", 0) != 0;
}

void CMenuPage::ReadDesktopSection() {
    std::wstring record = profile_.ReadSection(PageSections::kDesktop, DesktopKeyList());
    desktopCoverOn_ = GetBool(record, L"ENABLE", 0) != 0;
    desktopCoverColor_ = GetColor(record, L"BGCOLOR", kDefaultCoverColor);
}

void CMenuPage::ReadSplashSection() {
    std::wstring record = profile_.ReadSection(PageSections::kSplash, SplashKeyList());
    splashOn_ = GetBool(record, L"ENABLE", 0) != 0;
    splashFile_ = GetString(record, L"BGIMAGEFILE", L"");
    splashAutoClose_ = GetBool(record, L"AUTOCLOSE", 0) != 0;
    splashDuration_ = GetInt(record, L"DURATION", kDefaultSplashDuration);
    // A splash screen needs a picture.
    if (splashOn_ && splashFile_.empty())
        splashOn_ = false;
}

void CMenuPage::ReadSubmenus() {
    for (int n = 0; n < kSubmenuKeys; ++n) {
        std::wstring value = profile_.ReadString(
            PageSections::kSubmenus, PageSections::kSubmenuKeyPrefix + DecimalText(n, 3), L"");
        if (!value.empty())
            submenuList_ += value + L"|";
    }
}
