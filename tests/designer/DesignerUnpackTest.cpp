// A packed project given to Designer.exe is offered to be unpacked into a new folder beside it and
// then opened from there; the archive itself is never written, nor is an existing folder. Where
// no folder can be made beside it (a CD), the designer asks where; an unpacking that fails (a full
// stick) says why and keeps nothing; entries it leaves out are listed with the reason.
#include "DesignerSteps.h"
#include "Driver.h"
#include "Fixture.h"
#include "SmallDisk.h"
#include "archive/CArchiveWriter.h"
#include "base/Text.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Process;
using fixture::FileBytes;
using fixture::Medium;
using fixture::ProjectText;

namespace {

std::vector<uint8_t> PackedProject() {
    return fixture::PackedProject(
        ProjectText(L"Packed", L"From the archive", 320, 200, L"(0,128,0)"));
}

struct PackedCase {
    const wchar_t* name;
    const wchar_t* packed;   // relative to the medium
    const wchar_t* unpacked; // the folder proposed beside it
};

// The medium holds the case's packed project; true when written.
bool AddPacked(const Medium& medium, const PackedCase& packed) {
    const std::vector<uint8_t> archive = PackedProject();
    if (std::wstring(packed.packed).find(L".exe") == std::wstring::npos)
        return medium.AddFile(packed.packed, archive);
    return fixture::AddSingleFileMenu(medium, packed.packed, archive);
}

// The next message box of the process once it shows: its text, after clicking the button and
// seeing the box go.
std::wstring AnswerNextBox(DWORD process, int answer) {
    HWND box = driver::WaitForMessageBox(process, 20000);
    EXPECT_NE(box, nullptr) << "no message box";
    if (!box)
        return L"";
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_TRUE(driver::ClickControl(box, answer));
    EXPECT_TRUE(driver::WaitUntilGone(box));
    return text;
}

// Starts the designer on the packed file and answers its question; the message box's text.
std::wstring StartAndAnswer(Process& designer, const std::wstring& path, int answer) {
    EXPECT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe", L"\"" + path + L"\""));
    return AnswerNextBox(designer.Id(), answer);
}

bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    return CloseHandle(file) && ok;
}

// The names directly inside a folder.
std::vector<std::wstring> FolderNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Removes a folder with everything in it at the end of the scope (a full path only).
struct RemovedTree {
    std::wstring folder;
    ~RemovedTree() {
        if (folder.size() > 3 && folder[1] == L':' && folder[2] == L'\\')
            Remove(folder);
    }
    static void Remove(const std::wstring& path) {
        for (const std::wstring& name : FolderNames(path))
            Remove(path + L"\\" + name);
        if (!RemoveDirectoryW(path.c_str()))
            DeleteFileW(path.c_str());
    }
};

std::wstring Documents() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

bool ShowsPage(DWORD process) {
    for (HWND window : driver::WindowsOf(process))
        if (driver::WindowText(window) == L"START.MENU - Designer")
            return true;
    return false;
}

} // namespace

TEST(DesignerUnpack, PackedProjectIsUnpackedIntoANewFolderAndOpened) {
    const PackedCase cases[] = {
        {L"MENU.DAT", L"Menu\\MENU.DAT", L"Menu\\MENU-unpacked"},
        {L"single-file menu", L"DemoMenu.exe", L"DemoMenu-unpacked"},
    };
    for (const PackedCase& packed : cases) {
        SCOPED_TRACE(packed.name);
        Medium medium;
        ASSERT_TRUE(AddPacked(medium, packed));
        const std::wstring path = medium.Path(packed.packed);
        const std::vector<uint8_t> before = FileBytes(path);
        const std::wstring folder = medium.Path(packed.unpacked);

        // No: nothing is written, and the designer opens nothing.
        {
            Process designer;
            const std::wstring text = StartAndAnswer(designer, path, IDNO);
            EXPECT_NE(text.find(folder), std::wstring::npos) << "the folder is named: " << text;
            Sleep(500);
            EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
            designer.Kill();
        }
        // Yes: unpacked and opened from the new folder.
        {
            Process designer;
            StartAndAnswer(designer, path, IDYES);
            HWND window = driver::WaitForWindow(designer.Id(), L"START.MENU - Designer");
            ASSERT_NE(window, nullptr);
            HWND canvas = FindWindowExW(window, nullptr, L"DesignerCanvas", nullptr);
            ASSERT_NE(canvas, nullptr);
            EXPECT_EQ(driver::WaitForClientPixel(canvas, 5, 5, RGB(0, 128, 0)), RGB(0, 128, 0));
            EXPECT_EQ(FileBytes(folder + L"\\RESOURCE\\filler.bin"), std::vector<uint8_t>(300, 7));
            designer.Kill();
        }
        // Again: the unpacked folder is left alone and a new one is proposed.
        const std::wstring marker = folder + L"\\RESOURCE\\START.MENU";
        const std::vector<uint8_t> unpacked = FileBytes(marker);
        {
            Process designer;
            const std::wstring text = StartAndAnswer(designer, path, IDYES);
            EXPECT_NE(text.find(folder + L"-2"), std::wstring::npos) << text;
            EXPECT_NE(driver::WaitForWindow(designer.Id(), L"START.MENU - Designer"), nullptr);
            designer.Kill();
        }
        EXPECT_EQ(FileBytes(marker), unpacked);
        EXPECT_EQ(FileBytes(path), before) << "the packed project is never written";
    }
}

// A stick with too little room for the unpacked project: the unpacking stops at the full disk,
// says so, and leaves the stick as it was, the packed project byte for byte; then the designer
// asks where to unpack it instead.
TEST(DesignerUnpack, AFullDiskKeepsNothingAndSaysWhy) {
    SmallDisk disk(192);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small disk can be mounted here (it needs the right to mount)";
    CArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(ProjectText(
                                                   L"Packed", L"Full", 320, 200, L"(0,128,0)"))));
    for (int i = 1; i <= 14; ++i)
        ASSERT_TRUE(writer.AddEntry(L"pictures\\picture-" + std::to_wstring(i) + L".bin",
                                    std::vector<uint8_t>(9000, static_cast<uint8_t>(i))));
    const std::wstring packed = disk.Path(L"MENU.DAT");
    ASSERT_TRUE(WriteBytes(packed, writer.Write()));
    const std::vector<uint8_t> before = FileBytes(packed);
    const std::wstring folder = disk.Path(L"MENU-unpacked");

    Process designer;
    const std::wstring question = StartAndAnswer(designer, packed, IDYES);
    EXPECT_NE(question.find(folder), std::wstring::npos) << ToUtf8(question);
    const std::wstring text = AnswerNextBox(designer.Id(), IDOK);
    for (const wchar_t* part : {L"cannot be unpacked into", L"(the disk is full)",
                                L"Nothing of it was kept; the packed project is unchanged."})
        EXPECT_NE(text.find(part), std::wstring::npos) << ToUtf8(part) << "\n" << ToUtf8(text);
    EXPECT_NE(text.find(folder + L"\\RESOURCE\\pictures\\picture-"), std::wstring::npos)
        << "the file that did not fit is named: " << ToUtf8(text);

    EXPECT_EQ(FolderNames(disk.Root()), std::vector<std::wstring>{L"MENU.DAT"});
    EXPECT_EQ(FileBytes(packed), before);
    EXPECT_FALSE(ShowsPage(designer.Id())) << "nothing is opened";

    // Then it asks where instead, and the folder it proposes in the documents takes the project.
    HWND dialog = steps::WaitForDialog(designer.Id(), nullptr, 20000);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(driver::ControlText(dialog, 1801).find(L"could not be unpacked beside it"),
              std::wstring::npos)
        << ToUtf8(driver::ControlText(dialog, 1801));
    const std::wstring proposed = driver::ControlText(dialog, 1802);
    ASSERT_EQ(proposed.rfind(Documents() + L"\\MENU-unpacked", 0), 0u) << ToUtf8(proposed);
    const RemovedTree unpacked{proposed};
    steps::ClickControl(dialog, IDOK);
    EXPECT_NE(driver::WaitForWindow(designer.Id(), L"START.MENU - Designer"), nullptr);
    EXPECT_EQ(FileBytes(proposed + L"\\RESOURCE\\pictures\\picture-14.bin"),
              std::vector<uint8_t>(9000, 14));
    EXPECT_EQ(FolderNames(disk.Root()), std::vector<std::wstring>{L"MENU.DAT"});
    designer.Kill();
}

// On a CD no folder can be made beside the packed project: the designer says why and asks where,
// proposing a new folder in the user's documents. A folder it cannot make either is refused with
// the reason, and the question comes again.
TEST(DesignerUnpack, AReadOnlyMediumAsksWhereAndUnpacksThere) {
    SmallDisk disk(512);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small disk can be mounted here (it needs the right to mount)";
    const std::wstring packed = disk.Path(L"MENU.DAT");
    ASSERT_TRUE(WriteBytes(packed, PackedProject()));
    ASSERT_TRUE(disk.MakeReadOnly());
    const std::vector<uint8_t> before = FileBytes(packed);
    const std::wstring documents = Documents();
    ASSERT_FALSE(documents.empty());

    Process designer;
    ASSERT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe", fixture::Quoted(packed)));
    HWND dialog = steps::WaitForDialog(designer.Id(), nullptr, 20000);
    ASSERT_NE(dialog, nullptr);
    const std::wstring prompt = driver::ControlText(dialog, 1801);
    EXPECT_NE(prompt.find(packed), std::wstring::npos) << ToUtf8(prompt);
    EXPECT_NE(prompt.find(L"no folder can be made beside it (access is denied)"),
              std::wstring::npos)
        << ToUtf8(prompt);
    const std::wstring proposed = driver::ControlText(dialog, 1802);
    ASSERT_EQ(proposed.rfind(documents + L"\\MENU-unpacked", 0), 0u) << ToUtf8(proposed);
    const RemovedTree unpacked{proposed};

    // A folder on the CD itself: refused with the reason.
    const std::wstring onDisk = disk.Path(L"here");
    steps::TypeInto(dialog, 1802, onDisk);
    steps::ClickControl(dialog, IDOK);
    const std::wstring refused = AnswerNextBox(designer.Id(), IDOK);
    EXPECT_NE(refused.find(L"the folder \"" + onDisk + L"\" cannot be made (access is denied)"),
              std::wstring::npos)
        << ToUtf8(refused);

    // The documents folder proposed: unpacked there and opened.
    dialog = steps::WaitForDialog(designer.Id(), nullptr, 20000);
    ASSERT_NE(dialog, nullptr);
    steps::TypeInto(dialog, 1802, proposed);
    steps::ClickControl(dialog, IDOK);
    HWND window = driver::WaitForWindow(designer.Id(), L"START.MENU - Designer");
    ASSERT_NE(window, nullptr);
    HWND canvas = FindWindowExW(window, nullptr, L"DesignerCanvas", nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(driver::WaitForClientPixel(canvas, 5, 5, RGB(0, 128, 0)), RGB(0, 128, 0));
    EXPECT_EQ(FileBytes(proposed + L"\\RESOURCE\\filler.bin"), std::vector<uint8_t>(300, 7));
    EXPECT_EQ(FolderNames(disk.Root()), std::vector<std::wstring>{L"MENU.DAT"});
    EXPECT_EQ(FileBytes(packed), before);
    designer.Kill();
}

// A crafted archive: the entries that would land outside the folder, on a device or on the file
// of an earlier entry, or that name no file, are left out, and the designer lists each with the
// reason before it opens what it unpacked.
TEST(DesignerUnpack, EntriesLeftOutAreListedWithTheirReasons) {
    struct LeftOut {
        const wchar_t* name;
        const wchar_t* line; // in the designer's list
    };
    const LeftOut leftOut[] = {
        {L"..\\evil.txt", L"\"..\\evil.txt\": the name would place it outside the folder"},
        {L"sub\\..\\..\\up.txt",
         L"\"sub\\..\\..\\up.txt\": the name would place it outside the folder"},
        {L"\\rooted.txt", L"\"\\rooted.txt\": the name would place it outside the folder"},
        {L"C:\\drive.txt", L"\"C:\\drive.txt\": the name would place it outside the folder"},
        {L"CON", L"\"CON\": \"CON\" is a device name on Windows"},
        {L"pictures\\nul.txt", L"\"pictures\\nul.txt\": \"nul\" is a device name on Windows"},
        {L"OK.TXT ", L"\"OK.TXT \" lands on the same file as \"ok.txt\" (on Windows)"},
        {L"empty\\", L"\"empty\\\" has no file name"},
        {L"ok.txt\\inner.txt",
         L"\"ok.txt\\inner.txt\": a folder on its way is the file of \"ok.txt\""},
        {L"tab\x09here.txt", L"\"tab\\x09here.txt\": Windows allows no \"\\x09\" in a file name"},
        {L"notes.txt:hidden", L"\"notes.txt:hidden\": Windows allows no \":\" in a file name"},
    };
    CArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(
        L"START.MENU",
        EncodeUtf16LeWithBom(ProjectText(L"Packed", L"Crafted", 320, 200, L"(0,128,0)"))));
    ASSERT_TRUE(writer.AddEntry(L"ok.txt", {'f', 'i', 'r', 's', 't'}));
    for (const LeftOut& entry : leftOut)
        ASSERT_TRUE(writer.AddEntry(entry.name, {'x'})) << ToUtf8(entry.name);
    ASSERT_TRUE(writer.AddEntry(L"pictures\\fine.bin", {'f', 'i', 'n', 'e'}));
    Medium medium;
    ASSERT_TRUE(medium.AddFile(L"Menu\\MENU.DAT", writer.Write()));

    Process designer;
    StartAndAnswer(designer, medium.Path(L"Menu\\MENU.DAT"), IDYES);
    const std::wstring text = AnswerNextBox(designer.Id(), IDOK);
    const std::wstring folder = medium.Path(L"Menu\\MENU-unpacked");
    EXPECT_NE(text.find(L"The project was unpacked into \"" + folder +
                        L"\" without these entries of the archive:"),
              std::wstring::npos)
        << ToUtf8(text);
    for (const LeftOut& entry : leftOut)
        EXPECT_NE(text.find(std::wstring(L"\n") + entry.line), std::wstring::npos)
            << ToUtf8(entry.line) << "\n"
            << ToUtf8(text);
    EXPECT_NE(driver::WaitForWindow(designer.Id(), L"START.MENU - Designer"), nullptr);
    EXPECT_EQ(FileBytes(folder + L"\\RESOURCE\\ok.txt"),
              (std::vector<uint8_t>{'f', 'i', 'r', 's', 't'}));
    EXPECT_EQ(FileBytes(folder + L"\\RESOURCE\\pictures\\fine.bin"),
              (std::vector<uint8_t>{'f', 'i', 'n', 'e'}));
    EXPECT_EQ(FolderNames(medium.Root()), std::vector<std::wstring>{L"Menu"});
    EXPECT_EQ(FolderNames(medium.Path(L"Menu")),
              (std::vector<std::wstring>{L"MENU-unpacked", L"MENU.DAT"}));
    designer.Kill();
}

// The question where to unpack, in German (LC_ALL names a German locale for this test).
TEST(DesignerUnpack, GermanQuestionWhereToUnpack) {
    SmallDisk disk(512);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small disk can be mounted here (it needs the right to mount)";
    ASSERT_TRUE(WriteBytes(disk.Path(L"MENU.DAT"), PackedProject()));
    ASSERT_TRUE(disk.MakeReadOnly());
    Process designer;
    ASSERT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe",
                               fixture::Quoted(disk.Path(L"MENU.DAT"))));
    HWND dialog = steps::WaitForDialog(designer.Id(), nullptr, 20000);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(driver::WindowText(dialog), L"Gepacktes Projekt entpacken");
    EXPECT_NE(driver::ControlText(dialog, 1801).find(L"daneben kann kein Ordner angelegt werden"),
              std::wstring::npos)
        << ToUtf8(driver::ControlText(dialog, 1801));
    EXPECT_EQ(driver::ControlText(dialog, IDOK), L"Entpacken");
    EXPECT_EQ(driver::ControlText(dialog, IDCANCEL), L"Abbrechen");
    steps::ClickControl(dialog, IDCANCEL);
    EXPECT_TRUE(driver::WaitUntilGone(dialog));
    EXPECT_EQ(FolderNames(disk.Root()), std::vector<std::wstring>{L"MENU.DAT"});
    designer.Kill();
}
