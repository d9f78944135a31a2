#pragma once
// A page's own settings as a designer edits them: its window (size, title, colour, background
// picture, frame, icon, background sound), the desktop cover and the splash screen. Each is read
// with the getter and default the menu reads it with, and a change of the set becomes the
// changes of exactly those keys whose value changed.
#include "base/Geometry.h"

#include <string>
#include <vector>

struct PageProperties {
    int width = 0;
    int height = 0;
    std::wstring title;
    Color bgColor = 0;
    bool useBgImage = false;
    std::wstring bgImageFile;
    bool frameless = false;
    std::wstring iconFile;
    bool bgSoundOn = false;
    std::wstring bgSoundFile;
    bool bgSoundRepeat = false;
    bool coverOn = false;
    Color coverColor = 0;
    // As written: the menu also keeps the splash screen off while it has no picture.
    bool splashOn = false;
    std::wstring splashFile;
    bool splashAutoClose = false;
    int splashDuration = 0;

    bool operator==(const PageProperties& other) const;
    bool operator!=(const PageProperties& other) const { return !(*this == other); }
};

// One key to write: an empty value removes the key (which then reads as its default).
struct PageKeyChange {
    std::wstring section;
    std::wstring key;
    std::wstring value;
};

// What the menu takes for a page that gives none of the keys.
PageProperties DefaultPageProperties();
// The settings of a page text (as CProfile::OpenText takes it). File names stay as written
// unless folder is given, which then stands for "%CURRENTDIR%" as in the menu.
PageProperties ReadPageProperties(const std::wstring& profileText,
                                  const std::wstring& folder = std::wstring());
// The keys whose value differs between the two, in the menu's reading order, each with its new
// value in the form the menu reads ("1"/"0", "(red,green,blue)", a decimal number, the text).
std::vector<PageKeyChange> PagePropertyChanges(const PageProperties& from,
                                               const PageProperties& to);
