#pragma once
// Lays out a medium from a project folder: Start.exe and Autorun.inf at its root and the menu in
// Menu\ (loose, packed into MENU.DAT, or built into Menu.exe), as "menupack medium" does and as a
// designer program can call it.
#include "check/ProjectCheck.h"
#include "cli/ICommandOutput.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

enum class MediumLayoutKind { Loose, Packed, Single };

// "loose", "packed" or "single" (any letter case); false for another name.
bool MediumLayoutByName(const std::wstring& name, MediumLayoutKind& layout);

struct MediumOptions {
    std::wstring project;  // the project folder: it holds RESOURCE\START.MENU
    std::wstring out;      // the medium's root; created when missing
    std::wstring programs; // the folder with Menu.exe and Start.exe
    MediumLayoutKind layout = MediumLayoutKind::Loose;
    std::wstring password; // refused: the menu opens its MENU.DAT without a password
    bool force = false;    // lay it out even when the checker finds errors
    // When not empty, the laid-out menu asks for this password before it opens: the medium's
    // main page gets PASSWORD_EN=1 and the password's code. The project itself is not changed.
    std::wstring menuPassword;
    // Set from another thread to stop the layout; nothing is written then.
    const std::atomic<bool>* cancel = nullptr;
};

struct MediumReport {
    bool ok = false;
    bool usage = false;                // the options themselves were wrong
    bool cancelled = false;            // stopped through MediumOptions::cancel
    std::wstring error;                // why nothing was written
    std::wstring title;                // the project's title, the medium's label
    std::vector<Finding> errors;       // the checker's errors (with force they did not stop it)
    std::vector<Finding> warnings;     // what the menu will show differently
    std::vector<std::wstring> written; // the files and folders written, as paths below out
};

// Everything is built in a new folder beside (or inside) out and moved into place only when
// complete; out is refused when it already holds Start.exe, Autorun.inf or Menu, or lies inside
// the project. progress gets the packer's lines.
MediumReport LayOutMedium(const MediumOptions& options, ICommandOutput& progress);

// The code the menu compares for a password typed into its password dialog, which gives an entry
// of fewer than 5 characters back with five blanks appended.
std::wstring MenuPasswordCode(const std::wstring& password);

// A main page's bytes with the menu's password switched on and set to password's code; false
// when they cannot be read as a page.
bool ProtectMainPage(const std::vector<uint8_t>& page, const std::wstring& password,
                     std::vector<uint8_t>& protectedPage);

// The checker's view of a project folder as the menu will see it on Windows: on Linux its file
// names are found without regard to letter case and its files read as Windows reads them.
ProjectCheckResult CheckProjectAsWindowsDoes(const std::wstring& project);

// The Autorun.inf for a medium whose label is title: UTF-16 little endian with byte-order mark.
std::vector<uint8_t> MediumAutorunInf(const std::wstring& title);
