#pragma once
// The menu program's own window messages and command ids, in one place.
//
// The messages lie at WM_APP and above, which Windows leaves to programs; below it Windows and
// the dialog manager keep numbers for themselves. Core sees no <windows.h>, so the base is
// written out here and the Windows side checks it against WM_APP.

namespace MenuMessages {

constexpr unsigned kAppBase = 0x8000; // WM_APP

// Posted by the menu window to itself after its first paint: the page's background sound starts.
constexpr unsigned kPlayBackgroundSound = kAppBase + 1;
// Posted by a sound slot whose playback came to its end: WPARAM its MCI window, LPARAM the slot.
constexpr unsigned kSoundEnded = kAppBase + 2;
// Posted by the dispatcher for a PLAYSOUND: LPARAM a copy of the file's text that the message
// owns (win/PostedText.h); the receiver takes it over.
constexpr unsigned kPlaySound = kAppBase + 3;
// Sent by a button when the mouse enters it: WPARAM its id, LPARAM what it shows (CUIButtonHover),
// valid for the call only.
constexpr unsigned kButtonHover = kAppBase + 4;

} // namespace MenuMessages

namespace MenuCommands {

// A range of command ids, both ends included.
struct Range {
    int first;
    int last;
    constexpr int Size() const { return last - first + 1; }
    constexpr bool Contains(long long id) const { return id >= first && id <= last; }
};

// Close the menu window (IDOK, IDCANCEL).
constexpr int kOk = 1;
constexpr int kCancel = 2;
// The desktop cover: run the menu from its first paint; close the cover when the menu ended.
constexpr int kRunMenu = 101;
constexpr int kAppExit = 57665;
// Show the page a sub-page button asked for, once the click is over.
constexpr int kShowPendingPage = 103;
// The tooltip area goes back to its default text when no button is hovered.
constexpr int kCleanUpTooltip = 109;
// The floating tooltip window.
constexpr int kTooltipWindow = 4901;

// The objects of a page, each kind from its own pool (core/CIDManager.h).
constexpr Range kListBoxes{4910, 4919};
constexpr Range kButtons{5000, 5099};
constexpr Range kObjects{5100, 5199};
// The items of a button's popup menu, in item order.
constexpr Range kPopupItems{5200, 5229};

} // namespace MenuCommands
