#pragma once
// Checks a menu project for what would surprise its designer when Menu.exe shows it: sections the
// menu never reads, objects it does not make or moves, files it cannot find, names that silently
// fall back to a default. The project is read with the same core code as the menu reads it.
#include "model/PagePlan.h"

#include <string>
#include <vector>

enum class FindingKind {
    UnreachedSection,     // a numbered section after the scan has ended
    MissingPresenceKey,   // a numbered section without the key that makes it count
    TooManyObjects,       // a full id pool: the object is not made
    Moved,                // placement moves the object to fit the page
    TooLarge,             // the object is larger than the page
    MissingFile,          // neither on disk nor in the archive
    NotMenuFile,          // a sub page whose name does not end in ".MENU"
    UnknownName,          // FUNC, TYPE, FRAMETYPE, BARSTYLE or PAGETYPE not in its list
    FontIgnored,          // a FONT value the menu ignores, wholly or in part
    BitmapHeight,         // a BITMAP picture that is not three strips plus one row
    PasswordWithoutCode,  // PASSWORD_EN without PASSWORD
    SplashWithoutPicture, // SPLASHSCREEN ENABLE without BGIMAGEFILE
    Encoding,             // a page file the menu reads, but not in the encoding it expects
    UnreadableText,       // a page file the menu cannot decode: it finds nothing or garbage
    UnknownKey,           // a key that the section's reader does not read
    UnknownSection,       // a section name near one the menu reads, or a bad section number
    MalformedValue,       // a rectangle, colour, number or flag the menu reads as something else
    MissingPosition,      // an object section without POSITION: the default place and size
    ShadowedLinkKey,      // a key inside LINK that the button's own key of that name hides
    NoPage,               // a sub page file that holds no section the menu reads
    BadPicture,           // a picture file that is cut short or claims more than it holds
    OutsidePage,          // a text viewer reaching past the page: it is not moved, but cut
    LineEnds,             // lines that end with LF alone or CR alone, not CR LF
    ReadsApart,           // a value read one way from the page file and another from MENU.DAT
    UncommonFont,         // a font face that not every Windows PC has: another one is shown there
};

// The kind as a short lower-case name ("missing-file").
const wchar_t* FindingKindName(FindingKind kind);

// An error is something the menu will not show or do as written; a warning is something it shows
// differently (moved, clipped, a font part ignored). Laying out a medium stops at errors.
enum class FindingSeverity { Error, Warning };
FindingSeverity SeverityOf(FindingKind kind);

struct Finding {
    std::wstring file;    // the page file, relative to the project folder where it lies below it
    std::wstring section; // empty for findings about the page file as a whole
    std::wstring key;
    std::wstring message;
    FindingKind kind;
};

// How the menu reads a file that a page, link or setting names.
enum class FileUse {
    Resource, // the archive's entry of that name or file name, else the disk file
    Disk,     // from disk only: the icon, a program, an archive to unpack, a document
    Folder,   // a folder on disk: a list box's, or one to search or explore
    Page,     // a sub page: the archive's entry of its file name, else the disk file
};

// A file or folder that the project names, resolved as the menu resolves it.
struct FileReference {
    std::wstring file, section, key; // where it is named, as findings name it
    std::wstring name;               // as written
    std::wstring path;               // the disk path it stands for
    FileUse use;
};

// A page the checker read, with the objects the menu makes of it.
struct CheckedPage {
    std::wstring file; // as findings name it
    std::wstring path; // the disk path, or the entry name in the project's archive
    PagePlan plan;
};

struct ProjectCheckResult {
    bool readable = false;
    std::wstring error;       // why the project could not be read
    std::wstring projectFile; // the project file (or program) that was read
    std::vector<Finding> findings;
    std::vector<CheckedPage> pages; // in the order they were checked, the main page first
    // Every name the checked pages give for a file inside the project (not web addresses, other
    // drives or placeholders only the running menu knows), in the order they were checked.
    std::vector<FileReference> references;
};

// path is a project folder (the folder Menu.exe runs from), a MENU.DAT or other project file, or a
// program with a project built in. Files are read through Files().
ProjectCheckResult CheckProject(const std::wstring& path);
