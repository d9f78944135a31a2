#pragma once
// Which entries of an archive may be written below a folder, judged by their names alone. Every
// program that unpacks an archive asks this rule, so that they all leave out the same entries;
// each words the reasons itself.
#include <map>
#include <string>

enum class EntryLeftOut {
    kNone,          // the entry may be written
    kNoFileName,    // empty, or ending in a separator
    kOutsideFolder, // absolute, with a drive, or with a ".." part
    kDeviceName,    // a part Windows opens as a device ("CON", "nul.txt", "COM1 .log")
    kBadCharacter,  // a character Windows allows in no file name (a control character, < > : " | ?
                    // *); a ":" would write into a hidden stream of another file
    kSameFile,      // Windows takes it for the file of an earlier entry ("a.txt" and "A.TXT ")
    kUnderFile,     // a folder on its way is the file of an earlier entry ("a", then "a\b")
    kOverFolder,    // its file is a folder of an earlier entry ("a\b", then "a")
};

struct EntryVerdict {
    EntryLeftOut reason = EntryLeftOut::kNone;
    std::wstring device;   // kDeviceName: the part of the name that is a device name
    wchar_t character = 0; // kBadCharacter: the first such character
    // kSameFile, kUnderFile, kOverFolder: the name of the earlier entry that took the place
    std::wstring earlier;
};

// The verdicts on the entries of one unpacking, in the archive's order: an admitted name takes
// its file, which a later name cannot take again.
class CEntryNameRule {
public:
    EntryVerdict Admit(const std::wstring& name);

private:
    // Folded names of files and of the folders on their way, each with the entry that took it.
    std::map<std::wstring, std::wstring> files_;
    std::map<std::wstring, std::wstring> folders_;
};

// The part of the name that Windows opens as a device instead of a file, or empty.
std::wstring DeviceNameIn(const std::wstring& name);
