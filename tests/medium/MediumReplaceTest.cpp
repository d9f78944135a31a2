// A medium laid out again into its folder: a medium our layout built is replaced only when asked,
// the new one whole before the old one goes; a folder with anything else in it is never touched.
#include "MemoryFileSystem.h"
#include "RecordingProgress.h"
#include "TestPrograms.h"
#include "base/PortableProfileStore.h"
#include "medium/MediumLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const wchar_t kRoot[] = L"C:\\w";
const wchar_t kOut[] = L"C:\\w\\disc";
const wchar_t kMainPage[] = L"C:\\w\\proj\\RESOURCE\\START.MENU";

class MediumReplaceTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    PortableProfileStore profiles;
    ScopedPlatform platform{Platform{&files, &profiles, nullptr, nullptr}};
    RecordingProgress output;

    void SetUp() override {
        files.AddFolder(kRoot);
        Page(L"First");
        files.AddFile(L"C:\\w\\proj\\RESOURCE\\old.bmp", Bytes(40, 7));
        files.AddFile(L"C:\\w\\progs\\Menu.exe", MinimalProgram());
        files.AddFile(L"C:\\w\\progs\\Start.exe", Bytes{'M', 'Z', 1, 2});
        files.AddTextFile(L"C:\\w\\progs\\LICENSE", "MIT");
        files.AddTextFile(L"C:\\w\\progs\\THIRD-PARTY-NOTICES.txt", "runtime");
        files.AddFile(L"C:\\w\\start.png", Bytes(20, 3));
    }

    void Page(const std::wstring& title) {
        files.AddUtf16File(kMainPage, L"[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n[MENU]\r\n"
                                      L"NAME=Main\r\nPAGETYPE=MAINPAGE\r\n[WINDOW]\r\nTITLE=" +
                                          title + L"\r\nWIDTH=300\r\nHEIGHT=200\r\n");
        // The store keeps the page it read last; the layout reads the page as it is now.
        profiles.Forget();
    }

    MediumOptions Options(MediumLayoutKind layout, bool replace) const {
        MediumOptions options;
        options.project = L"C:\\w\\proj";
        options.out = kOut;
        options.programs = L"C:\\w\\progs";
        options.layout = layout;
        options.force = true;
        options.allFiles = true; // the little project names none of its files
        options.replace = replace;
        return options;
    }

    // Every file and folder below the root, with its bytes.
    std::map<std::wstring, Bytes> State(const std::wstring& folder = kRoot) {
        std::map<std::wstring, Bytes> state;
        std::vector<FolderEntry> entries;
        files.ListFolder(folder, entries);
        for (const auto& entry : entries) {
            const std::wstring path = folder + L"\\" + entry.name;
            if (entry.isFolder) {
                state[path + L"\\"];
                for (auto& inner : State(path))
                    state.insert(std::move(inner));
            } else {
                state[path] = *files.FileBytes(path);
            }
        }
        return state;
    }

    std::wstring AutorunText() {
        const Bytes* bytes = files.FileBytes(L"C:\\w\\disc\\Autorun.inf");
        return bytes ? DecodeUtf16Le(bytes->data() + 2, bytes->size() - 2) : std::wstring();
    }
};

} // namespace

// Built twice into one folder: refused without replace, then replaced in every layout, with the
// old medium's files (a picture the project no longer has, the launcher's old picture) gone.
TEST_F(MediumReplaceTest, AMediumBuiltBeforeIsReplacedOnlyWhenAsked) {
    MediumOptions first = Options(MediumLayoutKind::Loose, false);
    first.launcher.picture = L"C:\\w\\start.png";
    ASSERT_TRUE(LayOutMedium(first, output).LaidOut());
    ASSERT_TRUE(files.Exists(L"C:\\w\\disc\\Start.png"));
    const auto built = State();

    MediumResult again = LayOutMedium(Options(MediumLayoutKind::Loose, false), output);
    EXPECT_EQ(again.outcome, MediumOutcome::kOutHoldsMedium);
    EXPECT_FALSE(again.WrongUsage());
    EXPECT_EQ(State(), built) << "nothing changed";

    files.Remove(L"C:\\w\\proj\\RESOURCE\\old.bmp");
    files.AddFile(L"C:\\w\\proj\\RESOURCE\\new.bmp", Bytes(30, 9));
    Page(L"Second");
    for (const auto layout :
         {MediumLayoutKind::Packed, MediumLayoutKind::Single, MediumLayoutKind::Loose}) {
        const MediumResult report = LayOutMedium(Options(layout, true), output);
        ASSERT_TRUE(report.LaidOut()) << static_cast<int>(report.outcome);
        EXPECT_TRUE(report.replaced);
        EXPECT_EQ(report.label, L"Second");
        EXPECT_NE(AutorunText().find(L"label=Second\r\n"), std::wstring::npos);
        EXPECT_FALSE(files.Exists(L"C:\\w\\disc\\Start.png"));
        EXPECT_FALSE(files.Exists(L"C:\\w\\disc\\Menu\\RESOURCE\\old.bmp"));
        EXPECT_EQ(files.Exists(L"C:\\w\\disc\\Menu\\MENU.DAT"), layout == MediumLayoutKind::Packed);
        std::vector<FolderEntry> inside;
        ASSERT_TRUE(files.ListFolder(kOut, inside));
        EXPECT_EQ(inside.size(), 3u) << "Start.exe, Autorun.inf and Menu, no staging folder";
    }
    EXPECT_TRUE(files.Exists(L"C:\\w\\disc\\Menu\\RESOURCE\\new.bmp"));

    // Into a folder that holds no medium, replace changes nothing of what is there.
    files.AddFile(L"C:\\w\\stick\\Photos\\a.jpg", Bytes(5, 1));
    MediumOptions stick = Options(MediumLayoutKind::Loose, true);
    stick.out = L"C:\\w\\stick";
    const MediumResult added = LayOutMedium(stick, output);
    ASSERT_TRUE(added.LaidOut());
    EXPECT_FALSE(added.replaced);
    EXPECT_EQ(*files.FileBytes(L"C:\\w\\stick\\Photos\\a.jpg"), Bytes(5, 1));
}

// A folder that holds a medium's names and anything our layout does not write is never replaced:
// refused with the reason, every byte as it was.
TEST_F(MediumReplaceTest, AFolderWithOtherFilesIsNeverReplaced) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> change;
        OtherFileReason reason;
        std::wstring name;
    };
    const Case cases[] = {
        {"a foreign file",
         [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\w\\disc\\notes.txt", Bytes{1}); },
         OtherFileReason::kOtherEntry, L"notes.txt"},
        {"a foreign folder", [](MemoryFileSystem& fs) { fs.AddFolder(L"C:\\w\\disc\\Photos"); },
         OtherFileReason::kOtherEntry, L"Photos"},
        {"a picture Autorun.inf does not name",
         [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\w\\disc\\Start.png", Bytes{1}); },
         OtherFileReason::kOtherEntry, L"Start.png"},
        {"an Autorun.inf of another",
         [](MemoryFileSystem& fs) {
             fs.AddUtf16File(L"C:\\w\\disc\\Autorun.inf", L"[autorun]\r\nopen=Setup.exe\r\n");
         },
         OtherFileReason::kOtherAutorun, L""},
        {"no Menu.exe", [](MemoryFileSystem& fs) { fs.Remove(L"C:\\w\\disc\\Menu\\Menu.exe"); },
         OtherFileReason::kNotMediumEntry, L"Menu\\Menu.exe"},
        {"Start.exe a folder",
         [](MemoryFileSystem& fs) {
             fs.Remove(L"C:\\w\\disc\\Start.exe");
             fs.AddFolder(L"C:\\w\\disc\\Start.exe");
         },
         OtherFileReason::kNotMediumEntry, L"Start.exe"},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        SetUp();
        ASSERT_TRUE(LayOutMedium(Options(MediumLayoutKind::Loose, false), output).LaidOut());
        c.change(files);
        const auto before = State();
        for (const bool replace : {false, true}) {
            const MediumResult result =
                LayOutMedium(Options(MediumLayoutKind::Packed, replace), output);
            EXPECT_EQ(result.outcome, MediumOutcome::kOutHoldsName) << c.what;
            EXPECT_EQ(result.folder.kind, MediumFolderKind::kOtherFiles) << c.what;
            EXPECT_EQ(result.folder.reason, c.reason) << c.what;
            EXPECT_EQ(result.name, c.name) << c.what;
            EXPECT_EQ(State(), before) << c.what;
        }
    }
}

// A replacement that fails, while the new medium is made or while it is put in place (the old
// Menu folder is held open), leaves the old medium as it was and no staging folder.
TEST_F(MediumReplaceTest, AFailedReplacementKeepsTheOldMedium) {
    ASSERT_TRUE(LayOutMedium(Options(MediumLayoutKind::Loose, false), output).LaidOut());
    Page(L"Second");
    const auto before = State();

    files.AddFile(L"C:\\w\\progs\\Menu.exe", Bytes{'M', 'Z'});
    MediumResult result = LayOutMedium(Options(MediumLayoutKind::Single, true), output);
    EXPECT_EQ(result.outcome, MediumOutcome::kCannotMake);
    files.AddFile(L"C:\\w\\progs\\Menu.exe", MinimalProgram());
    EXPECT_EQ(State(), before);

    for (const wchar_t* held : {L"C:\\w\\disc\\Menu", L"C:\\w\\disc\\Start.exe"}) {
        files.Lock(held);
        result = LayOutMedium(Options(MediumLayoutKind::Loose, true), output);
        EXPECT_EQ(result.outcome, MediumOutcome::kStagingFailed) << ToUtf8(held);
        EXPECT_EQ(result.staging.outcome, StagingOutcome::kCannotMove) << ToUtf8(held);
        EXPECT_EQ(State(), before) << ToUtf8(held);
        EXPECT_NE(AutorunText().find(L"label=First\r\n"), std::wstring::npos);
        files = MemoryFileSystem();
        SetUp();
        ASSERT_TRUE(LayOutMedium(Options(MediumLayoutKind::Loose, false), output).LaidOut());
        Page(L"Second");
    }
}
