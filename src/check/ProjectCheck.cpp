/*
 * Collects what the menu would skip, move, misread or fail to find in a project, by going through
 * the pages it can reach from the main page. CheckProject opens the project and gives it to a
 * Checker, whose Run loads the document, works out the page area and then takes sub pages from a
 * queue that page and link checks refill. CheckPage compares two views of a page: the plan of
 * objects from PlanPage, and the raw page text, which also shows keys and sections that never
 * reach the plan. The document and page area must be set before the first page check, as the later
 * steps read both. Findings carry a kind, which SeverityOf and FindingKindName turn into a
 * severity and a short name.
 */
#include "check/ProjectCheck.h"

#include "check/StandardFonts.h"

#include "archive/CFileArchive.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "base/TextEncoding.h"
#include "check/KnownKeys.h"
#include "check/PageTextScan.h"
#include "check/PictureFileCheck.h"
#include "check/StandardFonts.h"
#include "check/ValueCheck.h"
#include "model/CAccessControl.h"
#include "model/CLink.h"
#include "model/CMIRO_LogFont.h"
#include "model/CMenuDoc.h"
#include "model/CurrentDirPlaceholder.h"
#include "model/HexPairs.h"
#include "model/ObjectKinds.h"
#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/PageSections.h"
#include "model/PictureSize.h"
#include "model/ProjectOpen.h"
#include "model/SectionRecord.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace {

// The window's client area loses this strip at the bottom for the page's objects.
constexpr int kBottomStrip = 15;

// Gives the four edges, not a width and height: an object at 10,20 that is 100 wide and 40 high
// reads "(10,20,110,60)".
std::wstring Describe(const Rect& r) {
    return L"(" + DecimalText(r.left) + L"," + DecimalText(r.top) + L"," + DecimalText(r.right) +
           L"," + DecimalText(r.bottom) + L")";
}

const ObjectKindRow& Button() {
    return KindRow(ObjectKind::Button);
}

// The name at the index found is compared with the one asked for, so an index returned for a name
// that is not in the list does not pass as a match. The comparison counts letter case, as the
// message of CheckName says.
bool InList(const wchar_t* spec, const std::wstring& name) {
    const CEnumValue values(spec);
    return values.NameAt(values.IndexOf(name)) == name;
}

// The length is tested first, so a text shorter than the start is simply no match. An empty start
// matches any text.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// Begins with a space because the notes below join it straight to the end of their last sentence.
const wchar_t kConvertAdvice[] =
    L" Run \"menupack convert FOLDER\" on the menu folder to rewrite it as UTF-16 LE.";

// What the menu makes of a page file in this encoding; empty when it reads it as written. An
// archive's text is UTF-16 little endian after FF FE or FE FF, anything else ANSI.
std::wstring EncodingNote(TextEncoding encoding, bool inArchive, bool& unreadable) {
    // Cleared before the switch, so the flag is right whatever the caller had in it; the cases in
    // which the menu finds no section set it again.
    unreadable = false;
    const std::wstring name = TextEncodingName(encoding);
    // The example in the UTF-8 note works like this: U+00E4 is stored as the two bytes C3 A4, and
    // a reader that takes one byte for one letter shows U+00C3 and U+00A4 instead.
    switch (encoding) {
    case TextEncoding::Empty:
    case TextEncoding::Utf16Le:
    // ASCII characters have the same bytes in the Windows ANSI code pages, so a file without a
    // mark that holds nothing else reads the same on any PC.
    case TextEncoding::Ascii:
        return std::wstring();
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithMark:
        return L"the file is " + name +
               L"; the menu reads a page file as UTF-16 with a byte-order mark and any other as "
               L"ANSI, so its letters outside ASCII come out wrong (\"\u00C3\u00A4\" for "
               L"\"\u00E4\")." +
               kConvertAdvice;
    case TextEncoding::Ansi:
        return L"the file is " + name +
               L"; the menu reads a page file as UTF-16 with a byte-order mark and any other in "
               L"the ANSI code page of the PC it runs on, so its letters outside ASCII change on "
               L"a PC with another code page." +
               kConvertAdvice;
    // The same bytes are judged by where they lie: as an archive entry the text is unreadable, as
    // a disk file it only earns an encoding note and the page is still checked as readable.
    case TextEncoding::Utf16Be:
        if (inArchive) {
            unreadable = true;
            return L"the entry is " + name +
                   L"; the menu reads an archive's texts as UTF-16 little-endian, so every "
                   L"letter comes out wrong and it finds no section." +
                   kConvertAdvice;
        }
        return L"the file is " + name +
               L"; the menu expects UTF-16 little-endian with a byte-order mark, and not every "
               L"Windows reads this one." +
               kConvertAdvice;
    case TextEncoding::Utf16LeNoMark:
        unreadable = true;
        return L"the file is " + name +
               L"; without the mark the menu reads it as ANSI and finds no section in it." +
               kConvertAdvice;
    case TextEncoding::Undecodable:
        unreadable = true;
        return L"the file cannot be decoded as text (cut or invalid UTF-16 or UTF-8 after its "
               L"byte-order mark, or binary bytes): the menu reads garbage and finds nothing.";
    }
    return std::wstring();
}

// Gives the part of a sentence that follows the file's name in CheckPicture. It is empty for None,
// which covers a format the check does not know as well as a whole picture, so CheckPicture asks
// about the format separately.
std::wstring PictureFaultText(PictureFault fault) {
    switch (fault) {
    case PictureFault::Empty:
        return L"is empty";
    case PictureFault::CutShort:
        return L"is cut short";
    case PictureFault::ClaimsTooMuch:
        return L"has a header that claims more than the file holds";
    case PictureFault::None:
        break;
    }
    return std::wstring();
}

// Separates a file that claims to be a picture from one of some other format: "logo.bmp" with
// unknown bytes is reported, "logo.ico" with the same bytes is not.
bool HasPictureExtension(const std::wstring& name) {
    for (const wchar_t* extension : {L"bmp", L"png", L"gif", L"jpg", L"jpeg"})
        if (HasExtension(name, extension))
            return true;
    return false;
}

// Serves one check of one project. It keeps references to the source and the result, so both must
// outlive it, and its set of seen pages and its disk lookups are never reset between pages.
class Checker {
public:
    Checker(OpenedProject& source, ProjectCheckResult& result) : source_(source), result_(result) {}

    // False when the project could not be read as a menu; result_.error then holds the reason and
    // no page has been checked.
    bool Run();

private:
    // Where a finding or reference belongs. An empty key stands for the whole section and an empty
    // section for the whole file. A key inside a link is written as a path, such as
    // "LINK/DOC_FILE".
    struct Place {
        std::wstring file, section, key;
    };
    // A sub page waiting for its check: the name as the page wrote it and the file it stands for.
    // LoadSubPage needs both.
    struct PendingPage {
        std::wstring name, file;
    };

    void Report(const Place& at, FindingKind kind, const std::wstring& message) {
        result_.findings.push_back({at.file, at.section, at.key, message, kind});
    }
    std::wstring Label(const std::wstring& file) const;
    // A path below the base folder with every name in the letter case it has on disk (a name
    // that is not found, or a folder that cannot be listed, stays as given).
    std::wstring NameAsOnDisk(const std::wstring& relative) const;
    std::wstring PageKey(const std::wstring& file) const;

    // Names as the menu resolves them. Resolve gives the disk path that a name stands for, or
    // false for a name that lies outside the project (a web address, another drive, a
    // placeholder that only the running menu knows).
    bool Resolve(std::wstring name, std::wstring& path) const;
    // The name with "%CURRENTDIR%" replaced, as the menu asks the archive for it.
    std::wstring Written(std::wstring name) const;
    bool InArchive(const std::wstring& name) const;
    // Takes a disk path, not a name as a page writes it: no placeholder is replaced here, so
    // callers resolve the name first.
    bool OnDisk(const std::wstring& name) const;
    // Notes a name that resolves inside the project among the result's references.
    void Note(const Place& at, const std::wstring& name, FileUse use);
    // False when the file is missing (reported) or lies outside the project.
    bool CheckResourceFile(const Place& at, const std::wstring& name, const wchar_t* what);
    // Says nothing about a name that Resolve turns away. A file it looks for is added to the
    // references even when it turns out to be missing, with use telling how the project takes it.
    void CheckDiskFile(const Place& at, const std::wstring& name, const wchar_t* what,
                       FileUse use = FileUse::Disk);
    void CheckDiskFolder(const Place& at, const std::wstring& name, const wchar_t* what);
    // A picture that is there must also be whole.
    void CheckPicture(const Place& at, const std::wstring& name, const wchar_t* what);
    // The bytes of a resource: the archive entry, else a regular disk file.
    bool ReadResource(const std::wstring& name, std::vector<uint8_t>& bytes) const;
    bool ReadPicture(const std::wstring& name, int32_t& width, int32_t& height) const;
    // The page file's bytes as stored: the archive entry or the disk file.
    bool ReadPageBytes(const CProfile& profile, const std::wstring& pageFile,
                       std::vector<uint8_t>& bytes) const;
    // False when the menu cannot decode the page file (reported).
    bool CheckEncoding(const std::wstring& file, const std::vector<uint8_t>& bytes, bool inArchive);

    // pageFile is the disk path or archive entry the page was read from.
    void CheckPage(CMenuPage& page, const std::wstring& pageFile, bool isMain);
    void CheckMainPageSettings(const CMenuPage& page, const std::wstring& file);
    void CheckSubPageTarget(const Place& at, const std::wstring& docFile);
    void CheckLink(const Place& at, const std::wstring& keyPrefix, const CLink& link);
    void CheckFont(const Place& at, const std::wstring& record);
    // outcome says what the menu does with a name that is not in the list.
    void CheckName(const Place& at, const wchar_t* spec, const std::wstring& name,
                   const wchar_t* outcome);
    // Whether the placed object is larger than the page or moved to fit it.
    void CheckPlacement(const Place& at, const PlannedObject& object);
    // Sections of the kind that the menu never reaches or skips.
    void CheckSectionNumbers(const CProfile& profile, const std::wstring& file,
                             const ObjectKindRow& kind, const PagePlan& plan,
                             const std::set<std::wstring>& names, bool anyCase);
    void ReportRefused(const std::wstring& file, const RefusedObject& object);
    void CheckObject(const std::wstring& file, const PlannedObject& object);
    void CheckButton(const Place& at, const PlannedObject& button);
    void CheckTextViewerPlacement(const Place& at, const PlannedObject& viewer);
    // Keys and values as written against what the readers read.
    void CheckSections(const CProfile& profile, const std::wstring& file,
                       const std::vector<ScannedSection>& sections, const PagePlan& plan,
                       bool anyCase);
    void CheckSectionKeys(const CProfile& profile, const std::wstring& file,
                          const ScannedSection& section, SectionKind kind,
                          const PlannedObject* object, bool anyCase);
    // The entries of a LINK value or popup item: keys a link does not read, and keys the
    // button's own keys hide.
    void CheckLinkEntries(const CProfile& profile, const Place& at, const std::wstring& value,
                          wchar_t separator, bool isItem);

    OpenedProject& source_;
    // Folder listings by upper-case path, for the names as they are on disk.
    mutable std::map<std::wstring, std::map<std::wstring, std::wstring>> listings_;
    // Whether each path asked for is a file on disk, as the first look found it.
    mutable std::unordered_map<std::wstring, bool> onDisk_;
    ProjectCheckResult& result_;
    CMenuDoc document_{CMenuDoc::Scope::Private}; // the process's own document stays current
    // Set once in Run from the main page and then read by the placement checks of each page, since
    // sub pages appear in the same window.
    Rect pageRect_;
    // Keys from PageKey of the main page and of each page put in the queue. They keep pages that
    // link to one another from being checked again without end.
    std::set<std::wstring> seenPages_;
    // Pages are taken from the front and added at the back, so a sub page is checked after the
    // page that names it is finished, not in the middle of it.
    std::deque<PendingPage> pending_;
};

// The name that findings show for a page: the archive entry's name, or the path below the base
// folder in the letter case found on disk. A file outside the base folder keeps its full path.
std::wstring Checker::Label(const std::wstring& file) const {
    if (source_.archive) {
        // The entry's name as it is stored.
        const int entry = source_.archive->FindEntry(GetFileName(file));
        return entry >= 0 ? source_.archive->EntryName(entry) : GetFileName(file);
    }
    // The backslash belongs to the comparison: without it, "C:\Menu2\a.menu" would count as lying
    // below "C:\Menu".
    const std::wstring base = source_.baseFolder + L"\\";
    return StartsWithNoCase(file, base) ? NameAsOnDisk(file.substr(base.size())) : file;
}

// Goes down one folder at a time and replaces each name by the one in that folder's listing. With
// "Pages" and "Start.menu" on disk, "PAGES\start.MENU" becomes "Pages\Start.menu".
std::wstring Checker::NameAsOnDisk(const std::wstring& relative) const {
    std::wstring shown;
    std::wstring parent = source_.baseFolder;
    for (std::wstring name : SplitAt(relative, L'\\')) {
        auto listed = listings_.find(ToUpper(parent));
        if (listed == listings_.end()) {
            std::vector<FolderEntry> entries;
            std::map<std::wstring, std::wstring> names;
            // emplace keeps the first entry where two names on disk differ only in letter case.
            if (Files().ListFolder(parent, entries))
                for (const FolderEntry& entry : entries)
                    names.emplace(ToUpper(entry.name), entry.name);
            // The list is stored even when the folder could not be listed. It is then empty, so
            // names below that folder stay as given and the disk is not asked again.
            listed = listings_.emplace(ToUpper(parent), std::move(names)).first;
        }
        const auto found = listed->second.find(ToUpper(name));
        if (found != listed->second.end())
            name = found->second;
        // The path goes on with the name as found on disk, so the next folder is listed by its
        // real name also where the file system counts letter case.
        parent = JoinPath(parent, name);
        shown += shown.empty() ? name : L"\\" + name;
    }
    return shown;
}

// An archive page is known by its file name alone, as the archive is asked for it that way, so
// links through different folders to one entry give one page. On disk the whole path counts. Upper
// case makes links that differ in letter case meet.
std::wstring Checker::PageKey(const std::wstring& file) const {
    return ToUpper(source_.archive ? GetFileName(file) : file);
}

// With the base folder "C:\Menu", both "%CURRENTDIR%\a.bmp" and "a.bmp" give "C:\Menu\a.bmp",
// while "D:\a.bmp" gives false. path is left untouched on false, so callers must not use it then.
bool Checker::Resolve(std::wstring name, std::wstring& path) const {
    ReplaceFirst(name, kCurrentDirPlaceholder, source_.baseFolder);
    const std::wstring lower = ToLower(name);
    // A percent sign still here after the replacement means another placeholder. The empty name is
    // turned away at this point too, which the look at name[0] further down depends on.
    if (name.empty() || name.find(L'%') != std::wstring::npos ||
        lower.find(L"://") != std::wstring::npos || StartsWithNoCase(name, L"mailto:") ||
        StartsWithNoCase(name, L"www."))
        return false;
    // Must come before the test for absolute paths: a name whose placeholder was replaced by the
    // base folder is absolute itself and would otherwise count as outside the project.
    if (StartsWithNoCase(name, source_.baseFolder + L"\\")) {
        path = name;
        return true;
    }
    // A drive letter, a network path or a path from the root. Those that lie inside the base
    // folder have already returned.
    const bool absolute =
        (name.size() >= 2 && name[1] == L':') || name[0] == L'\\' || name[0] == L'/';
    if (absolute)
        return false;
    path = JoinPath(source_.baseFolder, name);
    return true;
}

// Does the same replacement as Resolve but refuses nothing, because the archive can be asked for a
// name that has no place on disk.
std::wstring Checker::Written(std::wstring name) const {
    ReplaceFirst(name, kCurrentDirPlaceholder, source_.baseFolder);
    return name;
}

// Asks the lookup that ReadResource also reads from, so an entry found here can be read there by
// the same name. A name with a placeholder has to go through Written first.
bool Checker::InArchive(const std::wstring& name) const {
    int32_t size = 0;
    return document_.GetArchiveData(name, size) != nullptr;
}

bool Checker::OnDisk(const std::wstring& path) const {
    // Pages name the same files again and again (every page's link to a page it shares).
    const auto known = onDisk_.find(path);
    // Missing files are remembered as well as existing ones, so a broken link shared by many pages
    // costs one look at the disk.
    if (known != onDisk_.end())
        return known->second;
    const bool exists = Files().Exists(path);
    onDisk_.emplace(path, exists);
    return exists;
}

// Keeps both the name as written and the path it resolves to. A name outside the project is
// dropped without a finding.
void Checker::Note(const Place& at, const std::wstring& name, FileUse use) {
    std::wstring path;
    if (Resolve(name, path))
        result_.references.push_back({at.file, at.section, at.key, name, path, use});
}

// Pictures, sounds and texts: the archive entry of that name or file name, else the disk file.
bool Checker::CheckResourceFile(const Place& at, const std::wstring& name, const wchar_t* what) {
    std::wstring path;
    // A key that names no file is no missing file, so nothing is reported; the false result still
    // stops callers that want to read the file.
    if (name.empty())
        return false;
    // Noted before any lookup, so a missing file appears among the references as well as in the
    // findings.
    Note(at, name, FileUse::Resource);
    // The archive comes first, as in ReadResource: the entry that is found here is the one whose
    // bytes are checked later, even if a disk file has the same name.
    if (InArchive(Written(name)))
        return true;
    // A name outside the project cannot be judged from here. It gives no finding, but also no
    // true, so CheckPicture does not try to read it.
    if (!Resolve(name, path))
        return false;
    if (OnDisk(path))
        return true;
    Report(at, FindingKind::MissingFile,
           std::wstring(what) + L" \"" + name + L"\" is neither on disk nor in the archive");
    return false;
}

// Stops at the first step that fails: a missing file has been reported by CheckResourceFile, and a
// name that is present but cannot be read as a regular file gives no BadPicture finding.
void Checker::CheckPicture(const Place& at, const std::wstring& name, const wchar_t* what) {
    std::vector<uint8_t> bytes;
    if (!CheckResourceFile(at, name, what) || !ReadResource(name, bytes))
        return;
    const PictureFault fault = CheckPictureFile(bytes.data(), bytes.size());
    std::wstring problem = PictureFaultText(fault);
    // The structure check answers None for a format it does not know. Such bytes are a problem
    // only under a picture's extension, so a text file renamed to "logo.png" is caught here.
    if (problem.empty() && !IsKnownPictureFormat(bytes.data(), bytes.size()) &&
        HasPictureExtension(name))
        problem = L"is not a BMP, PNG, GIF or JPEG picture";
    if (!problem.empty())
        Report(at, FindingKind::BadPicture,
               std::wstring(what) + L" \"" + name + L"\" " + problem +
                   L": the menu cannot load it and shows nothing in its place");
}

// An empty name gives no finding, because Resolve refuses it. CheckLink and CheckButton therefore
// report a folder that is not named before they come here.
void Checker::CheckDiskFolder(const Place& at, const std::wstring& name, const wchar_t* what) {
    std::wstring path;
    Note(at, name, FileUse::Folder);
    if (!Resolve(name, path) || Files().IsFolder(path))
        return;
    Report(at, FindingKind::MissingFile,
           std::wstring(what) + L" \"" + name +
               L"\" is not a folder on disk (the menu does not take folders from the archive)");
}

// Looks in the same order as CheckResourceFile, archive first and then disk. The bytes of an entry
// are copied, so the caller owns them whichever source they came from.
bool Checker::ReadResource(const std::wstring& name, std::vector<uint8_t>& bytes) const {
    int32_t size = 0;
    if (const uint8_t* data = document_.GetArchiveData(Written(name), size)) {
        bytes.assign(data, data + size);
        return true;
    }
    std::wstring path;
    // Only a regular file: a pipe or device would never end.
    return Resolve(name, path) && Files().KindOf(path) == PathKind::kFile &&
           Files().ReadFile(path, bytes);
}

// Programs, archives to unpack and the icon: the menu takes them from disk only.
void Checker::CheckDiskFile(const Place& at, const std::wstring& name, const wchar_t* what,
                            FileUse use) {
    std::wstring path;
    if (!Resolve(name, path))
        return;
    // A member of an archive: the archive must be there.
    const size_t mark = ToLower(path).find(L".miroar?");
    // "C:\Menu\tools.miroar?setup.exe" becomes "C:\Menu\tools.miroar", so the archive is looked
    // for and not its member. The search for the question mark starts at the extension found
    // above.
    if (mark != std::wstring::npos)
        path.erase(path.find(L'?', mark));
    // Added directly and not through Note, which would resolve the name again and record the path
    // with the archive member still on it. A bare program name such as "notepad.exe" is recorded
    // too, although it gives no finding when it is missing.
    result_.references.push_back({at.file, at.section, at.key, name, path, use});
    if (OnDisk(path))
        return;
    // A program named without a folder may be found on the system's search path.
    if (name.find(L'\\') == std::wstring::npos && name.find(L'/') == std::wstring::npos &&
        HasExtension(name, L"exe"))
        return;
    Report(at, FindingKind::MissingFile,
           std::wstring(what) + L" \"" + name + L"\" is not on disk (the menu does not take it " +
               L"from the archive)");
}

// The size is to be used only after true. False covers a name that cannot be read as well as bytes
// from which ReadPictureSize gets no size.
bool Checker::ReadPicture(const std::wstring& name, int32_t& width, int32_t& height) const {
    std::vector<uint8_t> bytes;
    return ReadResource(name, bytes) && ReadPictureSize(bytes.data(), bytes.size(), width, height);
}

// A profile read from text came out of the archive, which is asked for the page's bare file name.
// For any other page the profile's own path is read and pageFile is not used.
bool Checker::ReadPageBytes(const CProfile& profile, const std::wstring& pageFile,
                            std::vector<uint8_t>& bytes) const {
    if (profile.IsFromText()) {
        int32_t size = 0;
        const uint8_t* data = document_.GetArchiveData(GetFileName(pageFile), size);
        if (data)
            bytes.assign(data, data + size);
        return data != nullptr;
    }
    return Files().ReadFile(profile.FilePath(), bytes);
}

// A note does not by itself make a page unreadable. An ANSI file gives an Encoding finding and
// true; UTF-16 without its mark gives an UnreadableText finding and false.
bool Checker::CheckEncoding(const std::wstring& file, const std::vector<uint8_t>& bytes,
                            bool inArchive) {
    bool unreadable = false;
    const std::wstring note =
        EncodingNote(DetectTextEncoding(bytes.data(), bytes.size()), inArchive, unreadable);
    if (!note.empty())
        Report({file, L"", L""}, unreadable ? FindingKind::UnreadableText : FindingKind::Encoding,
               note);
    return !unreadable;
}

void Checker::CheckName(const Place& at, const wchar_t* spec, const std::wstring& name,
                        const wchar_t* outcome) {
    // An empty name passes, so a key that is left out is not reported as an unknown name.
    if (name.empty() || InList(spec, name))
        return;
    Report(at, FindingKind::UnknownName,
           L"\"" + name + L"\" is not one of its names (letter case counts): " + outcome);
}

// Lets the reader of the font value parse it and judges by the number of fields it took: 0 means
// the whole value was refused, a number below kFieldCount that the rest keep their defaults. With
// 6 taken, the finding says "only 6 of 14 fields". The 14 is written out in that text and has to
// follow any change of kFieldCount.
void Checker::CheckFont(const Place& at, const std::wstring& record) {
    const std::wstring value = GetString(record, L"FONT", L"");
    if (value.empty())
        return;
    CMIRO_LogFont font;
    const int taken = font.ParseValue(value);
    if (taken == 0)
        Report(at, FindingKind::FontIgnored,
               L"the value is ignored (too short or malformed): the default font is used");
    else if (taken < CMIRO_LogFont::kFieldCount)
        Report(at, FindingKind::FontIgnored,
               L"only " + DecimalText(taken) + L" of 14 fields are read; the rest keep defaults");
    // The face is judged only when something was taken from the value; otherwise it would be the
    // default font that is examined. A value read in part can give this finding on top of the one
    // above.
    if (taken > 0 && !IsStandardFontFace(font.lfFaceName))
        Report(at, FindingKind::UncommonFont,
               L"\"" + font.lfFaceName +
                   L"\" is not a font every Windows PC has: where it is missing, another is shown");
}

// Compares the rectangle as written with the one the plan gave the object. An object gets at most
// one finding: one that is larger than the page is reported as such, and whether it also moved is
// not looked at.
void Checker::CheckPlacement(const Place& at, const PlannedObject& object) {
    const Rect& written = object.written;
    // A window of 800 x 600 leaves a page of 800 x 585, so an object 590 pixels high is too large
    // even though it would fit the window. One of exactly 585 is not.
    if (written.Width() > pageRect_.Width() || written.Height() > pageRect_.Height()) {
        Report(at, FindingKind::TooLarge,
               Describe(written) + L" is larger than the page's " + DecimalText(pageRect_.Width()) +
                   L" x " + DecimalText(pageRect_.Height()) +
                   L" pixels (the window less its 15-pixel bottom strip)");
        return;
    }
    if (object.position != written)
        Report(at, FindingKind::Moved,
               Describe(written) + L" is moved to " + Describe(object.position) +
                   L" to fit the page");
}

// Checks that a sub page can be opened and puts it in the queue for Run. It is called for links as
// well as for the entries of the submenu section, so the same page often comes here more than
// once.
void Checker::CheckSubPageTarget(const Place& at, const std::wstring& docFile) {
    if (docFile.empty())
        return;
    const std::wstring file = SubPageFile(source_.resourceFolder, docFile);
    if (file.empty()) {
        Report(at, FindingKind::NotMenuFile,
               L"\"" + docFile + L"\" does not end in .MENU: the menu does not open it");
        return;
    }
    // Recorded before the file is looked for and ahead of the test for pages already seen, so each
    // place that names the page has its own reference.
    result_.references.push_back({at.file, at.section, at.key, docFile, file, FileUse::Page});
    if (!InArchive(GetFileName(file)) && !OnDisk(file)) {
        Report(at, FindingKind::MissingFile,
               L"sub page \"" + docFile + L"\" is neither on disk nor in the archive");
        return;
    }
    // insert tells whether the key is new. Only then is the page queued, which ends a circle such
    // as page A linking to B and B back to A.
    if (seenPages_.insert(PageKey(file)).second)
        pending_.push_back({docFile, file});
}

// Serves a button's own link and the links of its popup items. keyPrefix is empty for the first
// and the item's key with a slash for the others, so a finding points at the right item.
void Checker::CheckLink(const Place& at, const std::wstring& keyPrefix, const CLink& link) {
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, keyPrefix + key}; };
    const std::wstring& name = link.FunctionName();
    CheckName(place(L"FUNC"), CLink::kFunctionSpec, name, L"the menu says it is not linked");
    // compare looks at the first 8 characters, the length of "%INTERN%", and counts letter case. A
    // name that begins so is not looked for as a file. An empty name goes on to CheckResourceFile,
    // which returns at once.
    if (link.ErrorFile().compare(0, 8, L"%INTERN%") != 0)
        CheckResourceFile(place(L"ERROR_FILE"), link.ErrorFile(), L"file");
    // Which keys are checked depends on the function: PlaySound looks at DOC_FILE, StartExe at
    // EXE_FILE. A file named under a key that the function has no case for here gives no finding.
    switch (link.Function().Value()) {
    case FunctionKind::SubMenu:
        CheckSubPageTarget(place(L"DOC_FILE"), link.DocFile());
        break;
    case FunctionKind::OpenDoc:
    case FunctionKind::Exit: {
        // Documents of the project's archive are taken out when their path names RESOURCE.
        const std::wstring doc = Written(link.DocFile());
        // The word may stand anywhere in the path, and its letter case counts. A path with it is
        // looked for in the archive and then on disk; a path without it must be on disk. The use
        // recorded with the reference follows the same split.
        const bool mayBePacked = doc.find(L"RESOURCE") != std::wstring::npos;
        if (!mayBePacked || !InArchive(doc))
            CheckDiskFile(place(L"DOC_FILE"), link.DocFile(), L"document",
                          mayBePacked ? FileUse::Resource : FileUse::Disk);
        else
            Note(place(L"DOC_FILE"), link.DocFile(), FileUse::Resource);
        if (!link.ExeFile().empty())
            CheckDiskFile(place(L"EXE_FILE"), link.ExeFile(), L"program");
        break;
    }
    case FunctionKind::StartExe:
        CheckDiskFile(place(L"EXE_FILE"), link.ExeFile(), L"program");
        break;
    case FunctionKind::ImageViewer:
        // The viewer shows a picture, so here the file must be whole and not just present, unlike
        // the sound below.
        CheckPicture(place(L"DOC_FILE"), link.DocFile(), L"picture");
        break;
    case FunctionKind::Find:
    case FunctionKind::Explore:
        // Reported here because CheckDiskFolder passes over an empty name in silence.
        if (link.FolderFile().empty())
            Report(place(L"FOLDER_FILE"), FindingKind::MissingFile,
                   L"the function names no FOLDER_FILE: the button does nothing");
        else
            CheckDiskFolder(place(L"FOLDER_FILE"), link.FolderFile(), L"folder");
        break;
    case FunctionKind::PlaySound:
        CheckResourceFile(place(L"DOC_FILE"), link.DocFile(), L"sound");
        break;
    case FunctionKind::Unpack:
        CheckDiskFile(place(L"DOC_FILE"), link.DocFile(), L"archive");
        break;
    default:
        break;
    }
}

// Covers the settings that are read from the main page alone: icon, splash screen and access.
// CheckPage calls it for no sub page.
void Checker::CheckMainPageSettings(const CMenuPage& page, const std::wstring& file) {
    const CProfile& profile = page.Profile();
    if (!page.IconFile().empty()) {
        std::wstring path;
        Note({file, PageSections::kWindow, L"ICONFILE"}, page.IconFile(), FileUse::Disk);
        if (Resolve(page.IconFile(), path) && !OnDisk(path))
            Report({file, PageSections::kWindow, L"ICONFILE"}, FindingKind::MissingFile,
                   L"icon \"" + page.IconFile() +
                       L"\" is not on disk (the menu reads icons from disk only)");
    }
    // The page reader switches a splash screen without picture off; the raw switch tells.
    const std::wstring splash = profile.ReadString(PageSections::kSplash, L"ENABLE", L"");
    // Read as a number, so a switch written as "0" counts as off, just like a key that is missing.
    if (!splash.empty() && WToL(splash) != 0) {
        if (page.SplashFile().empty())
            Report({file, PageSections::kSplash, L"ENABLE"}, FindingKind::SplashWithoutPicture,
                   L"the splash screen is on but names no BGIMAGEFILE: it is not shown");
        else
            CheckPicture({file, PageSections::kSplash, L"BGIMAGEFILE"}, page.SplashFile(),
                         L"splash picture");
    }
    // Only the main page's access settings are applied.
    CAccessControl access;
    access.Read(profile);
    // The stored form of the password is enough here, as the test only asks whether there is one;
    // nothing is decoded.
    if (access.PasswordOn() && access.PasswordCodeStored().empty())
        Report({file, PageSections::kAccess, L"PASSWORD_EN"}, FindingKind::PasswordWithoutCode,
               L"the password is on but PASSWORD is empty: no entry opens the menu");
    if (access.AgreementOn())
        CheckResourceFile({file, PageSections::kAccess, L"LICENSEFILE"}, access.AgreementFile(),
                          L"agreement text");
    if (access.NoteOn())
        CheckResourceFile({file, PageSections::kAccess, L"NOTEFILE"}, access.NoteFile(),
                          L"note text");
}

// Finds numbered sections that stand in the page text but not in the plan, and tells which of two
// causes kept them out: no presence key, or too many missing numbers before them. names must be in
// upper case when anyCase is set, as CheckPage prepares them.
void Checker::CheckSectionNumbers(const CProfile& profile, const std::wstring& file,
                                  const ObjectKindRow& kind, const PagePlan& plan,
                                  const std::set<std::wstring>& names, bool anyCase) {
    std::set<std::wstring> reached;
    for (const PlannedObject& object : plan.objects)
        reached.insert(object.section);
    // Refused objects count as reached, since ReportRefused tells about them; without this they
    // would get a second finding with a wrong cause.
    for (const RefusedObject& object : plan.refused)
        reached.insert(object.section);
    // A kind without a prefix has no numbered sections, so there is nothing to count.
    if (!kind.prefix)
        return;
    // The numbers of the kind that the page has sections for, in the order the menu counts.
    std::set<int> numbers;
    const std::wstring prefix = anyCase ? ToUpper(kind.prefix) : std::wstring(kind.prefix);
    for (const std::wstring& name : names) {
        // The name must be the prefix and exactly three characters more; whether those are a
        // proper number is settled below.
        if (name.size() != prefix.size() + 3 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const int number = static_cast<int>(WToL(name.substr(prefix.size())));
        // The section name is built again from the number and must equal the one written. With the
        // prefix "P-", "P-007" gives 7 and matches, while "P-+07" also gives 7 but is rebuilt as
        // "P-007" and is left out.
        const std::wstring section = SectionName(kind, number);
        if (number >= 0 && number <= kLastSectionNumber &&
            (anyCase ? ToUpper(section) : section) == name)
            numbers.insert(number);
    }
    for (const int number : numbers) {
        const std::wstring section = SectionName(kind, number);
        if (reached.count(section))
            continue;
        // The presence key is looked at first: a section without it would be skipped even if the
        // count reached it, so the advice about missing numbers would not help.
        if (profile.ReadString(section, kind.presenceKey, L"").empty())
            Report({file, section, kind.presenceKey}, FindingKind::MissingPresenceKey,
                   std::wstring(L"the section has no ") + kind.presenceKey +
                       L", so the menu skips it");
        else
            Report({file, section, L""}, FindingKind::UnreachedSection,
                   L"the menu stops looking for " + std::wstring(kind.prefix) + L"sections after " +
                       DecimalText(kind.missLimit) + L" missing numbers and never reads this one");
    }
}

// The wording depends on the kind alone: buttons, the tooltip area and the remaining kinds each
// have a sentence of their own. The limit of 100 is written out in these texts and must follow the
// planner's.
void Checker::ReportRefused(const std::wstring& file, const RefusedObject& object) {
    const wchar_t* message =
        object.kind == ObjectKind::Button
            ? L"the page has more than 100 buttons: this one is not made"
        : object.kind == ObjectKind::Tooltip
            ? L"the page's 100 object ids are taken: the tooltip area is not made"
            : L"the page has more than 100 images, group boxes, texts and text viewers: this one "
              L"is not made";
    Report({file, object.section, L""}, FindingKind::TooManyObjects, message);
}

// Checks the button's own keys, then its link, its popup items and its list box. The button's keys
// and its link are read from one record, so the link is checked with the values the menu would
// take.
void Checker::CheckButton(const Place& at, const PlannedObject& button) {
    const std::wstring& record = button.record;
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, key}; };
    CheckPlacement(place(L"POSITION"), button);
    const ObjectRecord keys(ObjectKind::Button, record);
    const std::wstring style = keys.Text(L"TYPE");
    CheckName(place(L"TYPE"), Button().NamesOf(L"TYPE"), style,
              L"the button is drawn like TRANSPARENT and keeps its size");
    CheckName(place(L"FRAMETYPE"), Button().NamesOf(L"FRAMETYPE"), keys.Text(L"FRAMETYPE"),
              L"the button gets no frame");
    CheckFont(place(L"FONT"), record);
    const std::wstring image = keys.Text(L"IMAGEFILE");
    // IMAGEFILE matters only to these two styles, so a name left over under another style is not
    // checked. An unknown style has been reported just above.
    if ((style == L"IMAGE" || style == L"BITMAP") && !image.empty()) {
        CheckPicture(place(L"IMAGEFILE"), image, L"picture");
        int32_t width = 0, height = 0;
        // Three equal strips and one row make the height 3n + 1: 61 is 3 x 20 + 1 and passes, 60
        // leaves the remainder 0 and is reported. A picture whose size cannot be read is passed
        // over here.
        if (style == L"BITMAP" && ReadPicture(image, width, height) && height % 3 != 1)
            Report(place(L"IMAGEFILE"), FindingKind::BitmapHeight,
                   L"the picture is " + DecimalText(height) +
                       L" pixels high: a BITMAP picture holds three equal strips and one row");
    }
    CLink link;
    link.ReadFromRecord(record);
    CheckLink(at, L"", link);

    for (const PlannedPopupItem& item : button.popupItems) {
        // An item's value is a record of the same form as a button's, so the same reader and the
        // same link check serve both.
        CLink itemLink;
        itemLink.ReadFromRecord(item.value);
        CheckLink(at, PopupItemKey(item.number) + L"/", itemLink);
    }
    if (button.listBoxRefused)
        Report(place(L"OPTION"), FindingKind::TooManyObjects,
               L"an eleventh list box on the page: this button gets none");
    // The list box's value is looked at only when the plan gave it an id; a button without a list
    // box has kNoId.
    if (button.listBoxId != CIDManager::kNoId) {
        const std::wstring folder =
            ObjectRecord(ObjectKind::ListBox, button.listBoxValue).Text(L"FOLDER");
        // The empty folder has to be caught here, as CheckDiskFolder gives no finding for it.
        if (folder.empty())
            Report(place(L"LISTBOX"), FindingKind::MissingFile,
                   L"the list box names no FOLDER: it lists nothing");
        else
            CheckDiskFolder(place(L"LISTBOX"), folder, L"list box folder");
    }
}

// Judges the rectangle as written, as a text viewer is not moved into the page like the other
// objects. One that ends exactly on the page's right or bottom edge passes.
void Checker::CheckTextViewerPlacement(const Place& at, const PlannedObject& viewer) {
    const Rect& r = viewer.written;
    if (r.right <= pageRect_.right && r.bottom <= pageRect_.bottom)
        return;
    const std::wstring page =
        DecimalText(pageRect_.Width()) + L" x " + DecimalText(pageRect_.Height()) + L" pixels";
    // On a page of 800 x 585, a viewer at (800,0,900,100) begins where the page ends and is not
    // seen at all, while one at (700,100,900,300) loses its right half.
    if (r.left >= pageRect_.right || r.top >= pageRect_.bottom)
        Report(at, FindingKind::OutsidePage,
               Describe(r) + L" lies outside the page's " + page +
                   L": a text viewer is not moved into the page, so it is not seen");
    else
        Report(at, FindingKind::OutsidePage,
               Describe(r) + L" reaches past the page's " + page +
                   L": a text viewer is not moved into the page, so the part outside is cut off");
}

// Picks the checks by the keys a kind has. The position check of a text viewer differs from that
// of the others, and a button has a method of its own for its links and items.
void Checker::CheckObject(const std::wstring& file, const PlannedObject& object) {
    const Place at{file, object.section, L""};
    auto place = [&](const wchar_t* key) { return Place{file, object.section, key}; };
    const std::wstring& record = object.record;
    const ObjectRecord keys(object.kind, record);
    switch (object.kind) {
    case ObjectKind::Button:
        CheckButton(at, object);
        break;
    case ObjectKind::Image:
        CheckPlacement(place(L"POSITION"), object);
        CheckPicture(place(L"IMAGEFILE"), keys.Text(L"IMAGEFILE"), L"picture");
        break;
    case ObjectKind::GroupBox:
        CheckPlacement(place(L"POSITION"), object);
        CheckName(place(L"BARSTYLE"), KindRow(ObjectKind::GroupBox).NamesOf(L"BARSTYLE"),
                  keys.Text(L"BARSTYLE"), L"the bar is drawn SOLID");
        CheckFont(place(L"FONT"), record);
        break;
    case ObjectKind::Static:
    case ObjectKind::Tooltip:
        CheckPlacement(place(L"POSITION"), object);
        CheckFont(place(L"FONT"), record);
        break;
    case ObjectKind::TextViewer:
        CheckTextViewerPlacement(place(L"POSITION"), object);
        CheckResourceFile(place(L"TEXTFILE"), keys.Text(L"TEXTFILE"), L"text file");
        break;
    case ObjectKind::ListBox: // carried by a button, never planned on its own
        break;
    }
}

// Checks one page in both views and adds it to the result's pages. isMain also decides whether the
// window, splash and access settings are checked, and how a wrong page type is described.
void Checker::CheckPage(CMenuPage& page, const std::wstring& pageFile, bool isMain) {
    const std::wstring file = Label(pageFile);
    const CProfile& profile = page.Profile();
    // A page that was not opened gives no findings and no entry among the result's pages.
    if (!profile.IsOpen())
        return;
    // The page text itself, for its encoding and for what it holds that the menu never reads.
    const bool fromText = profile.IsFromText();
    std::vector<uint8_t> bytes;
    // Bytes that could not be read count as decodable. So decodable is false only after
    // CheckEncoding has reported the page, and the finding about a page without sections is then
    // left out as a mere consequence.
    const bool decodable =
        !ReadPageBytes(profile, pageFile, bytes) || CheckEncoding(file, bytes, fromText);
    std::wstring text;
    if (fromText)
        source_.archive->GetEntryText(GetFileName(pageFile), text);
    else
        text = DecodeText(bytes.data(), bytes.size());
    const std::wstring lineEnds = LineEndsNote(text, fromText);
    if (!lineEnds.empty())
        Report({file, L"", L""}, FindingKind::LineEnds, lineEnds);
    // The second argument is the rule for letter case, passed on as anyCase from here: names in a
    // disk page match in any case, names in an archive page only as written.
    const std::vector<ScannedSection> sections = ScanPageText(text, !fromText);
    // One section of a known kind is enough, even if the page makes no object from it.
    const bool holdsPage =
        std::any_of(sections.begin(), sections.end(), [&](const ScannedSection& section) {
            return SectionKindOf(section.name, !fromText) != SectionKind::Unknown;
        });
    // The main page needs no such test: Run has already given up on a project whose main page is
    // not valid.
    if (!isMain && decodable && !holdsPage)
        Report({file, L"", L""}, FindingKind::NoPage,
               L"the file holds no section the menu reads: the sub page shows as an empty "
               L"window");
    CheckName({file, PageSections::kMenu, L"PAGETYPE"}, CMenuPage::kPageTypeSpec,
              profile.ReadString(PageSections::kMenu, L"PAGETYPE", L""),
              isMain ? L"the menu takes it as neither MAINPAGE nor SUBPAGE"
                     : L"the menu makes it SUBPAGE");
    if (page.UseBgImage())
        CheckPicture({file, PageSections::kWindow, L"BGIMAGEFILE"}, page.BgImageFile(),
                     L"background picture");
    if (page.BgSoundOn())
        CheckResourceFile({file, PageSections::kWindow, L"BGSOUNDFILE"}, page.BgSoundFile(),
                          L"background sound");
    if (isMain)
        CheckMainPageSettings(page, file);
    // Each number is tried, so a gap in the numbering ends nothing here, unlike the numbering of
    // the object sections. Number 7 asks for the key "SUBMENU-007".
    for (int number = 0; number <= kLastSectionNumber; ++number) {
        const std::wstring key = PageSections::kSubmenuKeyPrefix + DecimalText(number, 3);
        const std::wstring name = profile.ReadString(PageSections::kSubmenus, key, L"");
        if (!name.empty())
            CheckSubPageTarget({file, PageSections::kSubmenus, key}, name);
    }

    // Brought to upper case for a disk page, the form that CheckSectionNumbers compares with.
    std::set<std::wstring> names;
    for (const ScannedSection& section : sections)
        names.insert(fromText ? section.name : ToUpper(section.name));

    // The objects as the menu makes them. The tooltip object is made on every page; only a
    // section the designer wrote is checked.
    const PagePlan plan = PlanPage(profile, pageRect_, std::wstring());
    // Goes through the plan once for each kind, which groups the findings by kind in the order of
    // ObjectKinds and not in the order the plan holds the objects.
    auto checkKind = [&](ObjectKind kind) {
        for (const PlannedObject& object : plan.objects)
            if (object.kind == kind)
                CheckObject(file, object);
        for (const RefusedObject& object : plan.refused)
            if (object.kind == kind)
                ReportRefused(file, object);
    };
    for (const ObjectKindRow& kind : ObjectKinds()) {
        if (kind.prefix) {
            CheckSectionNumbers(profile, file, kind, plan, names, !fromText);
            checkKind(kind.kind);
        } else if (kind.section && names.count(kind.section) != 0) {
            checkKind(kind.kind);
        }
    }
    // Comes after the object checks and leaves out numbered sections that have no object, since
    // the loop above has reported those.
    CheckSections(profile, file, sections, plan, !fromText);
    result_.pages.push_back({file, pageFile, plan});
}

// Goes through the sections in the order of the text, joins each one to its planned object if it
// has one, and has its keys checked.
void Checker::CheckSections(const CProfile& profile, const std::wstring& file,
                            const std::vector<ScannedSection>& sections, const PagePlan& plan,
                            bool anyCase) {
    // The planned objects by their sections' names (the last of a name, as the menu keeps it).
    std::unordered_map<std::wstring, const PlannedObject*> objects;
    // The map keeps pointers into the plan, which must stay unchanged while the sections are
    // checked.
    for (const PlannedObject& planned : plan.objects)
        objects[anyCase ? ToUpper(planned.section) : planned.section] = &planned;
    for (const ScannedSection& section : sections) {
        const SectionKind kind = SectionKindOf(section.name, anyCase);
        // A section of unknown name is reported only when it resembles a known one. A name that is
        // like none of them may be meant for something else and is passed over.
        if (kind == SectionKind::Unknown) {
            const std::wstring near = NearestSectionName(section.name);
            if (!near.empty())
                Report({file, section.name, L""}, FindingKind::UnknownSection,
                       L"[" + section.name + L"] is not a section the menu reads; did you mean " +
                           near + L"? The menu ignores this section and its keys");
            continue;
        }
        // An object section counts when the menu made its object; sections it skipped or never
        // reached are told about already.
        const auto planned = objects.find(anyCase ? ToUpper(section.name) : section.name);
        const PlannedObject* object = planned == objects.end() ? nullptr : planned->second;
        // Depends on the order of the enumeration: the kinds from Image to TextViewer must be the
        // numbered object sections and nothing else. A new kind put between them is treated as
        // one.
        const bool numbered = kind >= SectionKind::Image && kind <= SectionKind::TextViewer;
        if (numbered && !object)
            continue;
        CheckSectionKeys(profile, file, section, kind, object, anyCase);
    }
}

// Works in three parts: the keys as written, then the popup items of a button, and last a POSITION
// that is missing. object is null for a section that makes no object, such as the window's, and
// the last part is then left out.
void Checker::CheckSectionKeys(const CProfile& profile, const std::wstring& file,
                               const ScannedSection& section, SectionKind kind,
                               const PlannedObject* object, bool anyCase) {
    const std::wstring reader = SectionKindReader(kind);
    auto written = [&](const std::wstring& key) {
        return std::any_of(section.keys.begin(), section.keys.end(), [&](const std::wstring& k) {
            return anyCase ? EqualsNoCase(k, key) : k == key;
        });
    };
    // Remembers that a misspelt POSITION has been explained. For "POSITON" the message already
    // names the default place, so the finding about a missing POSITION at the end would say the
    // same twice.
    bool positionMisspelt = false;
    for (size_t keyIndex = 0; keyIndex < section.keys.size(); ++keyIndex) {
        const std::wstring& key = section.keys[keyIndex];
        const Place at{file, section.name, key};
        if (!IsKnownKey(kind, key, anyCase)) {
            // Some sections may hold keys of other names; an unknown key there is no mistake.
            if (TakesOtherKeys(kind))
                continue;
            const std::wstring near = NearestKey(kind, key);
            std::wstring message = key + L" is not a key " + reader + L" reads";
            if (!near.empty()) {
                message += L"; did you mean " + near + L"?";
                positionMisspelt = positionMisspelt || near == L"POSITION";
            } else {
                message += L".";
            }
            message += L" The menu ignores it";
            // The default is mentioned only when the right key is not written as well. With both
            // "POSITON" and POSITION in the section, the misspelt one is ignored and the right one
            // still counts.
            if (!near.empty() && !written(near)) {
                if (near == L"POSITION" && object)
                    message += L", and without POSITION the object takes its default place " +
                               Describe(object->written);
                else
                    message += L", and without " + near + L" it takes its default";
            }
            Report(at, FindingKind::UnknownKey, message);
            continue;
        }
        const std::vector<KnownKey>& known = KnownKeysOf(kind);
        // Letter case can be left out of this search, because a key in the wrong case for this
        // page has already been turned away as unknown.
        const auto match = std::find_if(known.begin(), known.end(), [&](const KnownKey& k) {
            return EqualsNoCase(k.name, key);
        });
        const bool link = match != known.end() && match->syntax == ValueSyntax::Link;
        // section.written runs parallel to section.keys, so the same index gives the text as the
        // page wrote it. The note compares that with how the menu takes it, and a link has its own
        // rule.
        const std::wstring apart =
            ReadsApartNote(section.written[keyIndex], link, profile.IsFromText());
        if (!apart.empty())
            Report(at, FindingKind::ReadsApart, apart);
        if (match == known.end())
            continue; // a numbered key ("SUBMENU-000", "Item-00"): checked as a link or page
        // The switch of the hexadecimal pairs is the one value the menu reads as written.
        const std::wstring value = IsHexPairsSwitch(section.name, key)
                                       ? profile.ReadUndecoded(section.name, key, L"")
                                       : profile.ReadString(section.name, key, L"");
        // Judges the value after the profile's decoding, not the raw text, so a value stored in
        // encoded form is tested for what the menu gets from it.
        const std::wstring note = MalformedValueNote(match->syntax, value);
        if (!note.empty())
            Report(at, FindingKind::MalformedValue, L"\"" + value + L"\" " + note);
        if (match->syntax == ValueSyntax::Link)
            CheckLinkEntries(profile, {file, section.name, L"LINK"}, profile.ReadLink(section.name),
                             kLinkSeparator, false);
    }
    // The item keys are numbered and have no row in the list of known keys, so the loop above left
    // them with their values unread. Each item is a record of its own, with another separator than
    // LINK.
    if (kind == SectionKind::Button)
        for (int number = 0; number < kPopupItemCount; ++number) {
            const std::wstring key = PopupItemKey(number);
            const std::wstring item = profile.ReadString(section.name, key, L"");
            if (!item.empty())
                CheckLinkEntries(profile, {file, section.name, key}, item, kRecordSeparator, true);
        }
    // Needs an object, as only then is there a default place to name.
    if (object && !written(L"POSITION") && !positionMisspelt)
        Report({file, section.name, L"POSITION"}, FindingKind::MissingPosition,
               L"the section has no POSITION: " + reader + L" is placed at its default " +
                   Describe(object->written));
}

// Splits the value into its KEY=value entries and checks each key. isItem tells a popup item from
// the LINK value: an item may also hold TEXT, and the button's own keys do not hide what it says.
void Checker::CheckLinkEntries(const CProfile& profile, const Place& at, const std::wstring& value,
                               wchar_t separator, bool isItem) {
    // A copy, since TEXT is added for an item and must not get into the shared list.
    std::vector<KnownKey> known = LinkKeys();
    if (isItem)
        known.push_back({L"TEXT", ValueSyntax::Text});
    // The button's own keys as one record text. It stays empty for an item, which switches the
    // test for hidden keys off.
    const std::wstring own =
        isItem ? std::wstring() : profile.ReadSection(at.section, Button().keyList);
    for (const std::wstring& entry : SplitAt(value, separator)) {
        const size_t equals = entry.find(L'=');
        const size_t first = SkipSpacesAndTabs(entry, 0, entry.size());
        // Passes over an entry without an equals sign and one with nothing but blanks before it,
        // such as "  =x". Blanks ahead of a key are left off, so " FUNC=x" gives the key FUNC.
        if (equals == std::wstring::npos || first >= equals)
            continue;
        const std::wstring key = entry.substr(first, equals - first);
        const Place place{at.file, at.section, at.key + L"/" + key};
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [&](const KnownKey& k) { return k.name == key; });
        if (!isKnown) {
            std::wstring nearest;
            // Takes the first key in the list that is at most two edits away, not the closest one.
            // "DOC_FLE", one letter short of DOC_FILE, is found this way.
            for (const KnownKey& k : known)
                if (nearest.empty() && EditDistance(key, k.name, 2) <= 2)
                    nearest = k.name;
            Report(
                place, FindingKind::UnknownKey,
                key + L" is not a key of a function link" +
                    (nearest.empty() ? std::wstring(L".") : L"; did you mean " + nearest + L"?") +
                    L" The menu ignores it");
            continue;
        }
        // The button's record holds each of its own keys, written or not, ahead of the link's.
        if (!own.empty() && own.find(key + L"=") != std::wstring::npos) {
            // An own key that is empty hides the link's entry just as one with a value does, so
            // the finding is made in both cases and only its wording differs.
            const std::wstring taken = GetString(own, key, L"");
            Report(place, FindingKind::ShadowedLinkKey,
                   key + L"=" + entry.substr(equals + 1) +
                       L" inside LINK is never read: the button's own " + key +
                       (taken.empty() ? L" (empty here)" : L" (\"" + taken + L"\")") +
                       L" comes first, so the menu takes that. Write " + key +
                       L" as a key of the section instead");
        }
    }
}

// The order counts: the document must be loaded before any archive lookup, the page area must be
// known before objects are planned, and the main page is checked first because it fills the queue.
bool Checker::Run() {
    if (!LoadOpenedProject(source_, document_)) {
        result_.error = source_.damagedArchive
                            ? L"the archive is damaged (cut short or broken): the menu says so "
                              L"and shows no page"
                            : L"the project file cannot be read";
        return false;
    }
    CMenuPage& main = document_.MainPage();
    // A main page that is not valid ends the check. The bytes are then examined for a better
    // reason, since an empty file or one in an encoding the menu cannot read also looks like a
    // project without a main page.
    if (!main.IsValid()) {
        result_.error = L"the project names no main page ([MENU] NAME and PAGETYPE)";
        std::vector<uint8_t> bytes;
        if (ReadPageBytes(main.Profile(), source_.pageFile, bytes)) {
            bool unreadable = false;
            const TextEncoding encoding = DetectTextEncoding(bytes.data(), bytes.size());
            const std::wstring note =
                EncodingNote(encoding, main.Profile().IsFromText(), unreadable);
            if (encoding == TextEncoding::Empty)
                result_.error = L"the project file is empty";
            else if (unreadable)
                result_.error += L"; " + note;
        }
        return false;
    }
    // Every page is shown in the main page's window: its size, or its background picture's.
    int32_t width = main.Width(), height = main.Height();
    int32_t pictureWidth = 0, pictureHeight = 0;
    // The picture's size replaces the written one only if it can be read; otherwise the page's own
    // width and height stand.
    if (main.UseBgImage() && ReadPicture(main.BgImageFile(), pictureWidth, pictureHeight)) {
        width = pictureWidth;
        height = pictureHeight;
    }
    // A window of 800 x 600 gives the rectangle (0,0,800,585).
    pageRect_ = {0, 0, width, height - kBottomStrip};

    // Entered before the main page is checked, so a link back to it from any page does not queue
    // it as a sub page.
    seenPages_.insert(PageKey(source_.pageFile));
    CheckPage(main, source_.pageFile, true);
    while (!pending_.empty()) {
        // A copy, because the entry is removed next and CheckPage may add to the queue while the
        // page is being checked.
        const PendingPage next = pending_.front();
        pending_.pop_front();
        // A page that does not load gives a null pointer and is passed over.
        if (CMenuPage* page = document_.LoadSubPage(next.name, next.file))
            CheckPage(*page, next.file, false);
    }
    return true;
}

} // namespace

// The kinds listed are warnings and the rest are errors, so a new kind counts as an error until it
// is added here.
FindingSeverity SeverityOf(FindingKind kind) {
    switch (kind) {
    case FindingKind::Moved:
    case FindingKind::TooLarge:
    case FindingKind::FontIgnored:
    case FindingKind::Encoding:
    case FindingKind::MissingPosition:
    case FindingKind::OutsidePage:
    case FindingKind::LineEnds:
    case FindingKind::ReadsApart:
    case FindingKind::UncommonFont:
        return FindingSeverity::Warning;
    default:
        return FindingSeverity::Error;
    }
}

// The short names of the kinds, in the order of the enumeration.
const wchar_t* const kFindingKindNames[] = {
    L"unreached-section",      // UnreachedSection
    L"missing-presence-key",   // MissingPresenceKey
    L"too-many-objects",       // TooManyObjects
    L"moved",                  // Moved
    L"too-large",              // TooLarge
    L"missing-file",           // MissingFile
    L"not-menu-file",          // NotMenuFile
    L"unknown-name",           // UnknownName
    L"font-ignored",           // FontIgnored
    L"bitmap-height",          // BitmapHeight
    L"password-without-code",  // PasswordWithoutCode
    L"splash-without-picture", // SplashWithoutPicture
    L"encoding",               // Encoding
    L"unreadable-text",        // UnreadableText
    L"unknown-key",            // UnknownKey
    L"unknown-section",        // UnknownSection
    L"malformed-value",        // MalformedValue
    L"missing-position",       // MissingPosition
    L"shadowed-link-key",      // ShadowedLinkKey
    L"no-page",                // NoPage
    L"bad-picture",            // BadPicture
    L"outside-page",           // OutsidePage
    L"line-ends",              // LineEnds
    L"reads-apart",            // ReadsApart
    L"uncommon-font",          // UncommonFont
};
// Catches a missing or surplus name, but not two names in the wrong order. It counts up to
// UncommonFont, so a kind added after that one must take its place here.
static_assert(std::size(kFindingKindNames) == static_cast<size_t>(FindingKind::UncommonFont) + 1);

const wchar_t* FindingKindName(FindingKind kind) {
    return TextOfValue(kFindingKindNames, kind);
}

// The caller tells the outcomes apart by readable and error: a project that does not open or whose
// main page is not valid comes back with the reason in error and without findings or pages.
ProjectCheckResult CheckProject(const std::wstring& path) {
    ProjectCheckResult result;
    OpenedProject source;
    if (!OpenProjectAt(path, source, result.error))
        return result;
    // Set before the check runs, so the result names the project file even when the project turns
    // out to be unreadable.
    result.projectFile = source.projectPath;
    Checker checker(source, result);
    result.readable = checker.Run();
    if (!result.readable) {
        result.findings.clear();
        result.pages.clear();
    }
    return result;
}
