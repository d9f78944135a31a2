// Where a new object goes and what a button with a popup menu or a list box starts with: read
// back through the editor, as the menu would make the page.
#include "edit/NewObjects.h"

#include "base/Text.h"
#include "edit/ItemTable.h"
#include "edit/ObjectWords.h"
#include "edit/PageEditor.h"
#include "model/CLink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Rect kPage{0, 0, 640, 465};

bool Same(const Rect& a, const Rect& b) {
    return a == b;
}

} // namespace

TEST(NewObjects, GoToTheClickOrTheViewCentreAndStayInsideThePage) {
    const struct {
        const char* name;
        std::optional<PagePoint> clicked;
        PagePoint centre;
        Rect expected;
    } cases[] = {
        {"at the click", PagePoint{300, 200}, {10, 10}, {300, 200, 420, 230}},
        {"centred in the view", std::nullopt, {320, 240}, {260, 225, 380, 255}},
        {"a click near the right edge", PagePoint{600, 450}, {0, 0}, {520, 435, 640, 465}},
        {"a view centre left of the page", std::nullopt, {-100, -50}, {0, 0, 120, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED2(Same, NewObjectRect(kPage, 120, 30, c.clicked, c.centre), c.expected);
    }
    // Larger than the page: its top left stays at the page's.
    EXPECT_PRED2(Same, NewObjectRect({0, 0, 100, 50}, 120, 80, PagePoint{30, 30}, {0, 0}),
                 (Rect{0, 0, 120, 80}));
}

TEST(NewObjects, CaptionsAndFontsAreTheNewKindsOwn) {
    EXPECT_EQ(NewObjectCaption(ObjectKind::Button), L"Button");
    EXPECT_EQ(NewObjectCaption(ObjectKind::Static), L"Text");
    EXPECT_EQ(NewObjectCaption(ObjectKind::GroupBox), L"Group");
    EXPECT_EQ(NewObjectCaption(ObjectKind::Image), L"");
    EXPECT_EQ(NewObjectFont(ObjectKind::Button), L"(Arial,-14,0,0,0,400,0,0,0,0,0,0,0,0)");
}

TEST(NewObjects, ListBoxLiesBelowItsButtonOrAboveWhenThePageEnds) {
    EXPECT_PRED2(Same, ListBoxBelow({20, 20, 140, 50}, kPage), (Rect{20, 54, 220, 204}));
    EXPECT_PRED2(Same, ListBoxBelow({500, 400, 620, 430}, kPage), (Rect{440, 246, 640, 396}));
}

// The button the menu makes of the keys has its popup menu (or list box) and keeps its caption.
TEST(NewObjects, ItemsButtonsAreMadeWithTheirPopupMenuOrListBox) {
    for (const bool popup : {true, false}) {
        SCOPED_TRACE(popup ? "popup menu" : "list box");
        CKeyFileDocument document;
        document.Parse(EncodeUtf16LeWithBom(L"[WINDOW]\r\nWIDTH=640\r\nHEIGHT=480\r\n"));
        CPageEditor editor(std::move(document), kPage, L"C:\\Medium");
        const int index = editor.AddObject(ObjectKind::Button, {20, 20, 140, 50},
                                           ItemsButtonKeys(popup, {20, 54, 220, 204}));
        ASSERT_GE(index, 0);
        EXPECT_EQ(ObjectWordsOf(editor, index, ObjectWords::Caption), L"Button");
        EXPECT_EQ(editor.Property(index, L"TEXT"), L"");
        const std::wstring& section = editor.Objects()[static_cast<size_t>(index)].section;
        const auto& plan = editor.Plan().objects;
        const auto planned = std::find_if(
            plan.begin(), plan.end(), [&](const PlannedObject& o) { return o.section == section; });
        ASSERT_NE(planned, plan.end());
        CLink link;
        link.ReadFromRecord(planned->record);
        if (popup) {
            EXPECT_TRUE(planned->hasPopupMenu);
            EXPECT_EQ(editor.Property(index, L"OPTION"), L"POPUPMENU");
            EXPECT_EQ(link.Function().Value(), FunctionKind::PopupMenu);
            EXPECT_TRUE(ReadPopupItems(editor, index).empty());
        } else {
            EXPECT_NE(planned->listBoxId, CIDManager::kNoId);
            EXPECT_EQ(editor.Property(index, L"OPTION"), L"LISTBOX");
            const ListBoxSettings list = ReadListBox(editor, index);
            EXPECT_EQ(list.position, L"(20,54,220,204)");
            EXPECT_EQ(list.folder, L"%CURRENTDIR%");
            EXPECT_NE(editor.Property(index, L"LINK").find(L"DOC_FILE=%LISTBOX%"),
                      std::wstring::npos);
        }
    }
}
