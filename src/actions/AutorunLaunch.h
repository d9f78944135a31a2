#pragma once
// What the launcher starts, decided from its Autorun.inf keys and the files beside it: a program
// named by MIRO-EXE, else the menu program (Menu\Menu.exe, then Menu.exe); without any program an
// HTML page (MIRO-DOC when it names one that is there, else index.htm or index.html beside the
// launcher or in Menu). Also the start picture's candidate file and size window, the language rule
// and the window placement.
#include "actions/AutorunInf.h"
#include "base/Geometry.h"

#include <string>

struct LaunchChoice {
    bool programFound = false;
    std::wstring program; // full path of the program to start
    // An existing gif, jpg, bmp or png named by MIRO-IMAGE (only when Autorun.inf was read); the
    // caller loads it and keeps it when IsStartPictureSize.
    std::wstring picture;
    // Only without a program: the existing HTML page to open instead of showing the window.
    std::wstring page;
};

// A path value of MIRO-EXE or MIRO-IMAGE: the first "%CURRENTDIR%" becomes the launcher's folder;
// a value without it is taken relative to that folder.
std::wstring ResolveLaunchPath(const std::wstring& value, const std::wstring& folder);

LaunchChoice ChooseLaunch(const AutorunSettings& settings, const std::wstring& folder);

// 479..497 x 320..340 pixels: a picture made for the 480 x 320 window.
bool IsStartPictureSize(int32_t width, int32_t height);

// German for every German variant of the system's default language id, else English.
bool IsGermanLanguage(unsigned languageId);

// The folder to start a program or open a page in: the path before its last "\", or empty.
std::wstring LaunchFolder(const std::wstring& path);

// Where the launcher's frame goes: centred in a work area of that size (its left and top edge are
// not added), halves rounded toward zero; the rectangle keeps the outer size.
Rect LauncherWindowRect(int32_t workWidth, int32_t workHeight, int32_t outerWidth,
                        int32_t outerHeight);
