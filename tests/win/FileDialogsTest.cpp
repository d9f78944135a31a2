// The system's open, save and folder dialogs as the programs fill them in: run on the test thread
// while a second thread reads what they show, types a name and confirms or cancels.
#include "win/FileDialogs.h"
#include "DialogDriver.h"
#include "ParentWindow.h"
#include "ScratchFolder.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dialog_driver;

// The system's dialogs can take a while to come up the first time.
constexpr DWORD kSystemDialogPatience = 30000;

// The file name field: a combo box with an edit in the newer dialogs, an edit in the older.
HWND FileNameField(HWND dialog) {
    HWND field = GetDlgItem(dialog, cmb13);
    return field ? field : GetDlgItem(dialog, edt1);
}

std::vector<std::wstring> ComboTexts(HWND combo) {
    std::vector<std::wstring> texts;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

void TypeNameAndConfirm(HWND dialog, const std::wstring& name, Seen& seen) {
    HWND field = FileNameField(dialog);
    if (!field) {
        seen.Fail("no file name field");
        return;
    }
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return !IsWindow(dialog); }, kSystemDialogPatience);
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

} // namespace

TEST(FileDialogs, OpenShowsTitleFilterAndFolderAndAnswersTheChosenFile) {
    ScratchFolder folder;
    ASSERT_FALSE(folder.Write(L"picked.bmp", "not read").empty());
    FileDialogOptions options;
    options.title = L"Pick a picture";
    options.filter = L"Pictures (*.bmp)|*.bmp|All files (*.*)|*.*|";
    options.initialFolder = folder.Path();
    std::wstring chosen;
    Seen seen;
    RunWhileDriven([&] { chosen = ChooseFileToOpen(nullptr, options); },
                   {options.title, nullptr, kSystemDialogPatience},
                   [](HWND dialog, Seen& s) {
                       s.texts = ComboTexts(GetDlgItem(dialog, cmb1));
                       // A bare name is found in the folder the dialog opened in.
                       TypeNameAndConfirm(dialog, L"picked.bmp", s);
                   },
                   seen);
    ExpectNoFailures(seen);
    EXPECT_EQ(seen.texts, (std::vector<std::wstring>{L"Pictures (*.bmp)", L"All files (*.*)"}));
    EXPECT_TRUE(SameFolder(chosen, folder.Path(L"picked.bmp"))) << chosen;
}

TEST(FileDialogs, SaveProposesTheNameInTheInitialFolder) {
    ScratchFolder folder;
    FileDialogOptions options;
    options.title = L"Save the list";
    options.initialFolder = folder.Path();
    options.fileName = L"list.txt";
    std::wstring chosen;
    Seen seen;
    RunWhileDriven([&] { chosen = ChooseFileToSave(nullptr, options); },
                   {options.title, nullptr, kSystemDialogPatience},
                   [](HWND dialog, Seen& s) {
                       s.texts.push_back(TextOf(FileNameField(dialog)));
                       PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                       WaitFor([&] { return !IsWindow(dialog); }, kSystemDialogPatience);
                   },
                   seen);
    ExpectNoFailures(seen);
    EXPECT_EQ(seen.texts, std::vector<std::wstring>{L"list.txt"});
    EXPECT_TRUE(SameFolder(chosen, folder.Path(L"list.txt"))) << chosen;
}

TEST(FileDialogs, FolderBrowserOpensAtTheStartFolder) {
    ScratchFolder folder;
    ParentWindow owner;
    std::wstring chosen;
    Seen seen;
    RunWhileDriven(
        [&] {
            chosen = ChooseFolder(owner.Get(), {L"Where to?", folder.Path()});
        },
        {L"", owner.Get(), kSystemDialogPatience},
        [](HWND dialog, Seen& s) {
            // The title is the line above the tree.
            bool titled = false;
            for (HWND child = GetWindow(dialog, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT))
                titled = titled || TextOf(child) == L"Where to?";
            if (!titled)
                s.Fail("the title is not shown");
            Sleep(500); // the selection is made once the tree is filled
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            WaitFor([&] { return !IsWindow(dialog); }, kSystemDialogPatience);
        },
        seen);
    ExpectNoFailures(seen);
    EXPECT_TRUE(SameFolder(chosen, folder.Path())) << chosen;
}

// Cancelled, each dialog answers nothing.
TEST(FileDialogs, CancelAnswersNothing) {
    ParentWindow owner;
    FileDialogOptions file;
    file.title = L"Cancelled";
    const struct {
        const char* dialog;
        std::function<std::wstring()> run;
        DialogToDrive which;
    } cases[] = {
        {"open", [&] { return ChooseFileToOpen(nullptr, file); }, {file.title, nullptr}},
        {"save", [&] { return ChooseFileToSave(nullptr, file); }, {file.title, nullptr}},
        {"folder",
         [&] {
             return ChooseFolder(owner.Get(), {L"Cancelled", L"C:\\"});
         },
         {L"", owner.Get()}},
    };
    for (const auto& test : cases) {
        std::wstring chosen = L"untouched";
        Seen seen;
        DialogToDrive which = test.which;
        which.patience = kSystemDialogPatience;
        RunWhileDriven([&] { chosen = test.run(); }, which,
                       [](HWND dialog, Seen&) {
                           PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                           WaitFor([&] { return !IsWindow(dialog); }, kSystemDialogPatience);
                       },
                       seen);
        ExpectNoFailures(seen);
        EXPECT_EQ(chosen, L"") << test.dialog;
    }
}
