#pragma once
// One page of the menu: the main page (from the project file) or a sub page (from its own page
// file, read when a function first switches to it). It holds the window settings of the menu
// window that shows it, the desktop-cover and splash settings (used on the main page only), the
// names of the sub pages and the profile that the object readers read the page's objects from.
#include "base/CEnumValue.h"
#include "model/CProfile.h"
#include "base/Geometry.h"
#include "model/IPageObjects.h"

#include <memory>
#include <string>

class CFileArchive;

class CMenuPage {
public:
    static const wchar_t kPageTypeSpec[];
    // The key lists of the page's own sections "MENU", "WINDOW", "DESKTOP" and "SPLASHSCREEN".
    static std::wstring MenuKeyList();
    static std::wstring WindowKeyList();
    static std::wstring DesktopKeyList();
    static std::wstring SplashKeyList();

    CMenuPage();
    virtual ~CMenuPage() = default;
    CMenuPage(const CMenuPage&) = delete;
    CMenuPage& operator=(const CMenuPage&) = delete;

    // Reads the page file; an empty file means the file the profile opened last. With an archive
    // the page text is the archive's entry of the file's name part, and the disk file only when
    // the archive has no such entry. False when there is no such file (the page then keeps what
    // it held); a file that is no project text still reads, with every value at its default.
    bool Read(const std::wstring& file, const std::wstring& folder,
              const CFileArchive* archive = nullptr);
    // Every field to its default, except the language, the icon file and the sound repeat flag,
    // which the reader always sets.
    void Reset();
    // A page type other than exactly "UNDEF" and a name: what a main page needs.
    bool IsValid() const;
    bool IsMainPage() const;

    const std::wstring& Name() const { return name_; }
    void SetName(const std::wstring& name) { name_ = name; }
    CEnumValue& PageType() { return pageType_; }
    const CEnumValue& PageType() const { return pageType_; }
    const std::wstring& Folder() const { return folder_; }
    void SetFolder(const std::wstring& folder) { folder_ = folder; }
    const std::wstring& Language() const { return language_; }
    void SetLanguage(const std::wstring& language) { language_ = language; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    const std::wstring& Title() const { return title_; }
    void SetTitle(const std::wstring& title) { title_ = title; }
    Color BgColor() const { return bgColor_; }
    bool UseBgImage() const { return useBgImage_; }
    const std::wstring& BgImageFile() const { return bgImageFile_; }
    bool Frameless() const { return frameless_; }
    const std::wstring& IconFile() const { return iconFile_; }
    bool BgSoundOn() const { return bgSoundOn_; }
    const std::wstring& BgSoundFile() const { return bgSoundFile_; }
    bool BgSoundRepeat() const { return bgSoundRepeat_; }

    bool DesktopCoverOn() const { return desktopCoverOn_; }
    Color DesktopCoverColor() const { return desktopCoverColor_; }
    bool SplashOn() const { return splashOn_; }
    const std::wstring& SplashFile() const { return splashFile_; }
    bool SplashAutoClose() const { return splashAutoClose_; }
    int SplashDuration() const { return splashDuration_; }

    // Every sub page name of the SUBMENUS section followed by "|".
    const std::wstring& SubmenuList() const { return submenuList_; }
    // The page's object manager; the window attaches one on first use, the page owns it.
    IPageObjects* Objects() const { return objects_.get(); }
    void SetObjects(std::unique_ptr<IPageObjects> objects) { objects_ = std::move(objects); }
    // The object readers read the page's object sections through this profile.
    CProfile& Profile() { return profile_; }
    const CProfile& Profile() const { return profile_; }

private:
    void OpenProfile(const std::wstring& file, const CFileArchive* archive);
    void ReadMenuSection();
    void ReadWindowSection();
    void ReadDesktopSection();
    void ReadSplashSection();
    void ReadSubmenus();

    std::wstring name_;
    CEnumValue pageType_;
    std::wstring folder_;
    std::wstring language_;
    std::unique_ptr<IPageObjects> objects_;
    int width_ = 0;
    int height_ = 0;
    std::wstring title_;
    Color bgColor_ = 0;
    bool useBgImage_ = false;
    std::wstring bgImageFile_;
    bool frameless_ = false;
    std::wstring iconFile_;
    bool bgSoundOn_ = false;
    std::wstring bgSoundFile_;
    bool bgSoundRepeat_ = false;
    bool desktopCoverOn_ = false;
    Color desktopCoverColor_ = 0;
    bool splashOn_ = false;
    std::wstring splashFile_;
    bool splashAutoClose_ = false;
    int splashDuration_ = 0;
    std::wstring submenuList_;
    CProfile profile_;
};
