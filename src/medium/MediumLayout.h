#pragma once
// Lays out a medium from a project folder: Start.exe and Autorun.inf at its root and the menu in
// Menu\ (loose, packed into MENU.DAT, or built into Menu.exe), as "menupack medium" and the
// designer do it.
#include "check/ProjectCheck.h"
#include "medium/ArchivePacking.h"
#include "medium/FolderFiles.h"
#include "medium/IMediumProgress.h"
#include "medium/MediumAutorun.h"
#include "medium/MediumContents.h"
#include "medium/MediumFolder.h"
#include "medium/SingleFileMenu.h"
#include "medium/StagingFolder.h"

#include <atomic>
#include <cstdint>
#include <optional>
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
    // Packed and single: every file of RESOURCE goes into the archive, also those that nothing
    // names (they are left out otherwise).
    bool allFiles = false;
    // A medium our layout built in out is replaced (the new one is whole before the old one
    // goes); without it, such a medium is refused.
    bool replace = false;
    LauncherKeys launcher; // what Autorun.inf sets for the launcher's window
};

enum class MediumOutcome {
    kLaidOut,
    kPasswordRefused,    // a password for MENU.DAT: the menu opens it without one
    kNotAProject,        // the project folder holds no RESOURCE\START.MENU
    kOutInsideProject,   // out lies inside the project
    kMissingProgram,     // path: the Menu.exe, Start.exe or licence file that is not there
    kUnreadable,         // detail: why the checker cannot read the project
    kCheckerErrors,      // errors: what the checker found (without force)
    kFolderUnlisted,     // listing: why the project's files are not known
    kOutHoldsName,       // out holds a medium's names beside other files: folder says why,
                         // name is folder.name
    kOutHoldsMedium,     // out holds a medium our layout built, and replace was not given
    kLauncherKeyRefused, // launcher: a key for the launcher that it would not read as set
    kTitleHoldsKey,      // detail: a launcher's key and "=" in the title, which label= hands on
    kCannotReadMainPage, // path: the main page that was to get the password
    kCancelled,          // stopped through MediumOptions::cancel
    kStagingFailed,      // staging: why the medium could not be put in place
    kCannotMake,         // name: what could not be made, below out; pack or embed say why
    kProjectHoldsName,   // name: LICENSE or THIRD-PARTY-NOTICES.txt beside RESOURCE, where the
                         // medium puts the programs' own
    kContentsRefused,    // contents, reference, name: a file the medium can carry neither way
    kMediumErrors,       // mediumErrors (or detail): what the checker finds on the medium built
};

struct MediumResult {
    MediumOutcome outcome = MediumOutcome::kLaidOut;
    std::wstring project;
    std::wstring out;
    std::wstring path;
    std::wstring name;
    std::wstring detail;
    FolderListing listing;
    StagingResult staging;
    MediumFolderState folder;  // what out held before
    LauncherKeyCheck launcher; // kLauncherKeyRefused: why
    // The archive's packing and the single-file menu's making, once they ran.
    std::optional<PackResult> pack;
    std::optional<EmbedResult> embed;

    std::wstring title;                // the project's title
    std::wstring label;                // the medium's label in Autorun.inf
    bool labelShortened = false;       // label is the title cut (Windows shows no more)
    bool replaced = false;             // a medium our layout built before was replaced
    std::vector<Finding> errors;       // the checker's errors (with force they did not stop it)
    std::vector<Finding> warnings;     // what the menu will show differently
    std::vector<std::wstring> written; // the files and folders written, as paths below out
    // The medium's archive leaves these files of RESOURCE out: nothing names them.
    std::vector<std::wstring> unnamed;
    // Links in the project, relative to it: not followed, not copied.
    std::vector<std::wstring> links;
    ContentsOutcome contents = ContentsOutcome::kPlanned;
    FileReference reference;
    // The checker's errors on the medium as the menu finds it, which the project did not have.
    std::vector<Finding> mediumErrors;

    bool LaidOut() const { return outcome == MediumOutcome::kLaidOut; }
    // The options themselves were wrong.
    bool WrongUsage() const {
        return outcome == MediumOutcome::kPasswordRefused ||
               outcome == MediumOutcome::kLauncherKeyRefused;
    }
};

// Everything is built in a new folder beside (or inside) out, checked there as the menu will
// find it, and moved into place only when complete and without new errors; out is refused when it
// lies inside the project, or holds Start.exe, Autorun.inf or Menu beside other files, or holds a
// medium our layout built and replace is not given. progress hears of the copying and packing.
MediumResult LayOutMedium(const MediumOptions& options, IMediumProgress& progress);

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
