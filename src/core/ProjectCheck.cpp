/*
 * Walks a menu project from its main page through the sub pages it names and records what the
 * designer wrote that the menu would skip, change or fail to find. CheckProject opens the source
 * and hands it to a Checker, whose Run loads the document, fixes the page rectangle and checks one
 * page after another. CheckPage plans the page's objects and sends each to the check for its kind;
 * links and sub-menu lists met on the way put further pages into the queue. Findings and plans
 * gather in the caller's result.
 */
#include "core/ProjectCheck.h"

#include "core/CAccessControl.h"
#include "core/CFileArchive.h"
#include "core/CLink.h"
#include "core/CMIRO_LogFont.h"
#include "core/CMenuDoc.h"
#include "core/ObjectSpecs.h"
#include "core/PagePlan.h"
#include "core/PathUtil.h"
#include "core/PictureSize.h"
#include "core/Platform.h"
#include "core/ProjectOpen.h"
#include "core/SectionRecord.h"
#include "core/Text.h"

#include <deque>
#include <memory>
#include <set>

namespace {

const wchar_t kCurrentDir[] = L"%CURRENTDIR%";
// The window's client area loses this strip at the bottom for the page's objects.
constexpr int kBottomStrip = 15;

std::wstring Describe(const Rect& r) {
    return L"(" + DecimalText(r.left) + L"," + DecimalText(r.top) + L"," + DecimalText(r.right) +
           L"," + DecimalText(r.bottom) + L")";
}

// The name is turned into an index and back. Only a name that comes back unchanged, letter case
// included, counts as listed, so an index that stands for some other name cannot pass as a match.
bool InList(const wchar_t* spec, const std::wstring& name) {
    const CEnumValue values(spec);
    return values.NameAt(values.IndexOf(name)) == name;
}

// The size test comes first, so a text shorter than the start is simply no match.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// The names of the sections a page text holds, upper-cased when names match without regard to
// case (a disk file), as written otherwise (an archive text).
std::set<std::wstring> SectionNames(const std::wstring& text, bool anyCase) {
    std::set<std::wstring> names;
    for (const std::wstring& line : SplitLines(text)) {
        const size_t first = line.find_first_not_of(L" \t");
        if (first == std::wstring::npos || line[first] != L'[')
            continue;
        const size_t close = line.find(L']', first);
        if (close == std::wstring::npos)
            continue;
        // Takes the text between the brackets untrimmed: a line with blanks, [IMAGE-001] and a
        // trailing remark gives IMAGE-001. Lines without a closing bracket were passed over above.
        std::wstring name = line.substr(first + 1, close - first - 1);
        names.insert(anyCase ? ToUpper(name) : name);
    }
    return names;
}

// Serves one run over one project. It keeps references to the source and the result, so both must
// outlive it, and its document_ registers itself as CMenuDoc::Current() on construction.
class Checker {
public:
    Checker(OpenedProject& source, ProjectCheckResult& result) : source_(source), result_(result) {}

    // False means that the project could not be read or has no valid main page. Findings, however
    // many, still give true.
    bool Run();

private:
    // Where a finding belongs. The key is empty when the whole section is meant, and for a popup
    // item it carries the item's name in front, as in Item-12/DOC_FILE.
    struct Place {
        std::wstring file, section, key;
    };
    // The name is the target as the designer wrote it, under which the document files the page;
    // file is what SubPageFile made of it.
    struct PendingPage {
        std::wstring name, file;
    };

    void Report(const Place& at, FindingKind kind, const std::wstring& message) {
        result_.findings.push_back({at.file, at.section, at.key, message, kind});
    }
    std::wstring Label(const std::wstring& file) const;
    std::wstring PageKey(const std::wstring& file) const;

    // Names as the menu resolves them. Resolve gives the disk path that a name stands for, or
    // false for a name that lies outside the project (a web address, another drive, a
    // placeholder that only the running menu knows).
    bool Resolve(std::wstring name, std::wstring& path) const;
    // The name with "%CURRENTDIR%" replaced, as the menu asks the archive for it.
    std::wstring Written(std::wstring name) const;
    bool InArchive(const std::wstring& name) const;
    bool OnDisk(const std::wstring& name) const;
    // The argument what opens the message, so it is a noun such as picture or sound.
    void CheckResourceFile(const Place& at, const std::wstring& name, const wchar_t* what);
    void CheckDiskFile(const Place& at, const std::wstring& name, const wchar_t* what);
    bool ReadPicture(const std::wstring& name, int32_t& width, int32_t& height) const;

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
                             const NumberedSections& kind, const PagePlan& plan,
                             const std::set<std::wstring>& names, bool anyCase);
    void ReportRefused(const std::wstring& file, const RefusedObject& object);
    void CheckObject(const std::wstring& file, const PlannedObject& object);
    void CheckButton(const Place& at, const PlannedObject& button);

    OpenedProject& source_;
    ProjectCheckResult& result_;
    CMenuDoc document_;
    // Set by Run before the first page is checked. Planning and the placement check both use it,
    // so they judge objects against the same area.
    Rect pageRect_;
    // Holds PageKey values, entered when a page is queued rather than when it is checked. Two
    // links to one page therefore queue it once, and pages that link to each other do not loop.
    std::set<std::wstring> seenPages_;
    std::deque<PendingPage> pending_;
};

// Gives the file name findings carry: the bare entry name for an archive, else the path below the
// base folder. The added backslash keeps neighbours apart: with base C:\Menu, the path
// C:\Menu2\a.menu stays whole.
std::wstring Checker::Label(const std::wstring& file) const {
    if (source_.archive)
        return GetFileName(file);
    const std::wstring base = source_.baseFolder + L"\\";
    return StartsWithNoCase(file, base) ? file.substr(base.size()) : file;
}

// In an archive the bare file name identifies a page, so two paths ending in the same name are one
// page. On disk the whole path counts, without regard to case.
std::wstring Checker::PageKey(const std::wstring& file) const {
    return ToUpper(source_.archive ? GetFileName(file) : file);
}

bool Checker::Resolve(std::wstring name, std::wstring& path) const {
    // Replaced before the test for a percent sign, so that a sign still left marks a placeholder
    // with no known value here.
    ReplaceFirst(name, kCurrentDir, source_.baseFolder);
    const std::wstring lower = ToLower(name);
    // The empty name has to be turned down here, because the test for an absolute path below reads
    // name[0].
    if (name.empty() || name.find(L'%') != std::wstring::npos ||
        lower.find(L"://") != std::wstring::npos || StartsWithNoCase(name, L"mailto:") ||
        StartsWithNoCase(name, L"www."))
        return false;
    // Comes before the test for absolute paths, since a path inside the project is usually
    // absolute too. With base C:\Menu, C:\Menu\a.bmp is accepted, D:\a.bmp is refused, and a plain
    // a.bmp is joined to the base.
    if (StartsWithNoCase(name, source_.baseFolder + L"\\")) {
        path = name;
        return true;
    }
    const bool absolute =
        (name.size() >= 2 && name[1] == L':') || name[0] == L'\\' || name[0] == L'/';
    if (absolute)
        return false;
    path = JoinPath(source_.baseFolder, name);
    return true;
}

std::wstring Checker::Written(std::wstring name) const {
    ReplaceFirst(name, kCurrentDir, source_.baseFolder);
    return name;
}

bool Checker::InArchive(const std::wstring& name) const {
    int32_t size = 0;
    return document_.GetArchiveData(name, size) != nullptr;
}

bool Checker::OnDisk(const std::wstring& path) const {
    return Files().Exists(path);
}

// Pictures, sounds and texts: the archive entry of that name or file name, else the disk file.
void Checker::CheckResourceFile(const Place& at, const std::wstring& name, const wchar_t* what) {
    std::wstring path;
    // The archive is asked before Resolve, so a name found there passes even if it has no disk
    // path. An empty name or one outside the project gives no finding, as nothing can be said
    // about it.
    if (name.empty() || InArchive(Written(name)) || !Resolve(name, path) || OnDisk(path))
        return;
    Report(at, FindingKind::MissingFile,
           std::wstring(what) + L" \"" + name + L"\" is neither on disk nor in the archive");
}

// Programs, archives to unpack and the icon: the menu takes them from disk only.
void Checker::CheckDiskFile(const Place& at, const std::wstring& name, const wchar_t* what) {
    std::wstring path;
    // An empty name is turned down by Resolve as well, so callers may pass optional keys
    // unchecked.
    if (!Resolve(name, path))
        return;
    // A member of an archive: the archive must be there.
    const size_t mark = ToLower(path).find(L".miroar?");
    // Cuts the member off and keeps the archive: data\x.miroar?readme.txt becomes data\x.miroar.
    // The mark is found in the lower-cased copy, so the extension may be written in either case.
    if (mark != std::wstring::npos)
        path.erase(path.find(L'?', mark));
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

bool Checker::ReadPicture(const std::wstring& name, int32_t& width, int32_t& height) const {
    int32_t size = 0;
    // An entry found in the archive settles the answer: if its size cannot be read, the result is
    // false and the disk is not tried.
    if (const uint8_t* data = document_.GetArchiveData(Written(name), size))
        return ReadPictureSize(data, static_cast<size_t>(size), width, height);
    std::wstring path;
    std::vector<uint8_t> bytes;
    return Resolve(name, path) && Files().ReadFile(path, bytes) &&
           ReadPictureSize(bytes.data(), bytes.size(), width, height);
}

void Checker::CheckName(const Place& at, const wchar_t* spec, const std::wstring& name,
                        const wchar_t* outcome) {
    // An empty name is one the designer left out and is no finding. Callers that read the key with
    // a default pass that default instead.
    if (name.empty() || InList(spec, name))
        return;
    Report(at, FindingKind::UnknownName,
           L"\"" + name + L"\" is not one of its names (letter case counts): " + outcome);
}

void Checker::CheckFont(const Place& at, const std::wstring& record) {
    const std::wstring value = GetString(record, L"FONT", L"");
    if (value.empty())
        return;
    CMIRO_LogFont font;
    // The count of fields taken tells three cases apart: 0 means the whole value is dropped, a
    // count below kFieldCount means the tail is, and a full count needs no report. The number 14
    // in the message has to follow kFieldCount.
    const int taken = font.ParseValue(value);
    if (taken == 0)
        Report(at, FindingKind::FontIgnored,
               L"the value is ignored (too short or malformed): the default font is used");
    else if (taken < CMIRO_LogFont::kFieldCount)
        Report(at, FindingKind::FontIgnored,
               L"only " + DecimalText(taken) + L" of 14 fields are read; the rest keep defaults");
}

void Checker::CheckPlacement(const Place& at, const PlannedObject& object) {
    const Rect& written = object.written;
    // Size is judged apart from position: on a page of 800 x 585, an object 810 wide is too large
    // wherever it stands. The return below keeps it from being reported as moved as well.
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

void Checker::CheckSubPageTarget(const Place& at, const std::wstring& docFile) {
    if (docFile.empty())
        return;
    const std::wstring file = SubPageFile(source_.resourceFolder, docFile);
    if (file.empty()) {
        Report(at, FindingKind::NotMenuFile,
               L"\"" + docFile + L"\" does not end in .MENU: the menu does not open it");
        return;
    }
    // The archive is asked for the bare file name and the disk for the full path. A missing page
    // is not entered in seenPages_, so each place that names it gets its own finding.
    if (!InArchive(GetFileName(file)) && !OnDisk(file)) {
        Report(at, FindingKind::MissingFile,
               L"sub page \"" + docFile + L"\" is neither on disk nor in the archive");
        return;
    }
    // The insert reports whether the key is new, so testing and marking are one step.
    if (seenPages_.insert(PageKey(file)).second)
        pending_.push_back({docFile, file});
}

// Serves a button's own link, with an empty keyPrefix, and the links of its popup items. Which
// file keys are checked depends on the function, because the same DOC_FILE may be a page, a
// picture, a sound or an archive.
void Checker::CheckLink(const Place& at, const std::wstring& keyPrefix, const CLink& link) {
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, keyPrefix + key}; };
    const std::wstring& name = link.FunctionName();
    CheckName(place(L"FUNC"), CLink::kFunctionSpec, name, L"the menu says it is not linked");
    // Names that start with this eight-character mark are not looked up as files. For a shorter or
    // empty name compare uses what is there, so it needs no length test.
    if (link.ErrorFile().compare(0, 8, L"%INTERN%") != 0)
        CheckResourceFile(place(L"ERROR_FILE"), link.ErrorFile(), L"file");
    switch (link.Function().Value()) {
    case FunctionKind::SubMenu:
        CheckSubPageTarget(place(L"DOC_FILE"), link.DocFile());
        break;
    case FunctionKind::OpenDoc:
    case FunctionKind::Exit: {
        // Documents of the project's archive are taken out when their path names RESOURCE.
        const std::wstring doc = Written(link.DocFile());
        // The entry is accepted only if the path names RESOURCE, in capitals, and the archive
        // holds it. In any other case the document must be on disk.
        if (doc.find(L"RESOURCE") == std::wstring::npos || !InArchive(doc))
            CheckDiskFile(place(L"DOC_FILE"), link.DocFile(), L"document");
        if (!link.ExeFile().empty())
            CheckDiskFile(place(L"EXE_FILE"), link.ExeFile(), L"program");
        break;
    }
    case FunctionKind::StartExe:
        CheckDiskFile(place(L"EXE_FILE"), link.ExeFile(), L"program");
        break;
    case FunctionKind::ImageViewer:
        CheckResourceFile(place(L"DOC_FILE"), link.DocFile(), L"picture");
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

void Checker::CheckMainPageSettings(const CMenuPage& page, const std::wstring& file) {
    const CProfile& profile = page.Profile();
    if (!page.IconFile().empty()) {
        std::wstring path;
        if (Resolve(page.IconFile(), path) && !OnDisk(path))
            Report({file, L"WINDOW", L"ICONFILE"}, FindingKind::MissingFile,
                   L"icon \"" + page.IconFile() +
                       L"\" is not on disk (the menu reads icons from disk only)");
    }
    // The page reader switches a splash screen without picture off; the raw switch tells.
    const std::wstring splash = profile.ReadString(L"SPLASHSCREEN", L"ENABLE", L"");
    // A missing key, an empty value and one that reads as 0 all count as off. The raw value is
    // needed because the page object would already say off in the very case to be reported.
    if (!splash.empty() && WToL(splash) != 0) {
        if (page.SplashFile().empty())
            Report({file, L"SPLASHSCREEN", L"ENABLE"}, FindingKind::SplashWithoutPicture,
                   L"the splash screen is on but names no BGIMAGEFILE: it is not shown");
        else
            CheckResourceFile({file, L"SPLASHSCREEN", L"BGIMAGEFILE"}, page.SplashFile(),
                              L"splash picture");
    }
    // Only the main page's access settings are applied.
    CAccessControl access;
    access.Read(profile);
    // An empty stored code is reported only while the password is switched on. The agreement and
    // note files below follow the same pattern: what is switched off is not checked.
    if (access.PasswordOn() && access.PasswordCodeStored().empty())
        Report({file, L"ACCESS", L"PASSWORD_EN"}, FindingKind::PasswordWithoutCode,
               L"the password is on but PASSWORD is empty: no entry opens the menu");
    if (access.AgreementOn())
        CheckResourceFile({file, L"ACCESS", L"LICENSEFILE"}, access.AgreementFile(),
                          L"agreement text");
    if (access.NoteOn())
        CheckResourceFile({file, L"ACCESS", L"NOTEFILE"}, access.NoteFile(), L"note text");
}

void Checker::CheckSectionNumbers(const CProfile& profile, const std::wstring& file,
                                  const NumberedSections& kind, const PagePlan& plan,
                                  const std::set<std::wstring>& names, bool anyCase) {
    // Refused objects count as reached too: the scan did find them, and ReportRefused tells about
    // them. Without them such a section would get a second, wrong reason.
    std::set<std::wstring> reached;
    for (const PlannedObject& object : plan.objects)
        reached.insert(object.section);
    for (const RefusedObject& object : plan.refused)
        reached.insert(object.section);
    for (int number = 0; number <= kLastSectionNumber; ++number) {
        const std::wstring section = SectionName(kind, number);
        // Leaves sections that the page text holds but the plan does not. Names from a disk file
        // were upper-cased, so the section name is raised to match; archive names are compared as
        // written.
        if (names.count(anyCase ? ToUpper(section) : section) == 0 || reached.count(section))
            continue;
        // Separates the two reasons. With a miss limit of 11, if IMAGE-000 is there and 001 to 011
        // are missing, the scan ends and IMAGE-020 is unreached even with its presence key.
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

// The wording depends on the kind because buttons draw on an id pool of their own, while the other
// kinds share one.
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

void Checker::CheckButton(const Place& at, const PlannedObject& button) {
    const std::wstring& record = button.record;
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, key}; };
    CheckPlacement(place(L"POSITION"), button);
    // A missing TYPE reads as WINDOWS, so the style tests below work on the style in effect.
    const std::wstring style = GetString(record, L"TYPE", L"WINDOWS");
    CheckName(place(L"TYPE"), ObjectSpecs::kButtonStyleSpec, style,
              L"the button is drawn like TRANSPARENT and keeps its size");
    CheckName(place(L"FRAMETYPE"), ObjectSpecs::kButtonFrameSpec,
              GetString(record, L"FRAMETYPE", L"FRAME3D"), L"the button gets no frame");
    CheckFont(place(L"FONT"), record);
    const std::wstring image = GetString(record, L"IMAGEFILE", L"");
    // The picture matters only for the two styles that are sized by it, so an IMAGEFILE left
    // behind under another style is no finding.
    if ((style == L"IMAGE" || style == L"BITMAP") && !image.empty()) {
        CheckResourceFile(place(L"IMAGEFILE"), image, L"picture");
        int32_t width = 0, height = 0;
        // Three strips of 20 rows and one more row make 61, and 61 % 3 is 1. A height of 60 leaves
        // 0 and is reported. A picture that cannot be read gets no finding about its height.
        if (style == L"BITMAP" && ReadPicture(image, width, height) && height % 3 != 1)
            Report(place(L"IMAGEFILE"), FindingKind::BitmapHeight,
                   L"the picture is " + DecimalText(height) +
                       L" pixels high: a BITMAP picture holds three equal strips and one row");
    }
    CLink link;
    link.ReadFromRecord(record);
    CheckLink(at, L"", link);

    // Each item holds a link record of its own, checked like the button's. Its prefix lets the
    // reader tell which item a finding is about.
    for (const PlannedPopupItem& item : button.popupItems) {
        CLink itemLink;
        itemLink.ReadFromRecord(item.value);
        CheckLink(at, L"Item-" + DecimalText(item.number, 2) + L"/", itemLink);
    }
    if (button.listBoxRefused)
        Report(place(L"OPTION"), FindingKind::TooManyObjects,
               L"an eleventh list box on the page: this button gets none");
}

// Sends one planned object to the checks its kind needs. The keys are read from the record that
// the plan carries, not from the profile again.
void Checker::CheckObject(const std::wstring& file, const PlannedObject& object) {
    const Place at{file, object.section, L""};
    auto place = [&](const wchar_t* key) { return Place{file, object.section, key}; };
    const std::wstring& record = object.record;
    switch (object.kind) {
    case ObjectKind::Button:
        CheckButton(at, object);
        break;
    case ObjectKind::Image:
        CheckPlacement(place(L"POSITION"), object);
        CheckResourceFile(place(L"IMAGEFILE"), GetString(record, L"IMAGEFILE", L""), L"picture");
        break;
    case ObjectKind::GroupBox:
        CheckPlacement(place(L"POSITION"), object);
        // BARSTYLE is read with an empty default, so a group box without the key is not reported.
        CheckName(place(L"BARSTYLE"), ObjectSpecs::kBarStyleSpec,
                  GetString(record, L"BARSTYLE", L""), L"the bar is drawn SOLID");
        CheckFont(place(L"FONT"), record);
        break;
    case ObjectKind::Static:
    case ObjectKind::Tooltip:
        CheckPlacement(place(L"POSITION"), object);
        CheckFont(place(L"FONT"), record);
        break;
    case ObjectKind::TextViewer:
        CheckResourceFile(place(L"TEXTFILE"), GetString(record, L"TEXTFILE", L""), L"text file");
        break;
    case ObjectKind::ListBox: // carried by a button, never planned on its own
        break;
    }
}

void Checker::CheckPage(CMenuPage& page, const std::wstring& pageFile, bool isMain) {
    const std::wstring file = Label(pageFile);
    const CProfile& profile = page.Profile();
    // A page that was not opened has nothing to check and does not appear in the result's pages
    // either.
    if (!profile.IsOpen())
        return;
    CheckName({file, L"MENU", L"PAGETYPE"}, CMenuPage::kPageTypeSpec,
              profile.ReadString(L"MENU", L"PAGETYPE", L""),
              isMain ? L"the menu takes it as neither MAINPAGE nor SUBPAGE"
                     : L"the menu makes it SUBPAGE");
    if (page.UseBgImage())
        CheckResourceFile({file, L"WINDOW", L"BGIMAGEFILE"}, page.BgImageFile(),
                          L"background picture");
    if (page.BgSoundOn())
        CheckResourceFile({file, L"WINDOW", L"BGSOUNDFILE"}, page.BgSoundFile(),
                          L"background sound");
    if (isMain)
        CheckMainPageSettings(page, file);
    // Tries all numbers from 000 to 999, so a gap in the list does not hide later sub pages.
    for (int number = 0; number <= kLastSectionNumber; ++number) {
        const std::wstring key = L"SUBMENU-" + DecimalText(number, 3);
        const std::wstring name = profile.ReadString(L"SUBMENUS", key, L"");
        if (!name.empty())
            CheckSubPageTarget({file, L"SUBMENUS", key}, name);
    }

    // The page text itself, to find sections the menu never reads.
    std::wstring text;
    // Tells how the page was read, and with it how names compare. The archive pointer is used only
    // for a page that came from a text.
    const bool fromText = profile.IsFromText();
    if (fromText) {
        source_.archive->GetEntryText(GetFileName(pageFile), text);
    } else {
        std::vector<uint8_t> bytes;
        if (Files().ReadFile(profile.FilePath(), bytes))
            text = DecodeText(bytes.data(), bytes.size());
    }
    const std::set<std::wstring> names = SectionNames(text, !fromText);

    // The objects as the menu makes them. The tooltip object is made on every page; only a
    // section the designer wrote is checked.
    const PagePlan plan = PlanPage(profile, pageRect_, std::wstring());
    // Handles one kind at a time, first the objects that are made and then the refused ones, so
    // the findings of a page come out grouped by kind.
    auto checkKind = [&](ObjectKind kind) {
        for (const PlannedObject& object : plan.objects)
            if (object.kind == kind)
                CheckObject(file, object);
        for (const RefusedObject& object : plan.refused)
            if (object.kind == kind)
                ReportRefused(file, object);
    };
    // Within a kind, sections that were skipped or never reached are reported before the objects
    // themselves.
    for (const NumberedSections& kind : kNumberedKinds) {
        CheckSectionNumbers(profile, file, kind, plan, names, !fromText);
        checkKind(kind.kind);
    }
    // For a disk page the names are upper-cased, so any spelling of the section matches; in an
    // archive text it must be written in capitals.
    if (names.count(L"TOOLTIP") != 0)
        checkKind(ObjectKind::Tooltip);
    // The plan is kept even for a page without findings, so the result lists each page that could
    // be opened.
    result_.pages.push_back({file, pageFile, plan});
}

bool Checker::Run() {
    if (!LoadOpenedProject(source_, document_)) {
        result_.error = L"the project file cannot be read";
        return false;
    }
    CMenuPage& main = document_.MainPage();
    if (!main.IsValid()) {
        result_.error = L"the project names no main page ([MENU] NAME and PAGETYPE)";
        return false;
    }
    // Every page is shown in the main page's window: its size, or its background picture's.
    int32_t width = main.Width(), height = main.Height();
    int32_t pictureWidth = 0, pictureHeight = 0;
    // The picture's size replaces the written one only if it can be read; otherwise the page keeps
    // its own width and height.
    if (main.UseBgImage() && ReadPicture(main.BgImageFile(), pictureWidth, pictureHeight)) {
        width = pictureWidth;
        height = pictureHeight;
    }
    // A window 600 high leaves objects 585.
    pageRect_ = {0, 0, width, height - kBottomStrip};

    // Marks the main page as seen before any link is followed, so a link back to it does not queue
    // it as a sub page.
    seenPages_.insert(PageKey(source_.pageFile));
    CheckPage(main, source_.pageFile, true);
    while (!pending_.empty()) {
        // Taken as a copy, since pop_front destroys the element and CheckPage adds to the same
        // queue.
        const PendingPage next = pending_.front();
        pending_.pop_front();
        if (CMenuPage* page = document_.LoadSubPage(next.name, next.file))
            CheckPage(*page, next.file, false);
    }
    return true;
}

} // namespace

// Warnings are the cases where the object still appears, though changed. Any kind not listed falls
// to Error, so a new mild kind has to be added here.
FindingSeverity SeverityOf(FindingKind kind) {
    switch (kind) {
    case FindingKind::Moved:
    case FindingKind::TooLarge:
    case FindingKind::FontIgnored:
        return FindingSeverity::Warning;
    default:
        return FindingSeverity::Error;
    }
}

// Has no default label, so a compiler that checks switches over an enumeration can point out a
// kind without a name. A value outside the enumeration gives an empty string.
const wchar_t* FindingKindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::UnreachedSection:
        return L"unreached-section";
    case FindingKind::MissingPresenceKey:
        return L"missing-presence-key";
    case FindingKind::TooManyObjects:
        return L"too-many-objects";
    case FindingKind::Moved:
        return L"moved";
    case FindingKind::TooLarge:
        return L"too-large";
    case FindingKind::MissingFile:
        return L"missing-file";
    case FindingKind::NotMenuFile:
        return L"not-menu-file";
    case FindingKind::UnknownName:
        return L"unknown-name";
    case FindingKind::FontIgnored:
        return L"font-ignored";
    case FindingKind::BitmapHeight:
        return L"bitmap-height";
    case FindingKind::PasswordWithoutCode:
        return L"password-without-code";
    case FindingKind::SplashWithoutPicture:
        return L"splash-without-picture";
    }
    return L"";
}

ProjectCheckResult CheckProject(const std::wstring& path) {
    ProjectCheckResult result;
    OpenedProject source;
    if (!OpenProjectAt(path, source, result.error))
        return result;
    result.projectFile = source.projectPath;
    // The checker refers to source and result, which is why both are declared before it in this
    // function.
    Checker checker(source, result);
    result.readable = checker.Run();
    // Keeps the rule that an unreadable project carries an error text but no findings or pages,
    // whatever point Run stopped at.
    if (!result.readable) {
        result.findings.clear();
        result.pages.clear();
    }
    return result;
}
