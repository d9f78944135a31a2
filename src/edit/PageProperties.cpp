#include "edit/PageProperties.h"

#include "model/CMenuPage.h"
#include "model/CProfile.h"
#include "model/CurrentDirPlaceholder.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

namespace {

using PageSections::kDesktop;
using PageSections::kSplash;
using PageSections::kWindow;

const wchar_t* Flag(bool on) {
    return on ? L"1" : L"0";
}

} // namespace

bool PageProperties::operator==(const PageProperties& o) const {
    return width == o.width && height == o.height && title == o.title && bgColor == o.bgColor &&
           useBgImage == o.useBgImage && bgImageFile == o.bgImageFile && frameless == o.frameless &&
           iconFile == o.iconFile && bgSoundOn == o.bgSoundOn && bgSoundFile == o.bgSoundFile &&
           bgSoundRepeat == o.bgSoundRepeat && coverOn == o.coverOn && coverColor == o.coverColor &&
           splashOn == o.splashOn && splashFile == o.splashFile &&
           splashAutoClose == o.splashAutoClose && splashDuration == o.splashDuration;
}

// The page reader's own defaults, so that they are written down once.
PageProperties DefaultPageProperties() {
    const CMenuPage page;
    PageProperties defaults;
    defaults.width = page.Width();
    defaults.height = page.Height();
    defaults.title = page.Title();
    defaults.bgColor = page.BgColor();
    defaults.useBgImage = page.UseBgImage();
    defaults.frameless = page.Frameless();
    defaults.bgSoundOn = page.BgSoundOn();
    defaults.bgSoundRepeat = page.BgSoundRepeat();
    defaults.coverOn = page.DesktopCoverOn();
    defaults.coverColor = page.DesktopCoverColor();
    defaults.splashOn = page.SplashOn();
    defaults.splashAutoClose = page.SplashAutoClose();
    defaults.splashDuration = page.SplashDuration();
    return defaults;
}

PageProperties ReadPageProperties(const std::wstring& profileText, const std::wstring& folder) {
    const PageProperties d = DefaultPageProperties();
    CProfile profile;
    if (!profileText.empty())
        profile.OpenText(profileText);
    if (!folder.empty())
        profile.SetPathSubstitution(folder, kCurrentDirPlaceholder);
    PageProperties p;
    const std::wstring window = profile.ReadSection(kWindow, CMenuPage::WindowKeyList());
    p.width = GetInt(window, L"WIDTH", d.width);
    p.height = GetInt(window, L"HEIGHT", d.height);
    p.title = GetString(window, L"TITLE", L"");
    p.useBgImage = GetBool(window, L"BGIMAGE", d.useBgImage) != 0;
    p.bgImageFile = GetString(window, L"BGIMAGEFILE", L"");
    p.frameless = GetBool(window, L"BFRAMELESS", d.frameless) != 0;
    p.bgColor = GetColor(window, L"BGCOLOR", d.bgColor);
    p.iconFile = GetString(window, L"ICONFILE", L"");
    p.bgSoundOn = GetBool(window, L"BBGSOUND", d.bgSoundOn) != 0;
    p.bgSoundFile = GetString(window, L"BGSOUNDFILE", L"");
    p.bgSoundRepeat = GetBool(window, L"BGSOUNDREPEAT", d.bgSoundRepeat) != 0;
    const std::wstring cover = profile.ReadSection(kDesktop, CMenuPage::DesktopKeyList());
    p.coverOn = GetBool(cover, L"ENABLE", d.coverOn) != 0;
    p.coverColor = GetColor(cover, L"BGCOLOR", d.coverColor);
    const std::wstring splash = profile.ReadSection(kSplash, CMenuPage::SplashKeyList());
    p.splashOn = GetBool(splash, L"ENABLE", d.splashOn) != 0;
    p.splashFile = GetString(splash, L"BGIMAGEFILE", L"");
    p.splashAutoClose = GetBool(splash, L"AUTOCLOSE", d.splashAutoClose) != 0;
    p.splashDuration = GetInt(splash, L"DURATION", d.splashDuration);
    return p;
}

std::vector<PageKeyChange> PagePropertyChanges(const PageProperties& from,
                                               const PageProperties& to) {
    std::vector<PageKeyChange> changes;
    auto text = [&](const wchar_t* section, const wchar_t* key, const std::wstring& a,
                    const std::wstring& b) {
        if (a != b)
            changes.push_back({section, key, b});
    };
    auto number = [&](const wchar_t* section, const wchar_t* key, int a, int b) {
        if (a != b)
            changes.push_back({section, key, std::to_wstring(b)});
    };
    auto flag = [&](const wchar_t* section, const wchar_t* key, bool a, bool b) {
        if (a != b)
            changes.push_back({section, key, Flag(b)});
    };
    auto colour = [&](const wchar_t* section, const wchar_t* key, Color a, Color b) {
        if (a != b)
            changes.push_back({section, key, ColorValue(b)});
    };
    number(kWindow, L"WIDTH", from.width, to.width);
    number(kWindow, L"HEIGHT", from.height, to.height);
    text(kWindow, L"TITLE", from.title, to.title);
    flag(kWindow, L"BGIMAGE", from.useBgImage, to.useBgImage);
    text(kWindow, L"BGIMAGEFILE", from.bgImageFile, to.bgImageFile);
    flag(kWindow, L"BFRAMELESS", from.frameless, to.frameless);
    colour(kWindow, L"BGCOLOR", from.bgColor, to.bgColor);
    text(kWindow, L"ICONFILE", from.iconFile, to.iconFile);
    flag(kWindow, L"BBGSOUND", from.bgSoundOn, to.bgSoundOn);
    text(kWindow, L"BGSOUNDFILE", from.bgSoundFile, to.bgSoundFile);
    flag(kWindow, L"BGSOUNDREPEAT", from.bgSoundRepeat, to.bgSoundRepeat);
    flag(kDesktop, L"ENABLE", from.coverOn, to.coverOn);
    colour(kDesktop, L"BGCOLOR", from.coverColor, to.coverColor);
    flag(kSplash, L"ENABLE", from.splashOn, to.splashOn);
    text(kSplash, L"BGIMAGEFILE", from.splashFile, to.splashFile);
    flag(kSplash, L"AUTOCLOSE", from.splashAutoClose, to.splashAutoClose);
    number(kSplash, L"DURATION", from.splashDuration, to.splashDuration);
    return changes;
}
