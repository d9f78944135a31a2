// The page plan: which sections become objects, in which order, with which ids and rectangles,
// and what a button carries.
#include "model/PagePlan.h"
#include "model/CProfile.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

std::wstring Section(const std::wstring& name, const std::wstring& lines) {
    return L"[" + name + L"]\r\n" + lines;
}

PagePlan Plan(const std::wstring& text, const Rect& pageRect = {0, 0, 640, 465},
              const std::wstring& baseFolder = L"") {
    CProfile profile;
    EXPECT_TRUE(profile.OpenText(text));
    return PlanPage(profile, pageRect, baseFolder);
}

std::vector<std::wstring> Sections(const PagePlan& plan) {
    std::vector<std::wstring> sections;
    for (const PlannedObject& object : plan.objects)
        sections.push_back(object.section);
    return sections;
}

TEST(PagePlan, KindsInLoadingOrderAndScanGapsAddUp) {
    std::wstring text;
    for (int n : {0, 1, 2, 3, 4, 30, 40})
        text += Section(L"BUTTON-" + DecimalText(n, 3), L"TYPE=COLOR\r\n");
    text += Section(L"TEXTAREA-000", L"TEXTFILE=a.txt\r\n");
    text += Section(L"TEXT-012", L"TEXTCOLOR=(0,0,0)\r\n"); // after the 11th miss
    text += Section(L"TEXT-000", L"TEXTCOLOR=(0,0,0)\r\n");
    text += Section(L"TEXT-005", L"TEXT=no presence key\r\n");
    text += Section(L"GROUPBOX-002", L"OBJECT=GROUPBOX\r\n");
    text += Section(L"IMAGE-010", L"IMAGEFILE=a.png\r\n"); // the 10th miss comes first
    const PagePlan plan = Plan(text);
    EXPECT_EQ(Sections(plan),
              (std::vector<std::wstring>{L"IMAGE-010", L"GROUPBOX-002", L"TEXT-000", L"BUTTON-000",
                                         L"BUTTON-001", L"BUTTON-002", L"BUTTON-003", L"BUTTON-004",
                                         L"BUTTON-030", L"TEXTAREA-000", L"TOOLTIP"}));
    EXPECT_EQ(plan.objects.back().kind, ObjectKind::Tooltip) << "made without a section";
    EXPECT_TRUE(plan.refused.empty());
}

TEST(PagePlan, IdsComeFromThePoolsInCreationOrderUntilTheyAreFull) {
    std::wstring text = Section(L"IMAGE-000", L"IMAGEFILE=a.png\r\n");
    for (int n = 0; n < 101; ++n)
        text += Section(L"BUTTON-" + DecimalText(n, 3), L"TYPE=COLOR\r\n");
    const PagePlan plan = Plan(text);
    ASSERT_EQ(plan.objects.size(), 102u);
    EXPECT_EQ(plan.objects[0].id, 5100);
    EXPECT_EQ(plan.objects[1].id, 5000);
    EXPECT_EQ(plan.objects[100].id, 5099);
    EXPECT_EQ(plan.objects[101].id, 5101) << "the tooltip object takes an object id";
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0].section, L"BUTTON-100");
}

TEST(PagePlan, WrittenAndPlacedRectanglesWithEachKindsDefault) {
    const PagePlan plan =
        Plan(Section(L"IMAGE-000", L"IMAGEFILE=a.png\r\n") +
             Section(L"GROUPBOX-000", L"OBJECT=GROUPBOX\r\n") +
             Section(L"GROUPBOX-001", L"OBJECT=GROUPBOX\r\nPOSITION=(600,0,700,50)\r\n") +
             Section(L"BUTTON-000", L"TYPE=COLOR\r\nPOSITION=(700,10,800,40)\r\n") +
             Section(L"TEXTAREA-000", L"TEXTFILE=a.txt\r\nPOSITION=(600,400,900,500)\r\n") +
             Section(L"TEXTAREA-001", L"TEXTFILE=a.txt\r\n"));
    struct Expected {
        Rect written, position;
    };
    const Expected expected[] = {
        {{0, 0, 100, 20}, {0, 0, 100, 20}},           // image without POSITION
        {{0, 0, 100, 100}, {0, 0, 100, 100}},         // group box without POSITION
        {{600, 0, 700, 50}, {540, 0, 640, 50}},       // group boxes are kept inside the page
        {{700, 10, 800, 40}, {540, 10, 640, 40}},     // a button right of a 640-pixel page
        {{600, 400, 900, 500}, {600, 400, 900, 500}}, // text viewers are not moved
        {{0, 0, 200, 200}, {0, 0, 200, 200}},         // text viewer without POSITION
        {{0, 0, 100, 20}, {0, 0, 100, 20}},           // the tooltip object without a section
    };
    ASSERT_EQ(plan.objects.size(), std::size(expected));
    for (size_t i = 0; i < plan.objects.size(); ++i) {
        EXPECT_EQ(plan.objects[i].written, expected[i].written) << ToUtf8(plan.objects[i].section);
        EXPECT_EQ(plan.objects[i].position, expected[i].position)
            << ToUtf8(plan.objects[i].section);
    }
    EXPECT_EQ(Plan(Section(L"BUTTON-000", L"TYPE=COLOR\r\nPOSITION=(700,10,800,40)\r\n"), Rect())
                  .objects[0]
                  .position,
              (Rect{700, 10, 800, 40}))
        << "no page rectangle places nothing";
}

TEST(PagePlan, AButtonCarriesAPopupMenuOrAListBoxNeverBoth) {
    std::wstring text =
        Section(L"BUTTON-000", L"TYPE=COLOR\r\nOPTION=LISTBOX POPUPMENU\r\n"
                               L"Item-00=TEXT=One\u00B6FUNC=EXIT\u00B6\r\n"
                               L"Item-07=TEXT=Seven\u00B6\r\nItem-30=TEXT=beyond\u00B6\r\n");
    for (int n = 1; n <= 11; ++n)
        text += Section(L"BUTTON-" + DecimalText(n, 3),
                        L"TYPE=COLOR\r\nOPTION=LISTBOX\r\nLISTBOX=%CURRENTDIR%\\Docs\\*.pdf\r\n");
    const PagePlan plan = Plan(text, {0, 0, 640, 465}, L"E:\\Menu");

    const PlannedObject& popup = plan.objects[0];
    EXPECT_TRUE(popup.hasPopupMenu);
    EXPECT_EQ(popup.option, L"POPUPMENU");
    EXPECT_EQ(popup.listBoxId, CIDManager::kNoId);
    ASSERT_EQ(popup.popupItems.size(), 2u);
    EXPECT_EQ(popup.popupItems[0].number, 0);
    EXPECT_EQ(popup.popupItems[1].number, 7);

    const PlannedObject& first = plan.objects[1];
    EXPECT_EQ(first.option, L"LISTBOX");
    EXPECT_EQ(first.listBoxId, 4910);
    EXPECT_EQ(first.listBoxValue, L"E:\\Menu\\Docs\\*.pdf");
    EXPECT_EQ(plan.objects[10].listBoxId, 4919);
    const PlannedObject& eleventh = plan.objects[11];
    EXPECT_EQ(eleventh.listBoxId, CIDManager::kNoId);
    EXPECT_TRUE(eleventh.listBoxRefused);
    EXPECT_EQ(eleventh.option, L"LISTBOX") << "keeps its option";
}

} // namespace
