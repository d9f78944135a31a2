// The page editing model: the menu's objects and hit order, selection, moves and grips with the
// position lock and the grid, new objects only where the menu reaches them, and undo back to the
// very bytes the page had.
#include "edit/PageEditor.h"
#include "MemoryFileSystem.h"
#include "base/Text.h"
#include "model/SectionRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const Rect kPage{0, 0, 640, 465};

CPageEditor Editor(const std::wstring& text, const Rect& page = kPage) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), page, L"");
}

std::wstring Section(const std::wstring& name, const std::wstring& lines) {
    return L"[" + name + L"]\r\n" + lines;
}

std::wstring Button(int number, const Rect& r, const std::wstring& more = L"") {
    return Section(L"BUTTON-" + DecimalText(number, 3),
                   L"TYPE=COLOR\r\nPOSITION=" + RectValue(r) + L"\r\n" + more);
}

std::wstring Text(int number, const Rect& r, const std::wstring& more = L"") {
    return Section(L"TEXT-" + DecimalText(number, 3),
                   L"TEXTCOLOR=(0,0,0)\r\nPOSITION=" + RectValue(r) + L"\r\n" + more);
}

std::vector<std::wstring> SectionsOf(const CPageEditor& editor) {
    std::vector<std::wstring> sections;
    for (const EditorObject& object : editor.Objects())
        sections.push_back(object.section);
    return sections;
}

Rect WrittenOf(const CPageEditor& editor, const std::wstring& section) {
    const int index = editor.IndexOf(section);
    EXPECT_GE(index, 0) << section;
    return index < 0 ? Rect{} : editor.Objects()[static_cast<size_t>(index)].written;
}

// The editor's plan against one made afresh from its document's bytes.
void ExpectFreshPlan(const CPageEditor& editor, const Rect& page) {
    CKeyFileDocument document;
    document.Parse(editor.Document().Serialize());
    const CPageEditor fresh(std::move(document), page, L"");
    ASSERT_EQ(editor.Plan().objects.size(), fresh.Plan().objects.size());
    for (size_t i = 0; i < fresh.Plan().objects.size(); ++i) {
        const PlannedObject& a = editor.Plan().objects[i];
        const PlannedObject& b = fresh.Plan().objects[i];
        EXPECT_EQ(a.section, b.section);
        EXPECT_EQ(a.record, b.record) << a.section;
        EXPECT_EQ(a.written, b.written) << a.section;
        EXPECT_EQ(a.position, b.position) << a.section;
    }
    ASSERT_EQ(editor.Objects().size(), fresh.Objects().size());
    for (size_t i = 0; i < fresh.Objects().size(); ++i)
        EXPECT_EQ(editor.Objects()[i].position, fresh.Objects()[i].position);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

TEST(PageEditor, DemoPagesMoveByExactlyTheDragAndBackToTheSameBytes) {
    int pages = 0;
    for (const char* medium : {"/demo", "/demo-access"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 UNIT_TEST_EXAMPLES_DIR + std::string(medium))) {
            if (ToUpper(entry.path().extension().wstring()) != L".MENU")
                continue;
            ++pages;
            const std::vector<uint8_t> bytes = ReadBytes(entry.path());
            CKeyFileDocument document;
            document.Parse(bytes);
            CPageEditor editor(std::move(document), {0, 0, 4000, 4000}, L"");
            ASSERT_FALSE(editor.Objects().empty()) << entry.path();
            for (size_t i = 0; i < editor.Objects().size(); ++i) {
                const EditorObject object = editor.Objects()[i];
                editor.Select(static_cast<int>(i));
                editor.BeginMove();
                for (int step = 1; step <= 8; ++step)
                    editor.DragTo(37 * step / 8, 23 * step / 8);
                ASSERT_TRUE(editor.EndDrag()) << object.section;
                const Rect expected{object.written.left + 37, object.written.top + 23,
                                    object.written.right + 37, object.written.bottom + 23};
                const std::wstring written = editor.Document().Get(object.section, L"POSITION");
                EXPECT_EQ(written.substr(0, written.find(L')') + 1), RectValue(expected))
                    << object.section;
                EXPECT_TRUE(editor.MoveSelection(-37, -23));
            }
            EXPECT_EQ(editor.Document().Serialize(), bytes) << entry.path();
            EXPECT_TRUE(editor.IsModified());
            // All at once, partly out of the page: what the editor shows is what the menu plans.
            editor.SelectInside({0, 0, 4000, 4000}, false);
            ASSERT_TRUE(editor.MoveSelection(3000, 7));
            ExpectFreshPlan(editor, {0, 0, 4000, 4000});
            ASSERT_TRUE(editor.Undo());
            ExpectFreshPlan(editor, {0, 0, 4000, 4000});
            while (editor.Undo()) {
            }
            EXPECT_EQ(editor.Document().Serialize(), bytes) << entry.path();
            EXPECT_FALSE(editor.IsModified());
        }
    EXPECT_GE(pages, 6);
}

TEST(PageEditor, ObjectsInTheMenusOrderAndItsHitTest) {
    const std::wstring page =
        Text(0, {10, 10, 100, 40}) + Button(0, {50, 20, 150, 60}) +
        Section(L"IMAGE-000", L"IMAGEFILE=a.png\r\nPOSITION=(0,0,60,60)\r\n") +
        Button(1, {600, 0, 700, 30});
    CPageEditor editor = Editor(page);
    EXPECT_EQ(SectionsOf(editor),
              (std::vector<std::wstring>{L"IMAGE-000", L"TEXT-000", L"BUTTON-000", L"BUTTON-001"}))
        << "without a TOOLTIP section the tooltip object is not listed";
    EXPECT_EQ(editor.HitTest(55, 25), 2) << "the button, made last, is on top";
    EXPECT_EQ(editor.HitTest(15, 15), 1) << "the text, made after the image";
    EXPECT_EQ(editor.HitTest(5, 50), 0);
    EXPECT_EQ(editor.HitTest(60, 0), -1) << "right and bottom are outside";
    EXPECT_EQ(editor.HitTest(639, 5), 3) << "the menu pushed it into the page";
    EXPECT_EQ(editor.Objects()[3].written, (Rect{600, 0, 700, 30}));
    EXPECT_EQ(editor.Objects()[3].position, (Rect{540, 0, 640, 30}));

    CPageEditor withTooltip = Editor(page + Section(L"TOOLTIP", L"TOOLTIPEN=1\r\n"));
    EXPECT_EQ(SectionsOf(withTooltip).back(), L"TOOLTIP");
}

TEST(PageEditor, SelectionByClickCtrlRubberBandAndTab) {
    CPageEditor editor = Editor(Button(0, {10, 10, 50, 30}) + Button(1, {60, 10, 100, 30}) +
                                Button(2, {10, 100, 50, 130}));
    editor.Select(1);
    EXPECT_EQ(editor.Selection(), (std::vector<int>{1}));
    editor.ToggleSelected(2);
    EXPECT_EQ(editor.Selection(), (std::vector<int>{1, 2}));
    editor.ToggleSelected(1);
    EXPECT_EQ(editor.Selection(), (std::vector<int>{2}));
    editor.SelectInside({105, 35, 5, 5}, false); // drawn up and to the left
    EXPECT_EQ(editor.Selection(), (std::vector<int>{0, 1}));
    editor.SelectInside({0, 90, 49, 200}, true); // does not hold button 2 wholly
    EXPECT_EQ(editor.Selection(), (std::vector<int>{0, 1}));
    EXPECT_EQ(editor.SelectNext(), 1);
    EXPECT_EQ(editor.SelectNext(), 2);
    EXPECT_EQ(editor.SelectNext(), 0);
    editor.Select(-1);
    EXPECT_TRUE(editor.Selection().empty());
    EXPECT_EQ(editor.SelectNext(), 0);
}

TEST(PageEditor, LockedObjectsStayWhereTheyAre) {
    CPageEditor editor =
        Editor(Button(0, {10, 10, 50, 30}, L"POSLOCK=1\r\n") + Button(1, {60, 10, 100, 30}));
    editor.SelectInside({0, 0, 640, 465}, false);
    EXPECT_TRUE(editor.MoveSelection(5, 5));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{10, 10, 50, 30}));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-001"), (Rect{65, 15, 105, 35}));
    editor.BeginMove();
    editor.DragTo(20, 0);
    EXPECT_TRUE(editor.EndDrag());
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{10, 10, 50, 30}));
    editor.BeginResize(0, Grip::kBottomRight);
    editor.DragTo(20, 20);
    EXPECT_FALSE(editor.EndDrag());
    EXPECT_FALSE(editor.SetObjectRect(0, {0, 0, 10, 10}));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{10, 10, 50, 30}));
    EXPECT_TRUE(editor.SetProperty(0, L"POSLOCK", L""));
    EXPECT_TRUE(editor.SetObjectRect(0, {0, 0, 10, 10}));
}

TEST(PageEditor, GripsMoveTheirEdgesAndSnapWhenAsked) {
    CPageEditor editor = Editor(Button(0, {28, 24, 124, 64}));
    const Rect r{10, 10, 50, 40};
    const struct {
        Grip grip;
        Rect expected;
    } cases[] = {
        {Grip::kTopLeft, {15, 17, 50, 40}},     {Grip::kTop, {10, 17, 50, 40}},
        {Grip::kTopRight, {10, 17, 55, 40}},    {Grip::kRight, {10, 10, 55, 40}},
        {Grip::kBottomRight, {10, 10, 55, 47}}, {Grip::kBottom, {10, 10, 50, 47}},
        {Grip::kBottomLeft, {15, 10, 50, 47}},  {Grip::kLeft, {15, 10, 50, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor.ResizedRect(r, c.grip, 5, 7), c.expected) << static_cast<int>(c.grip);
    EXPECT_EQ(editor.ResizedRect(r, Grip::kTopLeft, 100, 100), (Rect{49, 39, 50, 40}))
        << "never narrower than a pixel";

    // A grip drag by real input: one undo step.
    editor.BeginResize(0, Grip::kBottomRight);
    editor.DragTo(3, 4);
    editor.DragTo(6, 8);
    EXPECT_TRUE(editor.EndDrag());
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{28, 24, 130, 72}));

    editor.SetSnap(true);
    EXPECT_EQ(editor.ResizedRect(r, Grip::kBottomRight, 13, 13), (Rect{10, 10, 60, 50}));
    editor.Select(0);
    EXPECT_TRUE(editor.MoveSelection(37, 23)); // (65, 47) is cut down to the grid
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{60, 40, 162, 88}));
    EXPECT_FALSE(editor.MoveSelection(1, 1)) << "a pixel does not leave the grid point";
    editor.SetGridStep(25);
    EXPECT_TRUE(editor.MoveSelection(25, 0));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{75, 25, 177, 73}));

    ASSERT_EQ(editor.Undo(), true);
    ASSERT_EQ(editor.Undo(), true);
    ASSERT_EQ(editor.Undo(), true);
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{28, 24, 124, 64}));
    EXPECT_FALSE(editor.CanUndo());
}

TEST(PageEditor, DragsAreOneStepAndNeverWriteWhatTheReaderChanges) {
    const std::wstring page = Button(0, {10, 10, 50, 30});
    CPageEditor editor = Editor(page);
    const std::vector<uint8_t> start = editor.Document().Serialize();
    editor.Select(0);
    editor.BeginMove();
    editor.DragTo(30, 30);
    EXPECT_EQ(editor.Objects()[0].position, (Rect{40, 40, 80, 60})) << "seen during the drag";
    EXPECT_EQ(GetRect(editor.Plan().objects[0].record, L"POSITION", {}), (Rect{40, 40, 80, 60}));
    editor.CancelDrag();
    EXPECT_EQ(editor.Document().Serialize(), start);
    EXPECT_FALSE(editor.CanUndo());

    editor.BeginMove();
    editor.DragTo(30, 30);
    editor.DragTo(0, 0);
    EXPECT_FALSE(editor.EndDrag()) << "back where it started: nothing to undo";
    EXPECT_FALSE(editor.IsModified());

    // Left of the page the reader would read 0 and change the width: the size is kept.
    EXPECT_TRUE(editor.MoveSelection(-30, -5));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{0, 5, 40, 25}));
}

TEST(PageEditor, UndoRedoChainsAndTheSavedState) {
    MemoryFileSystem files;
    ScopedPlatform platform({&files, nullptr, nullptr, nullptr, nullptr});
    files.AddFolder(L"C:\\Menu");
    CPageEditor editor = Editor(L"[WINDOW]\r\nWIDTH=640\r\n" + Button(0, {10, 10, 50, 30}) +
                                Text(0, {10, 50, 200, 80}, L"TEXT=Hello\r\n"));
    std::vector<std::vector<uint8_t>> states{editor.Document().Serialize()};
    editor.Select(editor.IndexOf(L"BUTTON-000"));
    ASSERT_TRUE(editor.MoveSelection(1, 0));
    states.push_back(editor.Document().Serialize());
    ASSERT_TRUE(editor.SetProperty(editor.IndexOf(L"TEXT-000"), L"TEXT", L"Hi"));
    states.push_back(editor.Document().Serialize());
    ASSERT_EQ(editor.Save(L"C:\\Menu\\P.MENU"), FileReplaceResult::kReplaced);
    EXPECT_FALSE(editor.IsModified());
    ASSERT_TRUE(editor.DeleteSelection());
    states.push_back(editor.Document().Serialize());
    ASSERT_GE(editor.AddObject(ObjectKind::Static, {300, 300, 400, 320}), 0);
    states.push_back(editor.Document().Serialize());
    ASSERT_TRUE(editor.SetPageKey(L"WINDOW", L"TITLE", L"T"));
    states.push_back(editor.Document().Serialize());
    EXPECT_TRUE(editor.IsModified());

    for (size_t i = states.size() - 1; i-- > 0;) {
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.Document().Serialize(), states[i]) << i;
        EXPECT_EQ(editor.IsModified(), i != 2) << i;
    }
    EXPECT_FALSE(editor.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(editor.Redo());
        EXPECT_EQ(editor.Document().Serialize(), states[i]) << i;
    }
    EXPECT_FALSE(editor.Redo());

    // A new change after taking back past the save: the saved state is out of reach.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(editor.Undo());
    editor.Select(editor.IndexOf(L"BUTTON-000"));
    ASSERT_TRUE(editor.MoveSelection(0, 1));
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_TRUE(editor.IsModified());
    ASSERT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.IsModified());

    // Grouped changes are one step; a failed save keeps the page modified.
    editor.BeginGroup();
    editor.SetPageKey(L"WINDOW", L"A", L"1");
    editor.SetPageKey(L"WINDOW", L"B", L"2");
    editor.EndGroup();
    ASSERT_TRUE(editor.Undo());
    EXPECT_FALSE(editor.Document().HasKey(L"WINDOW", L"A"));
    EXPECT_NE(editor.Save(L"C:\\Missing\\P.MENU"), FileReplaceResult::kReplaced);
    EXPECT_TRUE(editor.IsModified());
}

TEST(PageEditor, PastesGoWhereTheMenuStillReachesThem) {
    // Texts 000 and 002: the hole at 001 is taken first, then 003.
    CPageEditor editor = Editor(Text(0, {10, 10, 100, 30}) + Text(2, {10, 50, 100, 70}));
    editor.Select(0);
    const ObjectClipboard copied = editor.CopySelection();
    ASSERT_TRUE(editor.Paste(copied));
    ASSERT_TRUE(editor.Paste(copied));
    EXPECT_EQ(WrittenOf(editor, L"TEXT-001"), (Rect{20, 20, 110, 40})) << "a step off";
    EXPECT_EQ(WrittenOf(editor, L"TEXT-003"), (Rect{30, 30, 120, 50})) << "two steps off";
    EXPECT_EQ(editor.Document().Get(L"TEXT-003", L"TEXTCOLOR"), L"(0,0,0)");
    EXPECT_EQ(editor.Selection(), (std::vector<int>{editor.IndexOf(L"TEXT-003")}));
    ASSERT_TRUE(editor.DuplicateSelection());
    EXPECT_EQ(WrittenOf(editor, L"TEXT-004"), (Rect{40, 40, 130, 60}));

    // Ten sections without their presence key: the scan still reaches 011, but after eleven
    // misses nothing more.
    std::wstring page = Text(0, {10, 10, 100, 30});
    for (int n = 1; n <= 10; ++n)
        page += Section(L"TEXT-" + DecimalText(n, 3), L"TEXT=no colour\r\n");
    CPageEditor nearLimit = Editor(page);
    nearLimit.Select(0);
    ASSERT_TRUE(nearLimit.DuplicateSelection());
    EXPECT_GE(nearLimit.IndexOf(L"TEXT-011"), 0);
    CPageEditor atLimit = Editor(page + Section(L"TEXT-011", L"TEXT=no colour\r\n"));
    const std::vector<uint8_t> before = atLimit.Document().Serialize();
    atLimit.Select(0);
    EXPECT_FALSE(atLimit.DuplicateSelection());
    EXPECT_EQ(atLimit.AddObject(ObjectKind::Static, {0, 0, 10, 10}), -1);
    EXPECT_EQ(atLimit.Document().Serialize(), before) << "nothing the menu cannot reach";
    EXPECT_FALSE(atLimit.CanUndo());

    // A full button pool: the 101st button would not be made.
    std::wstring full;
    for (int n = 0; n < 100; ++n)
        full += Button(n, {0, 0, 10, 10});
    CPageEditor pool = Editor(full);
    pool.Select(0);
    EXPECT_FALSE(pool.DuplicateSelection());
    EXPECT_FALSE(pool.Document().HasSection(L"BUTTON-100"));
}

TEST(PageEditor, NewObjectsOfEveryKindAndTheirProperties) {
    CPageEditor editor = Editor(L"[WINDOW]\r\nWIDTH=640\r\n");
    const ObjectKind kinds[] = {ObjectKind::Button,   ObjectKind::Static,     ObjectKind::Image,
                                ObjectKind::GroupBox, ObjectKind::TextViewer, ObjectKind::Tooltip};
    for (ObjectKind kind : kinds) {
        const int index = editor.AddObject(kind, {100, 100, 200, 150});
        ASSERT_GE(index, 0) << ObjectKindName(kind);
        const EditorObject& object = editor.Objects()[static_cast<size_t>(index)];
        EXPECT_EQ(object.kind, kind);
        EXPECT_EQ(object.written, (Rect{100, 100, 200, 150}));
        EXPECT_TRUE(object.selected);
    }
    EXPECT_EQ(editor.AddObject(ObjectKind::Tooltip, {0, 0, 10, 10}), -1) << "one per page";
    const int image =
        editor.AddObject(ObjectKind::Image, {0, 0, 10, 10}, {{L"IMAGEFILE", L"x.png"}});
    EXPECT_EQ(image, editor.IndexOf(L"IMAGE-001"));
    EXPECT_EQ(editor.Property(image, L"IMAGEFILE"), L"x.png");

    const int button = editor.IndexOf(L"BUTTON-000");
    EXPECT_FALSE(editor.SetProperty(button, L"TYPE", L" ")) << "the menu would drop it";
    EXPECT_FALSE(editor.SetProperty(button, L"TEXT", L"two\nlines"));
    EXPECT_TRUE(editor.SetProperty(button, L"BKCOLOR", L"(1,2,3)"));
    EXPECT_EQ(
        GetColor(editor.Plan().objects[static_cast<size_t>(editor.IndexOf(L"BUTTON-000"))].record,
                 L"BKCOLOR", 0),
        MakeColor(1, 2, 3));
    EXPECT_FALSE(editor.SetProperty(button, L"BKCOLOR", L"(1,2,3)")) << "no change, no step";
    EXPECT_TRUE(editor.SetProperty(button, L"POSITION", L"(5,5,55,25)"));
    EXPECT_EQ(WrittenOf(editor, L"BUTTON-000"), (Rect{5, 5, 55, 25}));

    editor.Select(editor.IndexOf(L"TOOLTIP"));
    ASSERT_TRUE(editor.DeleteSelection());
    EXPECT_EQ(editor.IndexOf(L"TOOLTIP"), -1);
    EXPECT_FALSE(editor.Document().HasSection(L"TOOLTIP"));
    EXPECT_TRUE(editor.Selection().empty());
}

// A value holding "KEY=" of a key its object's record is searched for is not written: the menu
// would read that key from inside it. Records of their own (a button's LINK) hold keys by design.
TEST(PageEditor, ValuesHoldingAKeyOfTheirRecordAreRefused) {
    const std::wstring page = Text(0, {10, 10, 200, 40}, L"TEXT=Hello\r\n") +
                              Button(0, {10, 50, 200, 90}, L"TEXT=Go\r\n");
    CPageEditor editor = Editor(page);
    const int text = editor.IndexOf(L"TEXT-000");
    const int button = editor.IndexOf(L"BUTTON-000");
    const struct {
        int object;
        const wchar_t* key;
        const wchar_t* value;
        const wchar_t* inside; // empty: written
    } cases[] = {
        {text, L"TEXT", L"Use FONT=(Arial,12) here", L"FONT"},
        {text, L"TEXT", L"x POSITION=(0,0,1,1)", L"POSITION"},
        {button, L"TEXT", L"Quit FUNC=EXIT", L"FUNC"}, // a key of the button's link
        {button, L"TEXT", L"BKCOLOR=(0,0,0)", L"BKCOLOR"},
        {text, L"TEXT", L"1 + 1 = 2", L""},
        {button, L"LINK", L"FUNC=EXIT\u00A6LINKTEXT=Quit\u00A6", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.value));
        const std::vector<uint8_t> before = editor.Document().Serialize();
        EXPECT_EQ(editor.KeyInsideProperty(c.object, c.key, c.value), c.inside);
        EXPECT_EQ(editor.SetProperty(c.object, c.key, c.value), *c.inside == L'\0');
        if (*c.inside)
            EXPECT_EQ(editor.Document().Serialize(), before) << "the page is unchanged";
        else
            EXPECT_EQ(editor.Property(c.object, c.key), c.value);
    }
}

TEST(PageEditor, HexadecimalPagesAreReadAndWrittenInTheirForm) {
    // "(10,10,50,30)" and "COLOR" as digit pairs.
    CPageEditor editor = Editor(L"[APPLICATION]\r\nPW=1\r\n[BUTTON-000]\r\nTYPE=434F4C4F52\r\n"
                                L"POSITION=2831302C31302C35302C333029\r\n");
    ASSERT_EQ(editor.Objects().size(), 1u);
    EXPECT_EQ(editor.Objects()[0].written, (Rect{10, 10, 50, 30}));
    editor.Select(0);
    ASSERT_TRUE(editor.MoveSelection(5, 5));
    EXPECT_EQ(editor.Objects()[0].written, (Rect{15, 15, 55, 35}));
    EXPECT_EQ(editor.Property(0, L"POSITION"), L"(15,15,55,35)");
    EXPECT_EQ(editor.Document().Get(L"BUTTON-000", L"POSITION"), L"2831352C31352C35352C333529");
    EXPECT_FALSE(editor.SetProperty(0, L"TEXT", std::wstring(1, wchar_t(0x20AC))));
}

// Lines ended by a CR alone, as the menu reads them: the page's objects are there, a new one
// takes the next free number, and the saved page ends every line with CR LF.
TEST(PageEditor, PagesWithCrOnlyLineEndsKeepTheirObjects) {
    std::wstring text = Button(0, {10, 10, 50, 30}) + Text(0, {60, 10, 120, 30});
    for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at))
        text.erase(at + 1, 1);
    CPageEditor editor = Editor(text);
    EXPECT_EQ(SectionsOf(editor), (std::vector<std::wstring>{L"TEXT-000", L"BUTTON-000"}));
    const int added = editor.AddObject(ObjectKind::Button, {200, 200, 260, 230});
    ASSERT_GE(added, 0);
    EXPECT_EQ(editor.Objects()[static_cast<size_t>(added)].section, L"BUTTON-001");
    const std::vector<uint8_t> bytes = editor.Document().Serialize();
    const std::wstring saved = DecodeText(bytes.data(), bytes.size());
    EXPECT_EQ(saved.find(L"[BUTTON-000]"), saved.rfind(L"[BUTTON-000]"));
    EXPECT_EQ(saved.find(L'\r'), saved.find(L"\r\n"));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), L'\r'),
              std::count(saved.begin(), saved.end(), L'\n'));
}

} // namespace

// A page that changes its size keeps its objects inside the new area, as the menu places them;
// what is written stays.
TEST(PageEditor, NewPageRectPlacesTheObjectsAgain) {
    CPageEditor editor = Editor(Button(0, {500, 300, 600, 340}));
    editor.Select(0);
    const uint64_t revision = editor.Revision();
    editor.SetPageRect({0, 0, 400, 285});
    EXPECT_EQ(editor.PageRect(), (Rect{0, 0, 400, 285}));
    EXPECT_EQ(editor.Objects()[0].position, (Rect{300, 245, 400, 285}));
    EXPECT_EQ(editor.Objects()[0].written, (Rect{500, 300, 600, 340}));
    EXPECT_TRUE(editor.Objects()[0].selected);
    EXPECT_NE(editor.Revision(), revision) << "the canvas draws it anew";
    EXPECT_FALSE(editor.CanUndo());
    // Moves are kept inside the new area too.
    ASSERT_TRUE(editor.MoveSelection(50, 50));
    EXPECT_EQ(editor.Objects()[0].position, (Rect{300, 245, 400, 285}));
}
