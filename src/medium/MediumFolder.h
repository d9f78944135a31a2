#pragma once
// What a medium's folder holds before a medium is laid out into it: nothing of a medium, a
// medium our layout built (which may be replaced), or a medium's names beside other files (which
// is never replaced).
#include <string>
#include <vector>

enum class MediumFolderKind {
    kNoMedium,   // out does not exist, or holds none of Start.exe, Autorun.inf and Menu
    kOurMedium,  // out holds a medium our layout built, and nothing else
    kOtherFiles, // out holds a medium's names, and something our layout does not write
};

enum class OtherFileReason {
    kNone,
    kOtherEntry,     // name: an entry of out that a medium does not hold
    kOtherAutorun,   // Autorun.inf is not one our layout writes
    kNotMediumEntry, // name: Start.exe, Autorun.inf, Menu or Menu\Menu.exe, missing or of
                     // another kind (a folder for a file, a link)
};

struct MediumFolderState {
    MediumFolderKind kind = MediumFolderKind::kNoMedium;
    OtherFileReason reason = OtherFileReason::kNone;
    std::wstring name;
    std::vector<std::wstring> entries; // kOurMedium: the entries of out, as they are named there
};

// A medium our layout built holds at its root only Start.exe, an Autorun.inf that our layout
// writes, Menu (a folder with Menu.exe) and the launcher's picture that Autorun.inf names.
MediumFolderState InspectMediumFolder(const std::wstring& out);
