#include "base/CEnumValue.h"

#include <gtest/gtest.h>

TEST(EnumValue, PageTypeSpec) {
    CEnumValue e(L"UNDEF,MAINPAGE,SUBPAGE,|UNDEF");
    EXPECT_EQ(e.IndexOf(L"SUBPAGE"), 2);
    EXPECT_EQ(e.IndexOf(L"subpage"), 0);
    EXPECT_EQ(e.IndexOf(L""), 0);
    EXPECT_EQ(e.IndexOf(L"SUB"), 0);
    EXPECT_EQ(e.NameAt(1), L"MAINPAGE");
    EXPECT_EQ(e.NameAt(7), L"UNDEF");
    EXPECT_EQ(e.NameAt(-1), L"UNDEF");
    EXPECT_EQ(e.LastIndex(), 2);
    EXPECT_EQ(e.DefaultName(), L"UNDEF");
    EXPECT_EQ(e.Index(), 0);
    EXPECT_EQ(e.CurrentName(), L"UNDEF");
}

TEST(EnumValue, DefaultIndexFollowsDefaultName) {
    CEnumValue e(L"NONE,LEFT,RIGHT,|RIGHT");
    EXPECT_EQ(e.DefaultIndex(), 2);
    EXPECT_EQ(e.Index(), 2);
    EXPECT_EQ(e.StoredName(), L"RIGHT");
    // The empty name means the default name.
    EXPECT_EQ(e.IndexOf(L""), 2);
}

TEST(EnumValue, SetByNameKeepsTheNameAsPassed) {
    CEnumValue e(L"UNDEF,MAINPAGE,SUBPAGE,|UNDEF");
    e.SetByName(L"SUBPAGE");
    EXPECT_EQ(e.Index(), 2);
    EXPECT_TRUE(e.IsName(L"SUBPAGE"));

    e.SetByName(L"Other");
    EXPECT_EQ(e.Index(), 0);
    EXPECT_TRUE(e.IsName(L"Other"));
    EXPECT_EQ(e.CurrentName(), L"UNDEF");
}

TEST(EnumValue, SetByIndexTakesTheItemName) {
    CEnumValue e(L"UNDEF,MAINPAGE,SUBPAGE,|UNDEF");
    e.SetByIndex(1);
    EXPECT_TRUE(e.IsName(L"MAINPAGE"));
    e.SetByIndex(9);
    EXPECT_EQ(e.Index(), 9);
    EXPECT_TRUE(e.IsName(L"UNDEF"));
    e.SetByIndex(-3);
    EXPECT_EQ(e.CurrentName(), L"UNDEF");
}

TEST(EnumValue, SpecWithoutBarLeavesEverythingEmpty) {
    CEnumValue e(L"A,B,|B");
    e.Init(L"A,B,C");
    EXPECT_EQ(e.LastIndex(), 0);
    EXPECT_EQ(e.Index(), 0);
    EXPECT_EQ(e.DefaultName(), L"");
    EXPECT_EQ(e.StoredName(), L"");
    EXPECT_EQ(e.NameAt(0), L"");

    CEnumValue empty;
    EXPECT_EQ(empty.NameAt(3), L"");
    EXPECT_EQ(empty.IndexOf(L"X"), 0);
}
