// The common part of page objects: reading the shared keys, binding once, enabling.
#include "model/SectionRecord.h"
#include "ui/CUIBasisObj.h"

#include "ParentWindow.h"

#include <gtest/gtest.h>

namespace {

// Joins the entries in the order given; an empty list makes an empty record.
std::wstring Record(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> entries) {
    std::wstring record;
    for (const auto& entry : entries)
        AppendEntry(record, entry.first, entry.second);
    return record;
}

} // namespace

TEST(UIBasisObj, ReadsTheSharedKeys) {
    CUIBasisObj object;
    // The POSLOCK value is no number and must read as 0, not fail.
    object.ReadRecord(
        Record({{L"TEXT", L"First<BR>Second"}, {L"OPTION", L"LISTBOX"}, {L"POSLOCK", L"x"}}));
    EXPECT_EQ(object.Text(), L"First\r\nSecond");
    EXPECT_EQ(object.Option(), L"LISTBOX");
    EXPECT_EQ(object.PositionLock(), 0);

    // The two ways of reading differ when TEXT is missing: ReadRecord leaves the text empty, while
    // SetTextFromRecord puts "-" in its place.
    CUIBasisObj noText;
    noText.ReadRecord(Record({{L"OPTION", L""}}));
    EXPECT_EQ(noText.Text(), L"");
    noText.SetTextFromRecord(Record({{L"OPTION", L""}}));
    EXPECT_EQ(noText.Text(), L"-");
}

TEST(UIBasisObj, CreateBindsOnlyOnce) {
    ParentWindow window;
    CUIBasisObj object;
    object.Create(ObjectKind::Image, window.Get(), 5100, {0, 0, 200, 185}, {10, 20, 110, 70});
    // Differs from the first call in kind, id and rectangles, so any value that slipped through
    // would show in the checks below.
    object.Create(ObjectKind::Button, window.Get(), 5000, {0, 0, 200, 185}, {0, 0, 5, 5});
    EXPECT_EQ(object.Id(), 5100);
    EXPECT_TRUE(object.Kind() == ObjectKind::Image);
    EXPECT_EQ(object.Position(), (Rect{10, 20, 110, 70}));
    // 110 - 10 = 100 wide and 70 - 20 = 50 high, still from the first rectangle.
    EXPECT_EQ(object.Width(), 100);
    EXPECT_EQ(object.Height(), 50);
    EXPECT_TRUE(object.Status().Has(CMIRO_ObjStatus::kCreated | CMIRO_ObjStatus::kCreated2));
    EXPECT_TRUE(object.Contains(10, 20));
    EXPECT_FALSE(object.Contains(110, 20)) << "right and bottom are outside";
}

TEST(UIBasisObj, EnableMirrorsTheDisabledBit) {
    CUIBasisObj object;
    // Set beforehand, so that an Enable that overwrote the whole status would be caught.
    object.Status().Set(CMIRO_ObjStatus::kHover, true);
    object.Enable(false);
    EXPECT_TRUE(object.Status().Has(CMIRO_ObjStatus::kDisabled));
    object.Enable(true);
    EXPECT_FALSE(object.Status().Has(CMIRO_ObjStatus::kDisabled));
    EXPECT_TRUE(object.Status().Has(CMIRO_ObjStatus::kHover)) << "other bits stay";
}
