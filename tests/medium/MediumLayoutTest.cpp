// A medium laid out with the menu's password: the medium's main page asks for it, in every layout,
// while the project keeps its own page; a cancelled layout leaves nothing behind.
#include "medium/MediumLayout.h"
#include "MemoryFileSystem.h"
#include "RecordingProgress.h"
#include "TestPrograms.h"
#include "archive/CFileArchive.h"
#include "archive/PeResources.h"
#include "base/PortableProfileStore.h"
#include "medium/StagingFolder.h"
#include "model/CAccessControl.h"
#include "model/CProfile.h"
#include "model/KeyFileDocument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const wchar_t kRoot[] = L"C:\\w";
const wchar_t kProject[] = L"C:\\w\\proj";
const wchar_t kMainPage[] = L"C:\\w\\proj\\RESOURCE\\START.MENU";
const wchar_t kOut[] = L"C:\\w\\disc";

// The main page as the menu reads it from each layout's medium.
CKeyFileDocument MediumMainPage(MemoryFileSystem& files, MediumLayoutKind layout) {
    CKeyFileDocument page;
    const auto* loose = files.FileBytes(L"C:\\w\\disc\\Menu\\RESOURCE\\START.MENU");
    if (layout == MediumLayoutKind::Loose) {
        if (loose)
            page.Parse(*loose);
        return page;
    }
    EXPECT_EQ(loose, nullptr) << "a packed medium has no loose main page";
    Bytes archiveBytes;
    if (layout == MediumLayoutKind::Packed) {
        const auto* packed = files.FileBytes(L"C:\\w\\disc\\Menu\\MENU.DAT");
        if (packed)
            archiveBytes = *packed;
    } else {
        const auto* program = files.FileBytes(L"C:\\w\\disc\\Menu\\Menu.exe");
        if (program)
            FindResourceData(*program, L"PROJECTFILE", L"FILE_1", archiveBytes);
    }
    CFileArchive archive;
    int32_t size = 0;
    const uint8_t* data = nullptr;
    if (archive.OpenMemory(archiveBytes.data(), archiveBytes.size()) &&
        (data = archive.GetEntryData(L"START.MENU", size)) != nullptr)
        page.Parse(Bytes(data, data + size));
    EXPECT_NE(archive.FindEntry(L"pictures\\logo.bmp"), -1) << "the rest of RESOURCE is packed";
    return page;
}

class MediumLayoutTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    // The pages read as Windows reads them, also where the layout asks the platform.
    PortableProfileStore profiles;
    ScopedPlatform platform{Platform{&files, &profiles, nullptr, nullptr}};
    RecordingProgress output;

    void SetUp() override {
        files.AddFolder(kRoot);
        files.AddUtf16File(kMainPage,
                           L"ENCODING=UNICODE\r\n[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n"
                           L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n"
                           L"[WINDOW]\r\nTITLE=Protected\r\nWIDTH=300\r\nHEIGHT=200\r\n"
                           L"BKCOLOR=(0,0,255)\r\n" +
                               access_);
        files.AddFile(L"C:\\w\\proj\\RESOURCE\\pictures\\logo.bmp", Bytes(40, 7));
        files.AddFile(L"C:\\w\\progs\\Menu.exe", MinimalProgram());
        files.AddFile(L"C:\\w\\progs\\Start.exe", Bytes{'M', 'Z', 1, 2});
        files.AddTextFile(L"C:\\w\\progs\\LICENSE", "MIT");
        files.AddTextFile(L"C:\\w\\progs\\THIRD-PARTY-NOTICES.txt", "runtime");
    }

    MediumOptions Options(MediumLayoutKind layout, const std::wstring& password) const {
        MediumOptions options;
        options.project = kProject;
        options.out = kOut;
        options.programs = L"C:\\w\\progs";
        options.layout = layout;
        options.menuPassword = password;
        options.force = true;    // the little project lacks what the checker wants of a real one
        options.allFiles = true; // and names none of its files
        return options;
    }

    std::wstring access_;
};

} // namespace

// What the menu's password dialog hands over is what the code is made of: short entries come
// back with five blanks, so even they have a code that only they match.
TEST(MenuPasswordCode, IsTheCodeOfWhatThePasswordDialogReturns) {
    const struct {
        const wchar_t* password;
        const wchar_t* entry; // as the dialog returns it
    } cases[] = {
        {L"secret1", L"secret1"}, {L"abcde", L"abcde"}, {L"abcd", L"abcd     "},
        {L"a", L"a     "},        {L"", L"     "},
    };
    for (const auto& c : cases) {
        const std::wstring code = MenuPasswordCode(c.password);
        EXPECT_EQ(code, CAccessControl::PasswordCode(c.entry)) << ToUtf8(c.password);
        EXPECT_FALSE(code.empty()) << ToUtf8(c.password);
    }
    EXPECT_EQ(MenuPasswordCode(L"secret1"), L"07-0000000695-1407212456");
    EXPECT_NE(MenuPasswordCode(L"abcd"), MenuPasswordCode(L"abcd "));
}

// Keys already there change in their place; the rest of the page stays line for line.
TEST(MenuPasswordCode, ProtectMainPageSetsOnlyTheTwoKeys) {
    CKeyFileDocument original;
    original.Parse(EncodeUtf16LeWithBom(L"[WINDOW]\r\nTITLE=T\r\n[ACCESS]\r\nPASSWORD_EN=0 /* off "
                                        L"*/\r\nNOTE_EN=1\r\n\r\n[BUTTON-000]\r\nTEXT=x\r\n"));
    Bytes protectedBytes;
    ASSERT_TRUE(ProtectMainPage(original.Serialize(), L"Zugang", protectedBytes));
    CKeyFileDocument page;
    page.Parse(protectedBytes);
    std::wstring text;
    for (const auto& line : page.Lines())
        text += line.text + line.end;
    EXPECT_EQ(text, L"[WINDOW]\r\nTITLE=T\r\n[ACCESS]\r\nPASSWORD_EN=1 /* off */\r\nNOTE_EN=1\r\n"
                    L"PASSWORD=" +
                        MenuPasswordCode(L"Zugang") + L"\r\n\r\n[BUTTON-000]\r\nTEXT=x\r\n");
}

TEST_F(MediumLayoutTest, EveryLayoutAsksForThePasswordAndTheProjectStaysAsItWas) {
    const Bytes before = *files.FileBytes(kMainPage);
    for (const auto layout :
         {MediumLayoutKind::Loose, MediumLayoutKind::Packed, MediumLayoutKind::Single}) {
        const std::string name = std::to_string(static_cast<int>(layout));
        const MediumResult report = LayOutMedium(Options(layout, L"abc"), output);
        ASSERT_TRUE(report.LaidOut()) << name << ": " << static_cast<int>(report.outcome);

        const CKeyFileDocument page = MediumMainPage(files, layout);
        EXPECT_EQ(page.Get(L"WINDOW", L"TITLE"), L"Protected") << name;
        EXPECT_EQ(page.Get(L"ACCESS", L"PASSWORD_EN"), L"1") << name;
        EXPECT_EQ(page.Get(L"ACCESS", L"PASSWORD"), CAccessControl::PasswordCode(L"abc     "))
            << name;
        EXPECT_EQ(*files.FileBytes(kMainPage), before) << name;
        // The copy a packed medium was packed from is gone.
        EXPECT_FALSE(files.Exists(L"C:\\w\\disc\\project")) << name;
        for (const auto& written : report.written)
            EXPECT_TRUE(files.Exists(std::wstring(kOut) + L"\\" + written)) << ToUtf8(written);
        std::vector<FolderEntry> top;
        ASSERT_TRUE(files.ListFolder(kRoot, top));
        EXPECT_EQ(top.size(), 3u) << name << ": the staging folder is gone";

        // The next layout goes to a new folder again.
        ASSERT_TRUE(RemoveTree(kOut));
    }
}

// The project's password switched on without a code is an error, unless the medium gets one.
TEST_F(MediumLayoutTest, PasswordGivenForTheMediumAnswersThePasswordWithoutCode) {
    access_ = L"[ACCESS]\r\nPASSWORD_EN=1\r\n";
    SetUp();
    const auto hasFinding = [](const MediumResult& report) {
        for (const auto& finding : report.errors)
            if (finding.kind == FindingKind::PasswordWithoutCode)
                return true;
        return false;
    };
    MediumOptions options = Options(MediumLayoutKind::Loose, L"");
    MediumResult report = LayOutMedium(options, output);
    EXPECT_TRUE(hasFinding(report));
    ASSERT_TRUE(RemoveTree(kOut));

    options.menuPassword = L"secret1";
    report = LayOutMedium(options, output);
    ASSERT_TRUE(report.LaidOut()) << static_cast<int>(report.outcome);
    EXPECT_FALSE(hasFinding(report));
    const CKeyFileDocument page = MediumMainPage(files, MediumLayoutKind::Loose);
    EXPECT_EQ(page.Get(L"ACCESS", L"PASSWORD"), L"07-0000000695-1407212456");
}

// Cancelled while it copies (loose) or packs (packed), into a new folder or an empty one: the
// layout stops, and neither the medium nor its staging folder is left.
TEST_F(MediumLayoutTest, CancelWhileCopyingOrPackingWritesNothing) {
    for (int i = 0; i < 150; ++i)
        files.AddFile(L"C:\\w\\proj\\RESOURCE\\many\\" + DecimalText(i) + L".txt", Bytes(10, 1));
    std::atomic<bool> cancel{false};
    class CancellingProgress final : public RecordingProgress {
    public:
        explicit CancellingProgress(std::atomic<bool>& cancel) : cancel_(cancel) {}
        void Copying(size_t, size_t) override { cancel_ = true; }
        void Packing(size_t, size_t, int64_t) override { cancel_ = true; }

    private:
        std::atomic<bool>& cancel_;
    } cancelling(cancel);
    for (const auto layout : {MediumLayoutKind::Loose, MediumLayoutKind::Packed}) {
        for (const bool outExists : {false, true}) {
            cancel = false;
            RemoveTree(kOut);
            if (outExists)
                files.AddFolder(kOut);
            MediumOptions options = Options(layout, L"");
            options.cancel = &cancel;
            const MediumResult report = LayOutMedium(options, cancelling);
            EXPECT_TRUE(cancel) << "progress came";
            EXPECT_EQ(report.outcome, MediumOutcome::kCancelled);
            std::vector<FolderEntry> top;
            ASSERT_TRUE(files.ListFolder(kRoot, top));
            std::string names;
            for (const auto& entry : top)
                names += ToUtf8(entry.name) + " ";
            EXPECT_EQ(top.size(), outExists ? 3u : 2u) << names;
            std::vector<FolderEntry> inside;
            EXPECT_TRUE(!outExists || (files.ListFolder(kOut, inside) && inside.empty()));
        }
    }
}

// Each refusal says why with the path or name involved, and leaves the medium's folder alone.
TEST_F(MediumLayoutTest, RefusalsNameWhatStoppedThem) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&, MediumOptions&)> change;
        MediumOutcome outcome;
        std::wstring path;
        std::wstring name;
    };
    const Case cases[] = {
        {"a password for the archive",
         [](MemoryFileSystem&, MediumOptions& o) { o.password = L"x"; },
         MediumOutcome::kPasswordRefused, L"", L""},
        {"no project", [](MemoryFileSystem&, MediumOptions& o) { o.project = L"C:\\w\\progs"; },
         MediumOutcome::kNotAProject, L"", L""},
        {"out inside", [](MemoryFileSystem&, MediumOptions& o) { o.out = L"C:\\w\\proj\\disc"; },
         MediumOutcome::kOutInsideProject, L"", L""},
        {"no launcher",
         [](MemoryFileSystem& fs, MediumOptions&) { fs.Remove(L"C:\\w\\progs\\Start.exe"); },
         MediumOutcome::kMissingProgram, L"C:\\w\\progs\\Start.exe", L""},
        {"checker errors", [](MemoryFileSystem&, MediumOptions& o) { o.force = false; },
         MediumOutcome::kCheckerErrors, L"", L""},
        {"an Autorun.inf there",
         [](MemoryFileSystem& fs, MediumOptions&) { fs.AddFile(L"C:\\w\\disc\\Autorun.inf", {1}); },
         MediumOutcome::kOutHoldsName, L"", L"Start.exe"},
        {"a launcher line that holds another key",
         [](MemoryFileSystem&, MediumOptions& o) { o.launcher.info1 = L"Go MIRO-EXE=x.exe"; },
         MediumOutcome::kLauncherKeyRefused, L"", L""},
        {"out is a file", [](MemoryFileSystem& fs, MediumOptions&) { fs.AddFile(kOut, {1}); },
         MediumOutcome::kStagingFailed, L"", L""},
        {"not a program",
         [](MemoryFileSystem& fs, MediumOptions& o) {
             fs.AddFile(L"C:\\w\\progs\\Menu.exe", Bytes{'M', 'Z'});
             o.layout = MediumLayoutKind::Single;
         },
         MediumOutcome::kCannotMake, L"", L"Menu\\Menu.exe"},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        SetUp();
        MediumOptions options = Options(MediumLayoutKind::Loose, L"");
        c.change(files, options);
        const bool outWasFolder = files.IsFolder(kOut);
        const auto* outFile = files.FileBytes(kOut);
        const Bytes outBytes = outFile ? *outFile : Bytes();
        const MediumResult result = LayOutMedium(options, output);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.path, c.path) << c.what;
        EXPECT_EQ(result.name, c.name) << c.what;
        EXPECT_EQ(result.project, options.project) << c.what;
        EXPECT_EQ(result.out, options.out) << c.what;
        EXPECT_EQ(result.WrongUsage(), c.outcome == MediumOutcome::kPasswordRefused ||
                                           c.outcome == MediumOutcome::kLauncherKeyRefused)
            << c.what;
        EXPECT_EQ(files.IsFolder(kOut), outWasFolder) << c.what;
        if (outFile) {
            EXPECT_EQ(*files.FileBytes(kOut), outBytes) << c.what;
        }
        std::vector<FolderEntry> top;
        ASSERT_TRUE(files.ListFolder(kRoot, top));
        for (const auto& entry : top)
            EXPECT_EQ(entry.name.find(L"~menupack-"), std::wstring::npos) << c.what;
        RemoveTree(kOut);
    }
}

// What a refusal was about is kept with it: the checker's errors, the staging folder's reason,
// and the packing and the single-file menu that ran before it.
TEST_F(MediumLayoutTest, RefusalsKeepWhatTheirStepsFound) {
    MediumOptions options = Options(MediumLayoutKind::Loose, L"");
    options.force = false;
    MediumResult result = LayOutMedium(options, output);
    ASSERT_EQ(result.outcome, MediumOutcome::kCheckerErrors);
    EXPECT_FALSE(result.errors.empty());

    files.AddFile(kOut, {1});
    result = LayOutMedium(Options(MediumLayoutKind::Loose, L""), output);
    ASSERT_EQ(result.outcome, MediumOutcome::kStagingFailed);
    EXPECT_EQ(result.staging.outcome, StagingOutcome::kTargetNotFolder);
    EXPECT_EQ(result.staging.path, kOut);
    files.Remove(kOut);

    files.AddFile(L"C:\\w\\progs\\Menu.exe", Bytes{'M', 'Z'});
    result = LayOutMedium(Options(MediumLayoutKind::Single, L""), output);
    ASSERT_EQ(result.outcome, MediumOutcome::kCannotMake);
    ASSERT_TRUE(result.pack.has_value());
    EXPECT_TRUE(result.pack->Packed());
    EXPECT_EQ(result.pack->folder, L"C:\\w\\proj\\RESOURCE");
    ASSERT_TRUE(result.embed.has_value());
    EXPECT_EQ(result.embed->outcome, EmbedOutcome::kProgramNotUsable);
    EXPECT_EQ(result.embed->menuExe, L"C:\\w\\progs\\Menu.exe");
    EXPECT_FALSE(files.Exists(kOut));

    // A loose medium packs nothing.
    files.AddFile(L"C:\\w\\progs\\Menu.exe", MinimalProgram());
    result = LayOutMedium(Options(MediumLayoutKind::Loose, L""), output);
    ASSERT_TRUE(result.LaidOut());
    EXPECT_FALSE(result.pack.has_value());
    EXPECT_FALSE(result.embed.has_value());
    EXPECT_EQ(result.title, L"Protected");
}

// A page of hexadecimal pairs: the medium's password is written in pairs, so the built menu asks
// for it in every layout, and Autorun.inf names the title as the menu reads it. The switch
// itself is no finding of the check that the layout runs.
TEST_F(MediumLayoutTest, HexPairsPageAsksForThePasswordAndNamesItsTitle) {
    files.AddUtf16File(
        kMainPage,
        L"[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\nPW=1\r\n[MENU]\r\nNAME=4D61696E\r\n"
        L"PAGETYPE=4D41494E50414745\r\n[WINDOW]\r\nTITLE=4C6F636B6564\r\n"
        L"WIDTH=333030\r\nHEIGHT=323030\r\n");
    for (const auto layout :
         {MediumLayoutKind::Loose, MediumLayoutKind::Packed, MediumLayoutKind::Single}) {
        const std::string name = std::to_string(static_cast<int>(layout));
        const MediumResult report = LayOutMedium(Options(layout, L"abc"), output);
        ASSERT_TRUE(report.LaidOut()) << name << ": " << static_cast<int>(report.outcome);
        for (const auto& finding : report.errors)
            EXPECT_NE(finding.key, L"PW") << ToUtf8(finding.message);

        // Read by the menu's own reader: from the disk file, or from the archive's text.
        const CKeyFileDocument page = MediumMainPage(files, layout);
        CProfile menu;
        if (layout == MediumLayoutKind::Loose)
            ASSERT_TRUE(menu.OpenFile(L"C:\\w\\disc\\Menu\\RESOURCE\\START.MENU")) << name;
        else
            ASSERT_TRUE(
                menu.OpenText(DecodeText(page.Serialize().data(), page.Serialize().size())));
        EXPECT_TRUE(menu.IsHexEncoded()) << name;
        EXPECT_EQ(menu.ReadString(L"WINDOW", L"TITLE", L""), L"Locked") << name;
        EXPECT_EQ(menu.ReadString(L"ACCESS", L"PASSWORD_EN", L""), L"1") << name;
        EXPECT_EQ(menu.ReadString(L"ACCESS", L"PASSWORD", L""), MenuPasswordCode(L"abc")) << name;

        const auto* autorun = files.FileBytes(L"C:\\w\\disc\\Autorun.inf");
        ASSERT_NE(autorun, nullptr) << name;
        const std::wstring inf = DecodeText(autorun->data(), autorun->size());
        EXPECT_NE(inf.find(L"\r\nlabel=Locked\r\n"), std::wstring::npos) << ToUtf8(inf);
        ASSERT_TRUE(RemoveTree(kOut));
    }
}
