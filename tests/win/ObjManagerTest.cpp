// The object manager's rules that hold for every kind: which sections are read, ids, placement,
// hit testing. The kinds here are plain base objects named after real kinds.
#include "model/CProfile.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "base/Text.h"
#include "ui/CObjManager.h"
#include "ui/CUIButton.h"
#include "ui/CUITooltip.h"

#include "ParentWindow.h"

#include <gtest/gtest.h>

namespace {

template <ObjectKind Kind>
std::unique_ptr<CUIBasisObj> MakePlain(const PlannedObject& planned, const Rect& pageRect,
                                       HWND parent, const CGrid&) {
    auto object = std::make_unique<CUIBasisObj>();
    object->ReadRecord(planned.record);
    object->Create(Kind, parent, planned.id, pageRect, planned.position);
    return object;
}

std::unique_ptr<CUIBasisObj> MakeNothing(const PlannedObject&, const Rect&, HWND, const CGrid&) {
    return nullptr;
}

// Images, static texts and buttons as plain objects; no group boxes, text viewers or tooltip.
const CObjManager::Makers kMakers = {
    &MakePlain<ObjectKind::Image>,  &MakeNothing, &MakePlain<ObjectKind::Static>,
    &MakePlain<ObjectKind::Button>, &MakeNothing, &MakeNothing};

class ObjManagerTest : public ::testing::Test {
protected:
    void Load(const std::wstring& text) {
        ASSERT_TRUE(profile.OpenText(text));
        manager.Bind(window.Get(), {0, 0, 640, 480});
        manager.LoadPlan(PlanPage(profile, manager.PageRect(), std::wstring()), kMakers);
    }
    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const auto& object : manager.Objects())
            texts.push_back(object->Text());
        return texts;
    }

    ParentWindow window;
    CProfile profile;
    CObjManager manager;
};

std::wstring Section(const std::wstring& name, const std::wstring& lines) {
    return L"[" + name + L"]\r\n" + lines;
}

} // namespace

TEST_F(ObjManagerTest, ScanEndsAfterTheKindsNumberOfMisses) {
    std::wstring text;
    for (int n : {0, 1, 2, 3, 4, 30, 40})
        text += Section(L"BUTTON-" + DecimalText(n, 3),
                        L"TYPE=COLOR\r\nTEXT=B" + std::to_wstring(n) + L"\r\n");
    text += Section(L"TEXT-000", L"TEXTCOLOR=(0,0,0)\r\nTEXT=T0\r\n");
    text += Section(L"TEXT-012", L"TEXTCOLOR=(0,0,0)\r\nTEXT=T12\r\n");
    text += Section(L"TEXT-005", L"TEXT=no presence key\r\n");
    Load(text);
    EXPECT_EQ(Texts(),
              (std::vector<std::wstring>{L"T0", L"B0", L"B1", L"B2", L"B3", L"B4", L"B30"}));
}

TEST_F(ObjManagerTest, IdsAreDenseInCreationOrderAndTheSameWhenLoadedAgain) {
    std::wstring text = Section(L"IMAGE-003", L"IMAGEFILE=a.png\r\n") +
                        Section(L"TEXT-001", L"TEXTCOLOR=(0,0,0)\r\n") +
                        Section(L"BUTTON-000", L"TYPE=COLOR\r\n");
    for (int round = 0; round < 2; ++round) {
        manager.RemoveAll();
        Load(text);
        ASSERT_EQ(manager.Objects().size(), 3u);
        EXPECT_EQ(manager.Objects()[0]->Id(), 5100);
        EXPECT_EQ(manager.Objects()[1]->Id(), 5101);
        EXPECT_EQ(manager.Objects()[2]->Id(), 5000);
    }
}

TEST_F(ObjManagerTest, FullPoolsMakeNoMoreObjects) {
    std::wstring text;
    for (int n = 0; n < 101; ++n)
        text += Section(L"BUTTON-" + DecimalText(n, 3), L"TYPE=COLOR\r\n");
    Load(text);
    ASSERT_EQ(manager.Objects().size(), 100u);
    EXPECT_EQ(manager.Objects().back()->Id(), 5099);
}

TEST_F(ObjManagerTest, PlacementAndHitTest) {
    Load(Section(L"IMAGE-000", L"IMAGEFILE=a.png\r\nPOSITION=(10,10,110,60)\r\n") +
         Section(L"TEXT-000", L"TEXTCOLOR=(0,0,0)\r\n") + // no POSITION: (0,0,100,20)
         Section(L"BUTTON-000", L"TYPE=COLOR\r\nPOSITION=(700,10,800,40)\r\n"));
    ASSERT_EQ(manager.Objects().size(), 3u);
    EXPECT_EQ(manager.Objects()[1]->Position(), (Rect{0, 0, 100, 20}));
    EXPECT_EQ(manager.Objects()[2]->Position(), (Rect{540, 10, 640, 40}));
    EXPECT_EQ(manager.PageRect(), (Rect{0, 0, 640, 465}));
    EXPECT_EQ(manager.HitTest(50, 15), 1) << "the later object of two";
    EXPECT_EQ(manager.HitTest(50, 40), 0);
    EXPECT_EQ(manager.HitTest(600, 20), 2);
    EXPECT_EQ(manager.HitTest(300, 300), -1);
}

TEST_F(ObjManagerTest, TabOrderFollowsTheButtonsAndWrapsRound) {
    ASSERT_TRUE(
        profile.OpenText(Section(L"BUTTON-000", L"TYPE=COLOR\r\nPOSITION=(0,0,50,20)\r\n") +
                         Section(L"TEXT-000", L"TEXTCOLOR=(0,0,0)\r\n") +
                         Section(L"BUTTON-002", L"TYPE=COLOR\r\nPOSITION=(0,40,50,60)\r\n") +
                         Section(L"BUTTON-005", L"TYPE=COLOR\r\nPOSITION=(0,80,50,99)\r\n")));
    manager.Bind(window.Get(), {0, 0, 640, 480});
    manager.LoadObjects(profile);
    EXPECT_EQ(manager.GetFocusedButton(), nullptr);
    std::vector<int> focused;
    for (int i = 0; i < 4; ++i) {
        manager.FocusNextButton();
        CUIButton* button = manager.GetFocusedButton();
        ASSERT_NE(button, nullptr);
        focused.push_back(button->TabNumber());
    }
    EXPECT_EQ(focused, (std::vector<int>{1, 2, 3, 1}));
    int focusedCount = 0;
    for (const auto& object : manager.Objects())
        if (object->AsButton() && object->AsButton()->Focused())
            ++focusedCount;
    EXPECT_EQ(focusedCount, 1);

    manager.OnMouseMove(0, 10, 50);
    ASSERT_NE(manager.GetHoveredButton(), nullptr);
    EXPECT_EQ(manager.GetHoveredButton()->TabNumber(), 2);
    manager.OnMouseMove(0, 300, 300);
    EXPECT_EQ(manager.GetHoveredButton(), nullptr);
}

TEST_F(ObjManagerTest, EveryPageHasOneTooltipObjectFromTheObjectPool) {
    ASSERT_TRUE(profile.OpenText(Section(L"TEXT-000", L"TEXTCOLOR=(0,0,0)\r\n")));
    manager.Bind(window.Get(), {0, 0, 640, 480});
    for (int round = 0; round < 2; ++round) {
        manager.RemoveAll();
        manager.LoadObjects(profile);
        ASSERT_EQ(manager.Objects().size(), 2u);
        ASSERT_NE(manager.GetTooltipObject(), nullptr);
        EXPECT_EQ(manager.GetTooltipObject(), manager.Objects()[1]->AsTooltip());
        EXPECT_EQ(manager.GetTooltipObject()->Id(), 5101);
    }
}
