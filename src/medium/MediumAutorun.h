#pragma once
// The medium's Autorun.inf: the label Windows shows for the medium, and the keys the launcher
// (Start.exe) reads for its window. Our layout writes it, and knows it again when a medium is
// built anew into the same folder.
#include <cstdint>
#include <string>
#include <vector>

// What the designer sets for the launcher's window; an empty text or a delay of 0 leaves the
// launcher's own default.
struct LauncherKeys {
    std::wstring label; // MIRO-LABEL, the window's first line; empty: the project's title
    std::wstring info1; // MIRO-INFO1
    std::wstring info2; // MIRO-INFO2
    // A picture file (gif, jpg, bmp or png) shown in place of the three lines: it goes onto the
    // medium's root as Start.<extension>, which MIRO-IMAGE names.
    std::wstring picture;
    int startDelay = 0; // MIRO-DELAY1, whole seconds from 1 to 10
    int closeDelay = 0; // MIRO-DELAY2, whole seconds from 1 to 10
};

enum class LauncherKeyProblem {
    kNone,
    kLineBreak,       // key: its text holds a line break, another control character or U+00B6
    kHoldsKey,        // key: its text holds detail ("MIRO-EXE=" and so on), read as that key
    kDelayOutOfRange, // key: a delay below 1 or above 10
    kNoPicture,       // detail: the picture file, which is not there
    kPictureKind,     // detail: the picture file, whose extension the launcher does not show
};

struct LauncherKeyCheck {
    LauncherKeyProblem problem = LauncherKeyProblem::kNone;
    std::wstring key;
    std::wstring detail;

    bool Ok() const { return problem == LauncherKeyProblem::kNone; }
};

// The launcher's key and "=" ("MIRO-EXE=" and so on) that text holds, which the launcher would
// read as that key wherever it stands in Autorun.inf; empty when it holds none.
std::wstring LauncherKeyInside(const std::wstring& text);

// Whether the launcher would read every key as it was set.
LauncherKeyCheck CheckLauncherKeys(const LauncherKeys& keys);

// Windows shows at most this many characters of a medium's label.
constexpr size_t kMaxMediumLabel = 32;

// The label= of a medium whose project has title: at most kMaxMediumLabel characters, line
// breaks as blanks, "Menu" for an empty title.
std::wstring MediumLabel(const std::wstring& title);

// The medium's name of the launcher's picture: "Start" and the picture's extension in lower case.
std::wstring LauncherPictureName(const std::wstring& picture);
// Whether name is one LauncherPictureName gives (in any letter case).
bool IsLauncherPictureName(const std::wstring& name);

// The Autorun.inf for a medium whose project has title: UTF-16 little endian with byte-order
// mark.
std::vector<uint8_t> MediumAutorunInf(const std::wstring& title, const LauncherKeys& keys = {});

// Whether bytes are an Autorun.inf as MediumAutorunInf writes them: no line but the ones it
// writes. pictureName gets the picture MIRO-IMAGE names (empty when none).
bool IsMediumAutorunInf(const std::vector<uint8_t>& bytes, std::wstring& pictureName);
