// Text viewers: the rich edit control's style, colour and contents made from a section record,
// clicks that place no caret, and the viewers the object manager makes from TEXTAREA sections.
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "model/CMenuDoc.h"
#include "model/CProfile.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "model/SectionRecord.h"
#include "base/Text.h"
#include "ui/CObjManager.h"
#include "ui/CUITextViewer.h"

#include "ParentWindow.h"
#include "ScratchFolder.h"

#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A 300 x 200 rectangle in the parent's client pixels. Record writes it into each record it
// builds, and the placement test compares the live control against it.
const Rect kPlace{10, 20, 310, 220};

// Builds a section record with POSITION first, the extra entries in the order given, and TEXTFILE
// last. An empty file name still writes the TEXTFILE entry, which gives a viewer without text.
std::wstring Record(const std::wstring& textFile,
                    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> more = {}) {
    std::wstring record;
    AppendEntry(record, L"POSITION", RectValue(kPlace));
    for (const auto& entry : more)
        AppendEntry(record, entry.first, entry.second);
    AppendEntry(record, L"TEXTFILE", textFile);
    return record;
}

// The control's whole text with CR LF line ends, as UTF-16.
std::wstring ControlText(HWND control) {
    // The length is asked in characters, with each line end counted as the two characters CR LF,
    // so it matches the GT_USECRLF form fetched below. Code page 1200 is UTF-16.
    GETTEXTLENGTHEX length{GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS, 1200};
    const auto count =
        SendMessageW(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    if (count <= 0)
        return {};
    // One character more than the text, because EM_GETTEXTEX also writes a terminating null. The
    // buffer size in cb is in bytes, hence the multiplication by sizeof(wchar_t).
    std::wstring text(static_cast<size_t>(count) + 1, L'\0');
    GETTEXTEX get{};
    get.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    get.flags = GT_USECRLF;
    get.codepage = 1200;
    const auto copied = SendMessageW(control, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                     reinterpret_cast<LPARAM>(&text[0]));
    // The copied count leaves out the terminator. Without this cut the string would keep a
    // trailing zero and compare unequal to every expected literal.
    text.resize(static_cast<size_t>(copied));
    return text;
}

// Empties the thread's queue and returns. PeekMessageW does not wait when nothing is queued, where
// GetMessageW would block the test.
void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class TextViewerTest : public ::testing::Test {
protected:
    // A viewer of the record, with its control there.
    CUITextViewer& Make(const std::wstring& record) {
        // The new viewer replaces the one from an earlier call and destroys it, so a reference
        // returned by an earlier Make dangles from here on.
        viewer = std::make_unique<CUITextViewer>();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns a reference.
        EXPECT_TRUE(viewer->Create(record, window.Get(), 5100, {0, 0, 640, 465}));
        EXPECT_NE(viewer->Control(), nullptr);
        return *viewer;
    }
    std::wstring Shown(const std::wstring& name, const std::string& bytes) {
        Make(Record(folder.Write(name, bytes)));
        return ControlText(viewer->Control());
    }

    // Members are destroyed in reverse order, so the viewer and its control go first, while the
    // parent window and the scratch files still exist. Keep the viewer declared last.
    ParentWindow window;
    ScratchFolder folder;
    std::unique_ptr<CUITextViewer> viewer;
};

TEST_F(TextViewerTest, StyleFollowsFrameAndScrollBars) {
    // A null pointer means that the entry is left out of the record and the viewer's default
    // applies, which is a different case from an explicit "0".
    struct Case {
        const wchar_t* frame;
        const wchar_t* hScroll;
        const wchar_t* vScroll;
        DWORD expected; // of WS_BORDER | WS_HSCROLL | WS_VSCROLL
    };
    // A scroll bar brings the border with it: BFRAME=0 with only BVSCROLL=1 still expects
    // WS_BORDER. The border goes only when all three are 0, and BFRAME=1 alone keeps it without
    // scroll bars.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, WS_BORDER | WS_HSCROLL | WS_VSCROLL}, // the defaults
        {L"0", nullptr, nullptr, WS_BORDER | WS_HSCROLL | WS_VSCROLL},    // scroll bars force it
        {L"0", L"0", L"1", WS_BORDER | WS_VSCROLL},
        {L"0", L"1", L"0", WS_BORDER | WS_HSCROLL},
        {L"0", L"0", L"0", 0},
        {L"1", L"0", L"0", WS_BORDER},
    };
    // The control shows a scroll bar only where the text needs one: long lines, many of them.
    std::string text;
    // A hundred lines of more than 200 characters overflow the 300 x 200 control both ways, so
    // each scroll bar that is allowed really appears in the window style read below.
    for (int line = 1; line <= 100; ++line)
        text += "Line " + std::to_string(line) + std::string(200, '-') + "\r\n";
    const std::wstring file = folder.Write(L"wide.txt", text);
    for (const Case& c : cases) {
        std::wstring record;
        AppendEntry(record, L"POSITION", RectValue(kPlace));
        if (c.frame)
            AppendEntry(record, L"BFRAME", c.frame);
        if (c.hScroll)
            AppendEntry(record, L"BHSCROLL", c.hScroll);
        if (c.vScroll)
            AppendEntry(record, L"BVSCROLL", c.vScroll);
        AppendEntry(record, L"TEXTFILE", file);
        Make(record);
        HWND control = viewer->Control();
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
        SCOPED_TRACE(record);
        EXPECT_EQ(style & (WS_BORDER | WS_HSCROLL | WS_VSCROLL), c.expected);
        EXPECT_EQ(style & (WS_CHILD | ES_MULTILINE | ES_READONLY),
                  DWORD{WS_CHILD | ES_MULTILINE | ES_READONLY});
    }
    Make(Record(folder.Path(L"missing.txt")));
    EXPECT_EQ(ControlText(viewer->Control()), L"") << "a missing file leaves it empty";
}

TEST_F(TextViewerTest, PlacedFromItsRecordDisabledUntilFirstDrawn) {
    CUITextViewer& v = Make(Record(L"", {{L"BKCOLOR", L"(255,255,200)"}}));
    HWND control = v.Control();
    EXPECT_EQ(v.Kind(), ObjectKind::TextViewer);
    EXPECT_EQ(v.Position(), kPlace);
    EXPECT_EQ(GetParent(control), window.Get());
    EXPECT_EQ(GetDlgCtrlID(control), 5100);
    RECT rect{};
    GetWindowRect(control, &rect);
    // GetWindowRect answers in screen pixels. Mapping the RECT as two points turns both corners
    // into the parent's client pixels, the system kPlace is given in.
    MapWindowPoints(nullptr, window.Get(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ((Rect{rect.left, rect.top, rect.right, rect.bottom}), kPlace);
    // Setting the colour again answers the one set before.
    EXPECT_EQ(SendMessageW(control, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3)), RGB(255, 255, 200));

    EXPECT_FALSE(IsWindowEnabled(control));
    HDC dc = GetDC(window.Get());
    // The first Draw is what enables the control. The check just before it proves that creation
    // alone leaves the control disabled.
    v.Draw(dc);
    ReleaseDC(window.Get(), dc);
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_TRUE(v.EnabledOnce());

    // The default background is white.
    CUITextViewer& plain = Make(Record(L""));
    EXPECT_EQ(SendMessageW(plain.Control(), EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3)), RGB(255, 255, 255));
}

TEST_F(TextViewerTest, RtfByExtensionOnly) {
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\b bold} "
                            "world\\par Second line}";
    // The upper-case extension shows that case does not matter. The markup is interpreted, so the
    // bold group loses its braces and \par comes back as CR LF.
    EXPECT_EQ(Shown(L"readme.RTF", rtf), L"Hello bold world\r\nSecond line");
    // The same bytes under .txt appear as their source, although they begin with an RTF header.
    // Widening byte by byte is enough here because the text is pure ASCII.
    EXPECT_EQ(Shown(L"readme.txt", rtf), std::wstring(rtf.begin(), rtf.end()));
}

TEST_F(TextViewerTest, PlainTextExactlyAsInTheFile) {
    // UTF-16 with mark: the characters, without the mark; no trailing zeros either way.
    const std::wstring unicode = L"Gr\u00FC\u00DFe \u0391\u03B2\u03B3 \u041F\u0440\u0438 "
                                 L"\u65E5\u672C \u20AC\r\nline two \u0100";
    EXPECT_EQ(Shown(L"unicode.txt", Utf16File(unicode)), unicode);
    EXPECT_EQ(Shown(L"ansi.txt", "plain ANSI\r\nsecond"), L"plain ANSI\r\nsecond");
}

TEST_F(TextViewerTest, LargeFileCompleteAndInOrder) {
    // Every line break falls somewhere in the pieces the control is handed, also between CR and
    // LF; each must stay one line break.
    std::wstring text;
    // Lines of 40 to 43 characters, 342,900 in all with the closing words. The uneven lengths keep
    // the breaks from falling at one fixed offset within the pieces.
    for (int line = 1; line <= 8000; ++line)
        text += L"Line " + std::to_wstring(line) + L" of the long text, in its place.\r\n";
    text += L"The end";
    ASSERT_GT(text.size(), 300000u);
    for (bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "UTF-16" : "ANSI");
        const std::wstring shown =
            Shown(L"long.txt", unicode ? Utf16File(text) : std::string(text.begin(), text.end()));
        EXPECT_EQ(shown.size(), text.size());
        // Comparing inside EXPECT_TRUE keeps gtest from printing both long strings on a failure;
        // the message gives only the index of the first difference.
        EXPECT_TRUE(shown == text)
            << "first difference at "
            << std::mismatch(shown.begin(), shown.end(), text.begin(), text.end()).first -
                   shown.begin();
        // 8000 line breaks and the unterminated last line make 8001. The control counts displayed
        // lines, so a wrapped line or a break split in two would raise the number.
        EXPECT_EQ(SendMessageW(viewer->Control(), EM_GETLINECOUNT, 0, 0), 8001);
    }
}

TEST_F(TextViewerTest, ClicksPlaceNoCaretButScrollingWorks) {
    std::string text;
    for (int line = 1; line <= 100; ++line)
        text += "Line " + std::to_string(line) + "\r\n";
    CUITextViewer& v = Make(Record(folder.Write(L"lines.txt", text)));
    HWND control = v.Control();
    HDC dc = GetDC(window.Get());
    // Drawing enables the control first, so the clicks below are tried on an enabled viewer and
    // not on one still waiting for its first Draw.
    v.Draw(dc);
    ReleaseDC(window.Get(), dc);
    ShowWindow(window.Get(), SW_SHOWNA);

    POINTL at{};
    SendMessageW(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 10);
    const LPARAM point = MAKELPARAM(at.x + 2, at.y + 2);
    // A click followed by a double click, posted so that they pass through the message loop. The
    // button flag is set except on release, as with real mouse input.
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        PostMessageW(control, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, point);
    PumpMessages();
    // Both start at 1, so a message that fills in nothing fails the checks for 0.
    DWORD start = 1, end = 1;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 0u);
    EXPECT_NE(GetFocus(), control);

    SendMessageW(control, WM_VSCROLL, SB_PAGEDOWN, 0);
    PumpMessages();
    // Line numbers start at 0, so anything above it means that the page-down moved the text.
    EXPECT_GT(SendMessageW(control, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(TextViewerTest, ReadsThroughTheDocumentsArchive) {
    // The store and the platform are declared before the scoped object that uses them, so they are
    // destroyed after it.
    PortableProfileStore store;
    Platform platform;
    platform.profiles = &store;
    ScopedPlatform scoped(platform);
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(L"[MENU]\r\nPAGETYPE=MAINPAGE\r\n"));
    const std::string text = "from the archive";
    writer.AddEntry(L"notes.txt", std::vector<uint8_t>(text.begin(), text.end()));
    const std::vector<uint8_t> image = writer.Write();
    CFileArchive archive;
    ASSERT_TRUE(archive.OpenMemory(image.data(), image.size()));
    CMenuDoc doc;
    ASSERT_TRUE(doc.Load(L"START.MENU", L"Z:\\nowhere", &archive));
    // The path joins the folder given to Load with the archive's entry name. The viewer is handed
    // neither document nor archive, so the text shows that it finds the archive through the loaded
    // document.
    Make(Record(L"Z:\\nowhere\\notes.txt"));
    EXPECT_EQ(ControlText(viewer->Control()), L"from the archive");
}

TEST_F(TextViewerTest, ManagerMakesViewersFromTextareaSections) {
    const std::wstring file = folder.Write(L"a.txt", "first viewer");
    CProfile profile;
    // Three sections with a gap in their numbers; the last has a POSITION but no TEXTFILE and must
    // yield no viewer.
    ASSERT_TRUE(profile.OpenText(L"[TEXTAREA-000]\r\nTEXTFILE=" + file +
                                 L"\r\nPOSITION=(600,300,800,600)\r\n"
                                 L"[TEXTAREA-003]\r\nTEXTFILE=" +
                                 file +
                                 L"\r\nBFRAME=0\r\n"
                                 L"[TEXTAREA-004]\r\nPOSITION=(0,0,50,50)\r\n"));
    CObjManager manager;
    manager.Bind(window.Get(), {0, 0, 640, 480});
    manager.LoadObjects(profile);
    std::vector<CUITextViewer*> viewers;
    // The kind is checked before the cast, because the manager's list may hold other objects too.
    // The collected pointers do not own the viewers.
    for (const auto& object : manager.Objects())
        if (object->Kind() == ObjectKind::TextViewer)
            viewers.push_back(static_cast<CUITextViewer*>(object.get()));
    ASSERT_EQ(viewers.size(), 2u) << "no viewer without TEXTFILE";
    EXPECT_EQ(viewers[0]->Id(), 5100);
    // Ids follow the order of creation and not the section number: TEXTAREA-003 is the second
    // viewer and gets 5101.
    EXPECT_EQ(viewers[1]->Id(), 5101);
    // Not pushed into the page: the position is the record's own.
    EXPECT_EQ(viewers[0]->Position(), (Rect{600, 300, 800, 600}));
    EXPECT_EQ(viewers[1]->Position(), CUITextViewer::kDefaultPosition);
    EXPECT_EQ(ControlText(viewers[0]->Control()), L"first viewer");
    EXPECT_EQ(GetDlgCtrlID(viewers[1]->Control()), 5101);

    HDC dc = GetDC(window.Get());
    manager.DrawAll(dc);
    ReleaseDC(window.Get(), dc);
    EXPECT_TRUE(IsWindowEnabled(viewers[0]->Control()));

    // This destroys the viewers, so the pointers collected above must not be used afterwards. With
    // class and title null, FindWindowExW would match any child window that was left.
    manager.RemoveAll();
    EXPECT_EQ(FindWindowExW(window.Get(), nullptr, nullptr, nullptr), nullptr)
        << "the controls go with their viewers";
}

} // namespace
