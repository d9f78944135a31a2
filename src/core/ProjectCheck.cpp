#include "core/ProjectCheck.h"

#include "core/CAccessControl.h"
#include "core/CFileArchive.h"
#include "core/CGrid.h"
#include "core/CIDManager.h"
#include "core/CLink.h"
#include "core/CMIRO_LogFont.h"
#include "core/CMenuDoc.h"
#include "core/CMyCommandLineInfo.h"
#include "core/ObjectSpecs.h"
#include "core/PathUtil.h"
#include "core/PeResources.h"
#include "core/PictureSize.h"
#include "core/Platform.h"
#include "core/ProjectSearch.h"
#include "core/SectionRecord.h"
#include "core/Text.h"

#include <deque>
#include <memory>
#include <set>

namespace {

const wchar_t kProjectEntry[] = L"START.MENU";
const wchar_t kCurrentDir[] = L"%CURRENTDIR%";
// The window's client area loses this strip at the bottom for the page's objects.
constexpr int kBottomStrip = 15;
constexpr int kPopupItems = 30;

// Where the project comes from, as the menu program finds it.
struct ProjectSource {
    std::wstring projectPath;    // the file or program that was read
    std::wstring pageFile;       // what the document loads: a disk path or the archive entry
    std::wstring baseFolder;     // the folder of Menu.exe, "%CURRENTDIR%"
    std::wstring resourceFolder; // where sub pages are looked for
    std::unique_ptr<CFileArchive> archive;
};

std::wstring Describe(const Rect& r) {
    return L"(" + DecimalText(r.left) + L"," + DecimalText(r.top) + L"," + DecimalText(r.right) +
           L"," + DecimalText(r.bottom) + L")";
}

bool InList(const wchar_t* spec, const std::wstring& name) {
    const CEnumValue values(spec);
    return values.NameAt(values.IndexOf(name)) == name;
}

bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// A project file below a "RESOURCE" folder belongs to the folder above it, as Menu.exe sits there.
void SetFoldersFromFile(const std::wstring& file, ProjectSource& source) {
    std::wstring folder;
    if (!GetFolder(file, folder))
        folder = Files().CurrentFolder();
    source.resourceFolder = folder;
    std::wstring above;
    if (EqualsNoCase(GetFileName(folder), L"RESOURCE") && GetFolder(folder, above))
        source.baseFolder = above;
    else
        source.baseFolder = folder;
}

// The project built into a program: its resource, read as Menu.exe's start-up reads its own.
bool OpenProgram(const std::vector<uint8_t>& bytes, ProjectSource& source, std::wstring& error) {
    std::vector<uint8_t> image;
    if (!FindResourceData(bytes, L"PROJECTFILE", L"FILE_1", image)) {
        error = L"the program has no project built in";
        return false;
    }
    if (image.size() < CFileArchive::kMinResourceSize ||
        image.size() > CFileArchive::kMaxResourceSize) {
        error = L"the built-in project has a size the menu refuses";
        return false;
    }
    source.archive = std::make_unique<CFileArchive>();
    std::wstring text;
    if (!source.archive->OpenMemory(image.data(), image.size()) ||
        !source.archive->GetEntryText(kProjectEntry, text)) {
        error = L"the built-in project cannot be read";
        return false;
    }
    // The menu uses its built-in project only when START.MENU carries both marks.
    for (const wchar_t* mark : {L"MIRO-KestraneMenu", L"[WINDOW]"}) {
        const size_t at = text.find(mark);
        if (at == std::wstring::npos || at == 0) {
            error = std::wstring(L"the built-in START.MENU lacks \"") + mark +
                    L"\", so the menu ignores it";
            return false;
        }
    }
    source.pageFile = kProjectEntry;
    std::wstring folder;
    source.baseFolder = GetFolder(source.projectPath, folder) ? folder : Files().CurrentFolder();
    source.resourceFolder = JoinPath(source.baseFolder, L"RESOURCE");
    return true;
}

bool OpenSource(const std::wstring& path, ProjectSource& source, std::wstring& error) {
    if (Files().IsFolder(path)) {
        ProjectLocation location;
        if (!FindProjectFile(path, CMyCommandLineInfo(), location)) {
            error = L"no RESOURCE\\START.MENU, RESOURCE\\MENU.DAT, START.MENU or MENU.DAT here";
            return false;
        }
        source.projectPath = location.projectPath;
        source.baseFolder = location.baseFolder;
        source.resourceFolder = location.resourceFolder;
    } else if (Files().Exists(path)) {
        source.projectPath = path;
        SetFoldersFromFile(path, source);
    } else {
        error = L"no such file or folder";
        return false;
    }
    std::vector<uint8_t> head;
    if (!Files().ReadFile(source.projectPath, head)) {
        error = L"cannot be read";
        return false;
    }
    if (head.size() >= 2 && head[0] == 'M' && head[1] == 'Z')
        return OpenProgram(head, source, error);
    head.clear();
    auto archive = std::make_unique<CFileArchive>();
    if (archive->OpenFile(source.projectPath)) {
        std::wstring text;
        if (!archive->GetEntryText(kProjectEntry, text)) {
            error = L"the archive holds no START.MENU";
            return false;
        }
        source.archive = std::move(archive);
        source.pageFile = kProjectEntry;
        return true;
    }
    if (archive->LastError() == CFileArchive::kErrorPassword) {
        error = L"the archive is protected by a password, which the menu cannot open";
        return false;
    }
    source.pageFile = source.projectPath;
    return true;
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
        std::wstring name = line.substr(first + 1, close - first - 1);
        names.insert(anyCase ? ToUpper(name) : name);
    }
    return names;
}

class Checker {
public:
    Checker(ProjectSource& source, ProjectCheckResult& result) : source_(source), result_(result) {}

    bool Run();

private:
    struct Place {
        std::wstring file, section, key;
    };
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
    void CheckPlacement(const Place& at, const Rect& position);
    void CheckSectionNumbers(const CMenuPage& page, const std::wstring& file,
                             const ObjectSpecs::NumberedSections& kind,
                             const std::set<std::wstring>& names, bool anyCase);
    void CheckObject(const CProfile& profile, const Place& at, const std::wstring& prefix,
                     CIDManager& ids);
    void CheckButton(const CProfile& profile, const Place& at, CIDManager& ids);

    ProjectSource& source_;
    ProjectCheckResult& result_;
    CMenuDoc document_;
    Rect pageRect_;
    std::set<std::wstring> seenPages_;
    std::deque<PendingPage> pending_;
};

std::wstring Checker::Label(const std::wstring& file) const {
    if (source_.archive)
        return GetFileName(file);
    const std::wstring base = source_.baseFolder + L"\\";
    return StartsWithNoCase(file, base) ? file.substr(base.size()) : file;
}

std::wstring Checker::PageKey(const std::wstring& file) const {
    return ToUpper(source_.archive ? GetFileName(file) : file);
}

bool Checker::Resolve(std::wstring name, std::wstring& path) const {
    ReplaceFirst(name, kCurrentDir, source_.baseFolder);
    const std::wstring lower = ToLower(name);
    if (name.empty() || name.find(L'%') != std::wstring::npos ||
        lower.find(L"://") != std::wstring::npos || StartsWithNoCase(name, L"mailto:") ||
        StartsWithNoCase(name, L"www."))
        return false;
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
    if (name.empty() || InArchive(Written(name)) || !Resolve(name, path) || OnDisk(path))
        return;
    Report(at, FindingKind::MissingFile,
           std::wstring(what) + L" \"" + name + L"\" is neither on disk nor in the archive");
}

// Programs, archives to unpack and the icon: the menu takes them from disk only.
void Checker::CheckDiskFile(const Place& at, const std::wstring& name, const wchar_t* what) {
    std::wstring path;
    if (!Resolve(name, path))
        return;
    // A member of an archive: the archive must be there.
    const size_t mark = ToLower(path).find(L".miroar?");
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
    if (const uint8_t* data = document_.GetArchiveData(Written(name), size))
        return ReadPictureSize(data, static_cast<size_t>(size), width, height);
    std::wstring path;
    std::vector<uint8_t> bytes;
    return Resolve(name, path) && Files().ReadFile(path, bytes) &&
           ReadPictureSize(bytes.data(), bytes.size(), width, height);
}

void Checker::CheckName(const Place& at, const wchar_t* spec, const std::wstring& name,
                        const wchar_t* outcome) {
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
    const int taken = font.ParseValue(value);
    if (taken == 0)
        Report(at, FindingKind::FontIgnored,
               L"the value is ignored (too short or malformed): the default font is used");
    else if (taken < CMIRO_LogFont::kFieldCount)
        Report(at, FindingKind::FontIgnored,
               L"only " + DecimalText(taken) + L" of 14 fields are read; the rest keep defaults");
}

void Checker::CheckPlacement(const Place& at, const Rect& position) {
    if (position.Width() > pageRect_.Width() || position.Height() > pageRect_.Height()) {
        Report(at, FindingKind::TooLarge,
               Describe(position) + L" is larger than the page's " +
                   DecimalText(pageRect_.Width()) + L" x " + DecimalText(pageRect_.Height()) +
                   L" pixels (the window less its 15-pixel bottom strip)");
        return;
    }
    CGrid grid;
    grid.bounds = pageRect_;
    const Rect placed = grid.Place(position);
    if (placed != position)
        Report(at, FindingKind::Moved,
               Describe(position) + L" is moved to " + Describe(placed) + L" to fit the page");
}

void Checker::CheckSubPageTarget(const Place& at, const std::wstring& docFile) {
    if (docFile.empty())
        return;
    // The menu window's rule: the name must end in ".MENU"; the page is the file of that title
    // in the resource folder.
    const size_t dot = docFile.rfind(L'.');
    const size_t slash = docFile.rfind(L'\\');
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash) ||
        ToUpper(docFile.substr(dot)) != L".MENU") {
        Report(at, FindingKind::NotMenuFile,
               L"\"" + docFile + L"\" does not end in .MENU: the menu does not open it");
        return;
    }
    const std::wstring file = source_.resourceFolder + L"\\" + GetBaseName(docFile) + L".MENU";
    if (!InArchive(GetFileName(file)) && !OnDisk(file)) {
        Report(at, FindingKind::MissingFile,
               L"sub page \"" + docFile + L"\" is neither on disk nor in the archive");
        return;
    }
    if (seenPages_.insert(PageKey(file)).second)
        pending_.push_back({docFile, file});
}

void Checker::CheckLink(const Place& at, const std::wstring& keyPrefix, const CLink& link) {
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, keyPrefix + key}; };
    const std::wstring& name = link.FunctionName();
    CheckName(place(L"FUNC"), CLink::kFunctionSpec, name, L"the menu says it is not linked");
    if (link.ErrorFile().compare(0, 8, L"%INTERN%") != 0)
        CheckResourceFile(place(L"ERROR_FILE"), link.ErrorFile(), L"file");
    if (name == L"SUBMENU") {
        CheckSubPageTarget(place(L"DOC_FILE"), link.DocFile());
    } else if (name == L"OPENDOC" || name == L"EXIT") {
        // Documents of the project's archive are taken out when their path names RESOURCE.
        const std::wstring doc = Written(link.DocFile());
        if (doc.find(L"RESOURCE") == std::wstring::npos || !InArchive(doc))
            CheckDiskFile(place(L"DOC_FILE"), link.DocFile(), L"document");
        if (!link.ExeFile().empty())
            CheckDiskFile(place(L"EXE_FILE"), link.ExeFile(), L"program");
    } else if (name == L"STARTEXE") {
        CheckDiskFile(place(L"EXE_FILE"), link.ExeFile(), L"program");
    } else if (name == L"IMAGE_VIEWER") {
        CheckResourceFile(place(L"DOC_FILE"), link.DocFile(), L"picture");
    } else if (name == L"PLAYSOUND") {
        CheckResourceFile(place(L"DOC_FILE"), link.DocFile(), L"sound");
    } else if (name == L"UNPACK") {
        CheckDiskFile(place(L"DOC_FILE"), link.DocFile(), L"archive");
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
    if (access.PasswordOn() && access.PasswordCodeStored().empty())
        Report({file, L"ACCESS", L"PASSWORD_EN"}, FindingKind::PasswordWithoutCode,
               L"the password is on but PASSWORD is empty: no entry opens the menu");
    if (access.AgreementOn())
        CheckResourceFile({file, L"ACCESS", L"LICENSEFILE"}, access.AgreementFile(),
                          L"agreement text");
    if (access.NoteOn())
        CheckResourceFile({file, L"ACCESS", L"NOTEFILE"}, access.NoteFile(), L"note text");
}

void Checker::CheckSectionNumbers(const CMenuPage& page, const std::wstring& file,
                                  const ObjectSpecs::NumberedSections& kind,
                                  const std::set<std::wstring>& names, bool anyCase) {
    std::set<std::wstring> reached;
    ObjectSpecs::ScanNumberedSections(
        page.Profile(), kind, [&](const std::wstring& section) { reached.insert(section); });
    for (int number = 0; number <= ObjectSpecs::kLastSectionNumber; ++number) {
        const std::wstring section = ObjectSpecs::SectionName(kind, number);
        if (names.count(anyCase ? ToUpper(section) : section) == 0 || reached.count(section))
            continue;
        if (page.Profile().ReadString(section, kind.presenceKey, L"").empty())
            Report({file, section, kind.presenceKey}, FindingKind::MissingPresenceKey,
                   std::wstring(L"the section has no ") + kind.presenceKey +
                       L", so the menu skips it");
        else
            Report({file, section, L""}, FindingKind::UnreachedSection,
                   L"the menu stops looking for " + std::wstring(kind.prefix) + L"sections after " +
                       DecimalText(kind.missLimit) + L" missing numbers and never reads this one");
    }
}

void Checker::CheckButton(const CProfile& profile, const Place& at, CIDManager& ids) {
    const std::wstring record = ObjectSpecs::ReadButtonRecord(profile, at.section);
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, key}; };
    CheckPlacement(place(L"POSITION"), ObjectSpecs::ManagerPosition(profile, at.section));
    const std::wstring style = GetString(record, L"TYPE", L"WINDOWS");
    CheckName(place(L"TYPE"), ObjectSpecs::kButtonStyleSpec, style,
              L"the button is drawn like TRANSPARENT and keeps its size");
    CheckName(place(L"FRAMETYPE"), ObjectSpecs::kButtonFrameSpec,
              GetString(record, L"FRAMETYPE", L"FRAME3D"), L"the button gets no frame");
    CheckFont(place(L"FONT"), record);
    const std::wstring image = GetString(record, L"IMAGEFILE", L"");
    if ((style == L"IMAGE" || style == L"BITMAP") && !image.empty()) {
        CheckResourceFile(place(L"IMAGEFILE"), image, L"picture");
        int32_t width = 0, height = 0;
        if (style == L"BITMAP" && ReadPicture(image, width, height) && height % 3 != 1)
            Report(place(L"IMAGEFILE"), FindingKind::BitmapHeight,
                   L"the picture is " + DecimalText(height) +
                       L" pixels high: a BITMAP picture holds three equal strips and one row");
    }
    CLink link;
    link.ReadFromRecord(record);
    CheckLink(at, L"", link);

    const std::wstring option = GetString(record, L"OPTION", L"");
    if (option.find(L"POPUPMENU") != std::wstring::npos) {
        for (int i = 0; i < kPopupItems; ++i) {
            const std::wstring key = L"Item-" + DecimalText(i, 2);
            const std::wstring value = profile.ReadString(at.section, key, L"");
            if (value.empty())
                continue;
            CLink item;
            item.ReadFromRecord(value);
            CheckLink(at, key + L"/", item);
        }
    } else if (option.find(L"LISTBOX") != std::wstring::npos &&
               ids.Allocate(CIDManager::Pool::ListBoxes) == CIDManager::kNoId) {
        Report(place(L"OPTION"), FindingKind::TooManyObjects,
               L"an eleventh list box on the page: this button gets none");
    }
}

void Checker::CheckObject(const CProfile& profile, const Place& at, const std::wstring& prefix,
                          CIDManager& ids) {
    auto place = [&](const wchar_t* key) { return Place{at.file, at.section, key}; };
    if (prefix == ObjectSpecs::kButtonSections.prefix) {
        CheckButton(profile, at, ids);
    } else if (prefix == ObjectSpecs::kImageSections.prefix) {
        CheckPlacement(place(L"POSITION"), ObjectSpecs::ManagerPosition(profile, at.section));
        const std::wstring record = profile.ReadSection(at.section, ObjectSpecs::ImageKeyList());
        CheckResourceFile(place(L"IMAGEFILE"), GetString(record, L"IMAGEFILE", L""), L"picture");
    } else if (prefix == ObjectSpecs::kGroupBoxSections.prefix) {
        const std::wstring record = profile.ReadSection(at.section, ObjectSpecs::GroupBoxKeyList());
        CheckPlacement(place(L"POSITION"), GetRect(record, L"POSITION", {0, 0, 100, 100}));
        CheckName(place(L"BARSTYLE"), ObjectSpecs::kBarStyleSpec,
                  GetString(record, L"BARSTYLE", L""), L"the bar is drawn SOLID");
        CheckFont(place(L"FONT"), record);
    } else if (prefix == ObjectSpecs::kTextSections.prefix) {
        CheckPlacement(place(L"POSITION"), ObjectSpecs::ManagerPosition(profile, at.section));
        CheckFont(place(L"FONT"), profile.ReadSection(at.section, ObjectSpecs::StaticKeyList()));
    } else if (prefix == ObjectSpecs::kTextAreaSections.prefix) {
        const std::wstring record = profile.ReadSection(at.section, ObjectSpecs::TextAreaKeyList());
        CheckResourceFile(place(L"TEXTFILE"), GetString(record, L"TEXTFILE", L""), L"text file");
    }
}

void Checker::CheckPage(CMenuPage& page, const std::wstring& pageFile, bool isMain) {
    const std::wstring file = Label(pageFile);
    const CProfile& profile = page.Profile();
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
    for (int number = 0; number <= ObjectSpecs::kLastSectionNumber; ++number) {
        const std::wstring key = L"SUBMENU-" + DecimalText(number, 3);
        const std::wstring name = profile.ReadString(L"SUBMENUS", key, L"");
        if (!name.empty())
            CheckSubPageTarget({file, L"SUBMENUS", key}, name);
    }

    // The page text itself, to find sections the menu never reads.
    std::wstring text;
    const bool fromText = profile.IsFromText();
    if (fromText) {
        source_.archive->GetEntryText(GetFileName(pageFile), text);
    } else {
        std::vector<uint8_t> bytes;
        if (Files().ReadFile(profile.FilePath(), bytes))
            text = DecodeText(bytes.data(), bytes.size());
    }
    const std::set<std::wstring> names = SectionNames(text, !fromText);

    // The objects in the order the object manager makes them, with its id pools.
    CIDManager ids;
    for (const ObjectSpecs::NumberedSections* kind :
         {&ObjectSpecs::kImageSections, &ObjectSpecs::kGroupBoxSections,
          &ObjectSpecs::kTextSections, &ObjectSpecs::kButtonSections,
          &ObjectSpecs::kTextAreaSections}) {
        CheckSectionNumbers(page, file, *kind, names, !fromText);
        ObjectSpecs::ScanNumberedSections(profile, *kind, [&](const std::wstring& section) {
            if (ids.Allocate(kind->pool) == CIDManager::kNoId) {
                Report({file, section, L""}, FindingKind::TooManyObjects,
                       kind->pool == CIDManager::Pool::Buttons
                           ? L"the page has more than 100 buttons: this one is not made"
                           : L"the page has more than 100 images, group boxes, texts and text "
                             L"viewers: this one is not made");
                return;
            }
            CheckObject(profile, {file, section, L""}, kind->prefix, ids);
        });
    }
    if (names.count(L"TOOLTIP") == 0)
        return;
    if (ids.Allocate(CIDManager::Pool::Objects) == CIDManager::kNoId) {
        Report({file, L"TOOLTIP", L""}, FindingKind::TooManyObjects,
               L"the page's 100 object ids are taken: the tooltip area is not made");
        return;
    }
    CheckPlacement({file, L"TOOLTIP", L"POSITION"},
                   ObjectSpecs::ManagerPosition(profile, L"TOOLTIP"));
    CheckFont({file, L"TOOLTIP", L"FONT"},
              profile.ReadSection(L"TOOLTIP", ObjectSpecs::TooltipKeyList()));
}

bool Checker::Run() {
    if (!document_.Load(source_.pageFile, source_.baseFolder, source_.archive.get())) {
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
    if (main.UseBgImage() && ReadPicture(main.BgImageFile(), pictureWidth, pictureHeight)) {
        width = pictureWidth;
        height = pictureHeight;
    }
    pageRect_ = {0, 0, width, height - kBottomStrip};

    seenPages_.insert(PageKey(source_.archive ? std::wstring(kProjectEntry) : source_.pageFile));
    CheckPage(main, source_.pageFile, true);
    while (!pending_.empty()) {
        const PendingPage next = pending_.front();
        pending_.pop_front();
        if (CMenuPage* page = document_.LoadSubPage(next.name, next.file))
            CheckPage(*page, next.file, false);
    }
    return true;
}

} // namespace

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
    ProjectSource source;
    if (!OpenSource(path, source, result.error))
        return result;
    result.projectFile = source.projectPath;
    Checker checker(source, result);
    result.readable = checker.Run();
    if (!result.readable)
        result.findings.clear();
    return result;
}
