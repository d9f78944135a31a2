// The dialogs around a button's function, each run modally on the test thread while a second
// thread finds it by its caption, reads and sets control texts, presses buttons and closes it.
// The shell's folder browser itself is not driven: the dialogs are given a picker instead.
#include "DialogDriver.h"
#include "ScratchFolder.h"
#include "ThreadLanguage.h"
#include "ui/CCopyAppDlg.h"
#include "ui/CImageViewerDlg.h"
#include "ui/CPasswordDlg.h"
#include "ui/CTargetFolderSelectDlg.h"
#include "ui/DialogIds.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace dialog_driver;

// Presses a button as the control itself would report it. The message is posted, not sent: the
// driver goes on at once, even when the handler opens a modal box, and several commands are
// handled in the order they were posted.
void Command(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Runs the dialog modally while script drives it.
INT_PTR RunDriven(CDialog& dialog, const std::wstring& caption,
                  const std::function<void(HWND, Seen&)>& script, Seen& seen) {
    INT_PTR result = -1;
    // DoModal runs on the calling thread and the driver is joined before this returns, so result
    // and seen can be read afterwards without a lock. Only the caption is given, so the dialog is
    // searched by its exact title.
    RunWhileDriven([&] { result = dialog.DoModal(); }, {caption}, script, seen);
    return result;
}

// The text of the box that the dialog shows, which the driver then closes.
std::wstring AnswerBox(HWND dialog, Seen& seen) {
    // A message box is recognised by its owner; with an owner set, the empty caption plays no part
    // in the search.
    HWND box = WaitForDialog(L"", dialog);
    if (!box) {
        seen.Fail("no message box");
        return {};
    }
    // The message is the text of the box's child control with the id 0xFFFF. It has to be read
    // before the box is closed below.
    const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));
    // Every message box of the menu has the same caption, whatever the program is called.
    if (TextOf(box) != L"Menu")
        seen.Fail("the message box is not captioned Menu");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Waits until the box is really gone; otherwise a second call could find the same box again
    // and report its text twice.
    WaitFor([&] { return !IsWindow(box); });
    return text;
}

// This is both an expected text and the key by which the driver finds the dialog, so it must match
// the caption in full.
const wchar_t kCopyCaption[] = L"Setup - Copy files to the PC";
const wchar_t kSelectFolder[] = L"Please select a target folder";

} // namespace

TEST(CopyAppDialog, UserChoiceStartsEmptyAndOkWithoutDestinationStaysOpen) {
    CCopyAppDlg dialog;
    // The source is given in quotes and shown without them; %USER% as destination leaves the
    // choice to the user, so the field starts empty.
    dialog.ParseCopyParameters(L"/SRC=\"X:\\Tool\" /DST=%USER%");
    Seen seen;
    const INT_PTR result = RunDriven(
        dialog, kCopyCaption,
        [](HWND window, Seen& s) {
            s.texts.push_back(TextOf(GetDlgItem(window, IDC_COPY_SOURCE)));
            s.texts.push_back(TextOf(GetDlgItem(window, IDC_COPY_DESTINATION)));
            Command(window, IDOK);
            // Returns once the message box has closed, so the check that follows sees the dialog
            // after OK has been refused.
            s.texts.push_back(AnswerBox(window, s));
            if (!IsWindow(window))
                s.Fail("the dialog closed after OK without a destination");
            // The refused OK leaves the dialog open, so the script has to end it with Cancel,
            // which is also the result expected below.
            Command(window, IDCANCEL);
        },
        seen);
    ExpectNoFailures(seen);
    EXPECT_EQ(result, IDCANCEL);
    // In the order the script pushed them: source, destination, message.
    EXPECT_EQ(seen.texts, (std::vector<std::wstring>{L"X:\\Tool", L"", kSelectFolder}));
    EXPECT_FALSE(dialog.IsConfirmed());
}

TEST(CopyAppDialog, ProposedDestinationIsShownAndConfirmed) {
    InstallWindowsPlatform(); // the proposal lies in the temporary folder
    CCopyAppDlg dialog;
    // There is no /DST here, which is what makes the dialog propose a destination itself.
    dialog.ParseCopyParameters(L"/SRC=X:\\Tool /RUN=X:\\Tool\\tool.exe");
    const std::wstring proposed = dialog.GetDestination();
    ASSERT_TRUE(dialog.Parameters().proposed);
    // Guards the substr below, whose start would wrap around for a shorter text, and demands that
    // something stands before "\Tool".
    ASSERT_GT(proposed.size(), 5u);
    // The proposal ends with the last part of the source path, X:\Tool.
    EXPECT_EQ(proposed.substr(proposed.size() - 5), L"\\Tool");
    Seen seen;
    const INT_PTR result = RunDriven(
        dialog, kCopyCaption,
        [](HWND window, Seen& s) {
            s.texts.push_back(TextOf(GetDlgItem(window, IDC_COPY_DESTINATION)));
            Command(window, IDOK);
        },
        seen);
    ExpectNoFailures(seen);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen.texts, std::vector<std::wstring>{proposed});
    EXPECT_TRUE(dialog.IsConfirmed());
    // The program lay under the source and is rewritten to lie under the destination:
    // X:\Tool\tool.exe becomes the proposed folder plus \tool.exe. The paths come out in quotes
    // although they went in without, and the two blanks at the end belong to the expected text.
    EXPECT_EQ(dialog.BuildCopyCommandLine(), L"/SRC=\"X:\\Tool\" /DST=\"" + proposed +
                                                 L"\" /RUN=\"" + proposed + L"\\tool.exe\"  ");
}

TEST(CopyAppDialog, PickedFolderReplacesTheDestination) {
    CCopyAppDlg dialog;
    dialog.ParseCopyParameters(L"/SRC=X:\\Tool /DST=%USER%");
    std::wstring title;
    // Takes the place of the shell's browser: it keeps the title it was called with, fills in a
    // folder and returns true, which means that a folder was chosen.
    dialog.SetFolderPicker([&title](HWND, const std::wstring& t, std::wstring& folder) {
        title = t;
        folder = L"D:\\Picked";
        return true;
    });
    Seen seen;
    const INT_PTR result = RunDriven(
        dialog, kCopyCaption,
        [](HWND window, Seen& s) {
            Command(window, IDC_BROWSE);
            HWND edit = GetDlgItem(window, IDC_COPY_DESTINATION);
            // Browse was only posted, so the text appears some time later. Waiting here proves
            // that the edit was updated before OK is pressed.
            if (!WaitFor([&] { return TextOf(edit) == L"D:\\Picked"; }))
                s.Fail("the picked folder is not shown");
            Command(window, IDOK);
        },
        seen);
    ExpectNoFailures(seen);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, kSelectFolder);
    EXPECT_EQ(dialog.GetDestination(), L"D:\\Picked"); // the source name is not appended
    EXPECT_TRUE(dialog.IsConfirmed());
}

TEST(TargetFolderDialog, OkNeedsAFolderAndTheEditIsReadOnly) {
    CTargetFolderSelectDlg dialog;
    // Set by the driver thread while the picker reads it on the thread that runs the dialog, hence
    // atomic.
    std::atomic<bool> offerPick{false};
    dialog.SetFolderPicker([&offerPick](HWND, const std::wstring&, std::wstring& folder) {
        if (offerPick)
            folder = L"E:\\Unpacked";
        // False plays a cancelled browser and leaves the folder as it came in; the script switches
        // to true later.
        return offerPick.load();
    });
    Seen seen;
    const INT_PTR result = RunDriven(
        dialog, L"Target Folder",
        [&offerPick](HWND window, Seen& s) {
            HWND edit = GetDlgItem(window, IDC_TARGET_FOLDER);
            if (!(GetWindowLongW(edit, GWL_STYLE) & ES_READONLY))
                s.Fail("the folder edit can be typed into");
            // Nothing has been chosen yet, so this OK must bring up the message and keep the
            // dialog open.
            Command(window, IDOK);
            s.texts.push_back(AnswerBox(window, s));
            // A cancelled browser keeps the folder empty; a picked folder is shown.
            Command(window, IDC_BROWSE);
            // Handled after the Browse posted just before it, so a second message proves that the
            // cancelled browser left the folder empty.
            Command(window, IDOK);
            s.texts.push_back(AnswerBox(window, s));
            // Only changed after the second message box was answered. By then the first Browse has
            // been handled, so it cannot pick up the new value by accident.
            offerPick = true;
            Command(window, IDC_BROWSE);
            if (!WaitFor([&] { return TextOf(edit) == L"E:\\Unpacked"; }))
                s.Fail("the picked folder is not shown");
            Command(window, IDOK);
        },
        seen);
    ExpectNoFailures(seen);
    EXPECT_EQ(result, IDOK);
    // Two messages, one for each OK without a folder; the third OK closes the dialog.
    EXPECT_EQ(seen.texts, (std::vector<std::wstring>{kSelectFolder, kSelectFolder}));
    EXPECT_EQ(dialog.GetFolder(), L"E:\\Unpacked");
}

TEST(PasswordDialog, ShortPasswordsArePaddedToFiveBlanks) {
    struct Case {
        // Five blanks are appended to a password shorter than five characters; it is not filled up
        // to five. "abc" becomes eight characters long, an empty one becomes five blanks, and
        // "abcde" stays as typed.
        const wchar_t* typed;
        const wchar_t* result;
    } cases[] = {{L"abc", L"abc     "}, {L"abcde", L"abcde"}, {L"", L"     "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed: " << c.typed);
        CPasswordDlg dialog;
        Seen seen;
        const std::wstring typed = c.typed;
        const INT_PTR result = RunDriven(
            dialog, L"Password",
            [&typed](HWND window, Seen&) {
                HWND edit = GetDlgItem(window, IDC_PASSWORD);
                DWORD_PTR ignored = 0;
                // Sent rather than posted, because the message carries a pointer to the text and
                // the text must be in the edit before OK is handled. The time limit keeps the
                // driver from hanging on a busy dialog.
                SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()),
                                    SMTO_ABORTIFHUNG, 1000, &ignored);
                Command(window, IDOK);
            },
            seen);
        ExpectNoFailures(seen);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.GetPassword(), c.result);
    }
}

namespace {

// A 24-bit bitmap file of one colour.
std::string SolidBmp(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    // Bitmap rows are padded to a multiple of four bytes: 200 pixels take 600 bytes and need no
    // padding, 5 pixels take 15 and are stored as 16.
    const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t pixels = row * static_cast<uint32_t>(height);
    // The 14-byte file header and the 40-byte info header come first. Everything starts as zero,
    // so fields not set below and the padding of the rows need no further step.
    std::string bytes(54 + pixels, '\0');
    // Writes the lowest byte first, as the format demands, whatever the alignment of the position.
    auto put32 = [&bytes](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // A positive height means that the rows are stored from the bottom up, which makes no
    // difference to a picture of one colour.
    put32(22, static_cast<uint32_t>(height));
    // One plane and 24 bits per pixel. Both fields are two bytes wide; their high bytes stay zero.
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = 54 + y * row + x * 3;
            // The format stores blue first and red last.
            bytes[at] = static_cast<char>(blue);
            bytes[at + 1] = static_cast<char>(green);
            bytes[at + 2] = static_cast<char>(red);
        }
    return bytes;
}

// Filled on the driver thread through references and read only after RunDriven has joined that
// thread.
struct ViewerSeen {
    RECT window{};
    RECT client{};
    std::vector<COLORREF> pixels;
};

// Shows the viewer and reads its window, client size and the given client pixels as it paints
// them, then closes it with its close box.
ViewerSeen RunViewer(const std::wstring& picture, const std::wstring& sizing,
                     const std::vector<POINT>& points) {
    CImageViewerDlg dialog;
    dialog.SetPictureFile(picture);
    dialog.SetSizingText(sizing);
    ViewerSeen viewer;
    Seen seen;
    const INT_PTR result = RunDriven(
        dialog, L"Image Viewer",
        [&](HWND window, Seen&) {
            GetWindowRect(window, &viewer.window);
            GetClientRect(window, &viewer.client);
            HDC screen = GetDC(nullptr);
            HDC dc = CreateCompatibleDC(screen);
            // Made to match the screen and not the new memory DC, which starts out with a
            // monochrome bitmap and would give a bitmap without colours.
            HBITMAP bitmap =
                CreateCompatibleBitmap(screen, viewer.client.right, viewer.client.bottom);
            HGDIOBJ previous = SelectObject(dc, bitmap);
            DWORD_PTR ignored = 0;
            // Lets the viewer paint into the bitmap instead of reading the screen, where other
            // windows could cover it. The call waits for the painting, so the pixels are ready
            // afterwards unless the time limit has passed.
            SendMessageTimeoutW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT,
                                SMTO_ABORTIFHUNG, 2000, &ignored);
            for (const POINT& p : points)
                viewer.pixels.push_back(GetPixel(dc, p.x, p.y));
            // The bitmap has to leave the DC before it can be deleted.
            SelectObject(dc, previous);
            DeleteObject(bitmap);
            DeleteDC(dc);
            ReleaseDC(nullptr, screen);
            PostMessageW(window, WM_CLOSE, 0, 0);
        },
        seen);
    ExpectNoFailures(seen);
    // Closing by the close box counts as Cancel.
    EXPECT_EQ(result, IDCANCEL);
    return viewer;
}

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

} // namespace

TEST(ImageViewerDialog, FitsTheWindowToThePicture) {
    ScratchFolder folder;
    const std::wstring picture = folder.Write(L"red.bmp", SolidBmp(200, 100, 255, 0, 0));
    ASSERT_FALSE(picture.empty());
    // The first and the last pixel of a 200 by 100 picture: both are red only if it fills the
    // client area without a shift.
    const ViewerSeen v = RunViewer(picture, L"", {{0, 0}, {199, 99}});
    EXPECT_EQ(v.client.right, 200);
    EXPECT_EQ(v.client.bottom, 100);
    EXPECT_EQ(v.pixels, (std::vector<COLORREF>{kRed, kRed}));
}

TEST(ImageViewerDialog, FixedSizeCentresThePictureOnTheBackground) {
    ScratchFolder folder;
    const std::wstring picture = folder.Write(L"red.bmp", SolidBmp(200, 100, 255, 0, 0));
    ASSERT_FALSE(picture.empty());
    // The picture is smaller than the client area: it keeps its size, at (50,50)-(250,150).
    const ViewerSeen v =
        RunViewer(picture, L"SIZETYPE=2;WIDTH=300;HEIGHT=200;BGCOLOR=(255,255,255)",
                  {{2, 2}, {49, 100}, {50, 50}, {249, 149}, {250, 100}});
    // The margins are (300 - 200) / 2 = 50 at the sides and (200 - 100) / 2 = 50 above and below.
    // The points at x = 49 and x = 250 lie just outside the picture, (50,50) and (249,149) are its
    // corners.
    EXPECT_EQ(v.client.right, 300);
    EXPECT_EQ(v.client.bottom, 200);
    EXPECT_EQ(v.pixels, (std::vector<COLORREF>{kWhite, kWhite, kRed, kRed, kWhite}));
}

TEST(ImageViewerDialog, WholeWorkAreaAndMissingPicture) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const ViewerSeen whole = RunViewer(L"", L"SIZETYPE=0;BGCOLOR=(255,255,255)", {{5, 5}});
    // The window with its frame fills the work area, which leaves out the taskbar; the client area
    // is smaller.
    EXPECT_TRUE(EqualRect(&whole.window, &work));
    EXPECT_EQ(whole.pixels, std::vector<COLORREF>{kWhite});

    // A picture that cannot be loaded is laid out as 300 x 200 and only the background shows.
    const ViewerSeen missing = RunViewer(L"C:\\no\\such\\picture.bmp", L"", {{150, 100}});
    EXPECT_EQ(missing.client.right, 300);
    EXPECT_EQ(missing.client.bottom, 200);
    // No BGCOLOR was given here, so the background is black.
    EXPECT_EQ(missing.pixels, std::vector<COLORREF>{kBlack});
}

// One template serves both languages: the copy dialog shows the texts of the thread's language,
// each put into its control by id, and its message comes from the same language's strings.
TEST(DispatcherDialogTemplates, TextsInTheThreadLanguage) {
    const struct {
        LANGID language;
        std::vector<std::wstring> texts; // caption, the labels and buttons, the message
    } cases[] = {{ThreadLanguage::kEnglish,
                  {kCopyCaption, L"Source Folder", L"Destination Folder",
                   L"Select Destination Folder...", L"OK", L"Cancel", kSelectFolder}},
                 {ThreadLanguage::kGerman,
                  {L"Setup - Dateien werden auf den PC kopiert", L"Quell-Ordner", L"Ziel-Ordner",
                   L"Ziel-Ordner w\u00E4hlen oder \u00E4ndern...", L"OK", L"Abbrechen",
                   L"Bitte w\u00E4hlen Sie einen Ziel-Ordner"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << std::hex << c.language);
        // Must exist before the dialog is built and lasts until the end of this round, so that the
        // message shown later is also looked up in this language.
        const ThreadLanguage language(c.language);
        CCopyAppDlg dialog;
        dialog.ParseCopyParameters(L"/SRC=X:\\Tool /DST=%USER%");
        Seen seen;
        // The dialog is found by the caption in the expected language; a wrong one therefore
        // already fails as a dialog that did not show.
        RunDriven(
            dialog, c.texts[0],
            [](HWND window, Seen& s) {
                s.texts.push_back(TextOf(window));
                // The order of the ids has to follow the order of the expected texts above.
                for (int id : {IDC_COPY_SOURCE_LABEL, IDC_COPY_DESTINATION_LABEL, IDC_BROWSE, IDOK,
                               IDCANCEL})
                    s.texts.push_back(TextOf(GetDlgItem(window, id)));
                // With no destination set, OK brings up the message, which is the last of the
                // expected texts.
                Command(window, IDOK);
                s.texts.push_back(AnswerBox(window, s));
                Command(window, IDCANCEL);
            },
            seen);
        ExpectNoFailures(seen);
        EXPECT_EQ(seen.texts, c.texts);
    }
}
