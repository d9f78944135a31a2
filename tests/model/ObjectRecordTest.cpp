// An object's record read through its kind: what the section writes, else the kind's default,
// each read the way the record getters read a written value.
#include "model/ObjectRecord.h"

#include "model/ObjectKinds.h"
#include "model/SectionRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectRecord, MissingAndEmptyKeysTakeTheKindsDefaults) {
    // As the page plan reads a section that writes none of its keys: every key, empty.
    std::wstring empty;
    for (const ObjectKey& key : KindRow(ObjectKind::GroupBox).keys)
        AppendEntry(empty, key.name, L"");
    for (const std::wstring& record : {std::wstring(), empty}) {
        const ObjectRecord box(ObjectKind::GroupBox, record);
        EXPECT_EQ(box.Rectangle(L"POSITION"), (Rect{0, 0, 100, 100}));
        EXPECT_EQ(box.Integer(L"BARHEIGHT"), 20);
        EXPECT_EQ(box.Text(L"BARSTYLE"), L"SOLID");
        EXPECT_EQ(box.Colour(L"BARCOLOR"), MakeColor(0, 0, 128));
        EXPECT_TRUE(box.Flag(L"ALIGNCENTER"));
        EXPECT_EQ(box.Text(L"FONT"), L"");
    }
    const ObjectRecord viewer(ObjectKind::TextViewer, L"");
    EXPECT_EQ(viewer.Rectangle(L"POSITION"), KindRow(ObjectKind::TextViewer).defaultRect);
    EXPECT_TRUE(viewer.Flag(L"BFRAME"));
    EXPECT_FALSE(ObjectRecord(ObjectKind::Image, L"").Flag(L"BFRAME")) << "each kind its own";
    EXPECT_EQ(ObjectRecord(ObjectKind::Tooltip, L"").Rectangle(L"POSITION"), (Rect{0, 0, 100, 100}))
        << "the tooltip's area";
}

TEST(ObjectRecord, WrittenValuesAreReadAsTheGettersReadThem) {
    std::wstring record;
    AppendEntry(record, L"POSITION", L"(-5,10,200,40)");
    AppendEntry(record, L"BARHEIGHT", L"24px");
    AppendEntry(record, L"ALIGNCENTER", L"0");
    AppendEntry(record, L"BKTRANSPARENT", L"yes");
    AppendEntry(record, L"TEXTCOLOR", L"(255,128,0)");
    AppendEntry(record, L"BARSTYLE", L"WIN8");
    const ObjectRecord box(ObjectKind::GroupBox, record);
    EXPECT_EQ(box.Rectangle(L"POSITION"), GetRect(record, L"POSITION", {}));
    EXPECT_EQ(box.Integer(L"BARHEIGHT"), 24);
    EXPECT_FALSE(box.Flag(L"ALIGNCENTER"));
    EXPECT_FALSE(box.Flag(L"BKTRANSPARENT")) << "a word reads as 0";
    EXPECT_EQ(box.Colour(L"TEXTCOLOR"), MakeColor(255, 128, 0));
    EXPECT_EQ(box.Text(L"BARSTYLE"), L"WIN8");
    EXPECT_EQ(box.Text(L"NOTAKEY"), L"") << "a key outside the kind has no default";
}

} // namespace
