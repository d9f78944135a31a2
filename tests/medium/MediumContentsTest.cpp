// What a medium carries of a project, file by file: the archive holds what the menu finds in it,
// the disk what the menu reads from disk (and what the archive cannot find), nothing holds a file
// that nobody names; what cannot be carried either way, and a medium the checker would fault, are
// refused with nothing written.
#include "MemoryFileSystem.h"
#include "RecordingProgress.h"
#include "TestPrograms.h"
#include "archive/CFileArchive.h"
#include "archive/PeResources.h"
#include "base/PortableProfileStore.h"
#include "medium/MediumLayout.h"
#include "medium/TemplatePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const wchar_t kRoot[] = L"C:\\w";
const wchar_t kProject[] = L"C:\\w\\proj";
const wchar_t kOut[] = L"C:\\w\\disc";
const TemplateColors kColors{0x10213F, 0x1D5A6E, 0xF3B33D, 0xFFD682};

// A page whose background lies in a sub folder of RESOURCE, with an icon, a logo at the top of
// RESOURCE, and further lines.
std::wstring MainPage(const std::wstring& extra) {
    return L"ENCODING=UNICODE\r\n[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\nLANGUAGE=ENGLISH\r\n"
           L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n"
           L"[WINDOW]\r\nTITLE=Contents\r\nWIDTH=640\r\nHEIGHT=420\r\nBGIMAGE=1\r\n"
           L"BGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\pics\\bg.bmp\r\n"
           L"ICONFILE=%CURRENTDIR%\\RESOURCE\\menu.ico\r\n"
           L"[IMAGE-000]\r\nPOSITION=(24,22,96,94)\r\n"
           L"IMAGEFILE=%CURRENTDIR%\\RESOURCE\\logo.bmp\r\n" +
           extra;
}

class MediumContentsTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    PortableProfileStore profiles;
    ScopedPlatform platform{Platform{&files, &profiles, nullptr, nullptr}};
    RecordingProgress output;

    void SetUp() override { MakeProject(L""); }

    void MakeProject(const std::wstring& extra) {
        files = MemoryFileSystem();
        // The store keeps the page it read last; each case writes a new one at the same path.
        profiles.Forget();
        files.AddFolder(kRoot);
        files.AddUtf16File(L"C:\\w\\proj\\RESOURCE\\START.MENU", MainPage(extra));
        files.AddFile(L"C:\\w\\proj\\RESOURCE\\pics\\bg.bmp", BackgroundBmp(kColors, 640, 420));
        files.AddFile(L"C:\\w\\proj\\RESOURCE\\logo.bmp", LogoBmp(kColors, 640, 420, 24, 22, 72));
        files.AddFile(L"C:\\w\\proj\\RESOURCE\\menu.ico", IconFile32(kColors));
        files.AddTextFile(L"C:\\w\\proj\\RESOURCE\\unused.txt", "nobody reads this");
        files.AddTextFile(L"C:\\w\\proj\\Docs\\Readme.txt", "read me");
        files.AddFile(L"C:\\w\\progs\\Menu.exe", MinimalProgram());
        files.AddFile(L"C:\\w\\progs\\Start.exe", Bytes{'M', 'Z', 1, 2});
        files.AddTextFile(L"C:\\w\\progs\\LICENSE", "MIT");
        files.AddTextFile(L"C:\\w\\progs\\THIRD-PARTY-NOTICES.txt", "runtime");
    }

    MediumResult LayOut(MediumLayoutKind layout, bool allFiles = false) {
        MediumOptions options;
        options.project = kProject;
        options.out = kOut;
        options.programs = L"C:\\w\\progs";
        options.layout = layout;
        options.allFiles = allFiles;
        return LayOutMedium(options, output);
    }

    // The entry names of the medium's archive, sorted; empty for a loose medium.
    std::vector<std::wstring> ArchiveEntries(MediumLayoutKind layout) {
        Bytes image;
        if (layout == MediumLayoutKind::Packed && files.FileBytes(L"C:\\w\\disc\\Menu\\MENU.DAT"))
            image = *files.FileBytes(L"C:\\w\\disc\\Menu\\MENU.DAT");
        if (layout == MediumLayoutKind::Single && files.FileBytes(L"C:\\w\\disc\\Menu\\Menu.exe"))
            FindResourceData(*files.FileBytes(L"C:\\w\\disc\\Menu\\Menu.exe"), L"PROJECTFILE",
                             L"FILE_1", image);
        CFileArchive archive;
        std::vector<std::wstring> names;
        if (image.empty() || !archive.OpenMemory(image.data(), image.size()))
            return names;
        std::wstring listed;
        archive.ListEntryNames(listed);
        for (size_t start = 0, bar; (bar = listed.find(L'|', start)) != std::wstring::npos;
             start = bar + 1)
            names.push_back(listed.substr(start, bar - start));
        std::sort(names.begin(), names.end());
        return names;
    }

    // Whether the medium's disk holds the file below Menu\ with the project's (or programs') bytes.
    bool OnDisk(const std::wstring& name, const std::wstring& from) {
        const auto* written = files.FileBytes(std::wstring(L"C:\\w\\disc\\Menu\\") + name);
        const auto* source = files.FileBytes(from);
        return written && source && *written == *source;
    }
};

} // namespace

TEST_F(MediumContentsTest, EachFileLiesWhereTheMenuReadsIt) {
    using Names = std::vector<std::wstring>;
    const struct {
        const char* what;
        MediumLayoutKind layout;
        bool allFiles;
        Names entries;
        Names unnamed;
    } cases[] = {
        {"loose", MediumLayoutKind::Loose, false, {}, {}},
        {"packed",
         MediumLayoutKind::Packed,
         false,
         {L"START.MENU", L"logo.bmp"},
         {L"RESOURCE\\unused.txt"}},
        {"single",
         MediumLayoutKind::Single,
         false,
         {L"START.MENU", L"logo.bmp"},
         {L"RESOURCE\\unused.txt"}},
        {"packed, every file",
         MediumLayoutKind::Packed,
         true,
         {L"START.MENU", L"logo.bmp", L"menu.ico", L"pics\\bg.bmp", L"unused.txt"},
         {}},
    };
    for (const auto& c : cases) {
        MakeProject(L"");
        const MediumResult result = LayOut(c.layout, c.allFiles);
        ASSERT_TRUE(result.LaidOut()) << c.what << ": " << static_cast<int>(result.outcome);
        EXPECT_EQ(ArchiveEntries(c.layout), c.entries) << c.what;
        EXPECT_EQ(result.unnamed, c.unnamed) << c.what;
        // The icon is read from disk only, and the archive finds no picture of a sub folder by
        // a name that begins with the menu's folder: both lie where their names point.
        EXPECT_TRUE(OnDisk(L"RESOURCE\\menu.ico", L"C:\\w\\proj\\RESOURCE\\menu.ico")) << c.what;
        EXPECT_TRUE(OnDisk(L"RESOURCE\\pics\\bg.bmp", L"C:\\w\\proj\\RESOURCE\\pics\\bg.bmp"))
            << c.what;
        const bool loose = c.layout == MediumLayoutKind::Loose;
        EXPECT_EQ(files.Exists(L"C:\\w\\disc\\Menu\\RESOURCE\\logo.bmp"), loose) << c.what;
        EXPECT_EQ(files.Exists(L"C:\\w\\disc\\Menu\\RESOURCE\\unused.txt"), loose) << c.what;
        EXPECT_EQ(files.Exists(L"C:\\w\\disc\\Menu\\RESOURCE\\START.MENU"), loose) << c.what;
        EXPECT_TRUE(OnDisk(L"Docs\\Readme.txt", L"C:\\w\\proj\\Docs\\Readme.txt")) << c.what;
        EXPECT_TRUE(OnDisk(L"LICENSE", L"C:\\w\\progs\\LICENSE")) << c.what;
        EXPECT_TRUE(OnDisk(L"THIRD-PARTY-NOTICES.txt", L"C:\\w\\progs\\THIRD-PARTY-NOTICES.txt"))
            << c.what;
        for (const auto& written : result.written)
            EXPECT_TRUE(files.Exists(std::wstring(kOut) + L"\\" + written)) << ToUtf8(written);
        EXPECT_TRUE(result.mediumErrors.empty()) << c.what;
    }
}

// What the medium cannot carry, or carries in a way the checker faults on the medium itself, is
// refused with the reason, and nothing is written.
TEST_F(MediumContentsTest, WhatTheMediumCannotCarryIsRefused) {
    const struct {
        const char* what;
        MediumLayoutKind layout;
        std::wstring extra;
        MediumOutcome outcome;
        std::wstring key;  // where the name stands that is refused
        std::wstring name; // the other file involved
    } cases[] = {
        {"the archive finds another file by the file name", MediumLayoutKind::Packed,
         L"[TEXTAREA-000]\r\nPOSITION=(300,100,600,200)\r\n"
         L"TEXTFILE=%CURRENTDIR%\\RESOURCE\\notes.txt\r\n"
         L"[TEXTAREA-001]\r\nPOSITION=(300,220,600,320)\r\n"
         L"TEXTFILE=%CURRENTDIR%\\RESOURCE\\old\\notes.txt\r\n",
         MediumOutcome::kContentsRefused, L"TEXTFILE", L"RESOURCE\\notes.txt"},
        {"a file read from disk that the menu would open as its project", MediumLayoutKind::Single,
         L"[BUTTON-000]\r\nTYPE=TRANSPARENT\r\nPOSITION=(300,100,400,130)\r\n"
         L"LINK=LINKTEXT=Run\u00A6FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\RESOURCE\\START.MENU"
         L"\u00A6\r\n",
         MediumOutcome::kContentsRefused, L"EXE_FILE", L"RESOURCE\\START.MENU"},
        {"a file beside RESOURCE that the medium has its own of", MediumLayoutKind::Loose,
         L"[TEXTAREA-000]\r\nPOSITION=(300,100,600,200)\r\n"
         L"TEXTFILE=%CURRENTDIR%\\START.MENU\r\n",
         MediumOutcome::kMediumErrors, L"TEXTFILE", L""},
    };
    for (const auto& c : cases) {
        MakeProject(c.extra);
        files.AddTextFile(L"C:\\w\\proj\\RESOURCE\\notes.txt", "new");
        files.AddTextFile(L"C:\\w\\proj\\RESOURCE\\old\\notes.txt", "old");
        files.AddTextFile(L"C:\\w\\proj\\START.MENU", "an old copy of the main page");
        const MediumResult result = LayOut(c.layout);
        ASSERT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.name, c.name) << c.what;
        if (c.outcome == MediumOutcome::kContentsRefused) {
            EXPECT_EQ(result.reference.key, c.key) << c.what;
        } else {
            ASSERT_EQ(result.mediumErrors.size(), 1u) << c.what;
            EXPECT_EQ(result.mediumErrors[0].key, c.key) << c.what;
            EXPECT_EQ(result.mediumErrors[0].kind, FindingKind::MissingFile) << c.what;
            // Named where the medium was to be, not in the folder it was built in.
            EXPECT_NE(result.mediumErrors[0].message.find(L"\"C:\\w\\disc\\Menu\\START.MENU\""),
                      std::wstring::npos)
                << ToUtf8(result.mediumErrors[0].message);
        }
        EXPECT_FALSE(files.Exists(kOut)) << c.what;
        std::vector<FolderEntry> top;
        ASSERT_TRUE(files.ListFolder(kRoot, top));
        EXPECT_EQ(top.size(), 2u) << c.what << ": only the project and the programs";
    }
}

TEST_F(MediumContentsTest, MissingLicenceOfTheProgramsIsNamed) {
    for (const wchar_t* notice : {L"LICENSE", L"THIRD-PARTY-NOTICES.txt"}) {
        MakeProject(L"");
        const std::wstring path = std::wstring(L"C:\\w\\progs\\") + notice;
        files.Remove(path);
        const MediumResult result = LayOut(MediumLayoutKind::Loose);
        EXPECT_EQ(result.outcome, MediumOutcome::kMissingProgram) << ToUtf8(notice);
        EXPECT_EQ(result.path, path);
        EXPECT_FALSE(files.Exists(kOut));
    }
}
