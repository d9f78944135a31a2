#include "check/KnownKeys.h"
#include "base/Text.h"
#include "check/ValueCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(KnownKeysTest, SectionsAndKeysAsTheReadersReadThem) {
    EXPECT_EQ(SectionKindOf(L"BUTTON-007", false), SectionKind::Button);
    EXPECT_EQ(SectionKindOf(L"button-007", false), SectionKind::Unknown);
    EXPECT_EQ(SectionKindOf(L"button-007", true), SectionKind::Button);
    EXPECT_EQ(SectionKindOf(L"BUTTON-7", true), SectionKind::Unknown);
    EXPECT_EQ(SectionKindOf(L"TOOLTIP", false), SectionKind::Tooltip);

    EXPECT_TRUE(IsKnownKey(SectionKind::Button, L"POSITION", false));
    EXPECT_TRUE(IsKnownKey(SectionKind::Button, L"LINK", false));
    EXPECT_TRUE(IsKnownKey(SectionKind::Button, L"Item-29", false));
    EXPECT_FALSE(IsKnownKey(SectionKind::Button, L"ITEM-29", false));
    EXPECT_TRUE(IsKnownKey(SectionKind::Submenus, L"SUBMENU-999", false));
    EXPECT_FALSE(IsKnownKey(SectionKind::Submenus, L"SUBMENU-1000", false));
    EXPECT_FALSE(IsKnownKey(SectionKind::Image, L"FONT", false)); // an image has no text
    EXPECT_TRUE(IsKnownKey(SectionKind::Window, L"bgcolor", true));
    EXPECT_TRUE(TakesOtherKeys(SectionKind::Application));

    for (SectionKind kind : AllSectionKinds())
        for (const KnownKey& key : KnownKeysOf(kind))
            EXPECT_NE(ValueSyntaxText(key.syntax)[0], L'\0') << ToUtf8(SectionKindName(kind));
}

TEST(KnownKeysTest, SuggestsNearNames) {
    EXPECT_EQ(NearestKey(SectionKind::Button, L"POSITON"), L"POSITION");
    EXPECT_EQ(NearestKey(SectionKind::Button, L"position"), L"POSITION");
    EXPECT_EQ(NearestKey(SectionKind::Button, L"WALLPAPER"), L"");
    EXPECT_EQ(NearestSectionName(L"BUTON-000"), L"BUTTON-000");
    EXPECT_EQ(NearestSectionName(L"BUTTON-1"), L"BUTTON-001");
    EXPECT_EQ(NearestSectionName(L"WINDOWS"), L"WINDOW");
    EXPECT_EQ(NearestSectionName(L"MY-NOTES"), L"");
    EXPECT_EQ(EditDistance(L"KITTEN", L"SITTING", 5), 3);
    EXPECT_EQ(EditDistance(L"KITTEN", L"SITTING", 2), 3);
}

TEST(KnownKeysTest, MalformedValuesSayWhatTheMenuReads) {
    struct Case {
        ValueSyntax syntax;
        const wchar_t* value;
        const wchar_t* note; // a part of the note; empty when the value is well formed
    };
    const Case cases[] = {
        {ValueSyntax::Rectangle, L"(1,2,3,4)", L""},
        {ValueSyntax::Rectangle, L"(10, 20, 300, 40)", L""},
        {ValueSyntax::Rectangle, L"(10,20,30,40", L"takes the object's default"},
        {ValueSyntax::Rectangle, L"(10,10,-1,-1)", L"reads it as (10,10,30,30)"},
        {ValueSyntax::Rectangle, L"(1,2,3)", L"the object has no size"},
        {ValueSyntax::Rectangle, L"10,10,200,40)", L"not (left,top,right,bottom)"},
        {ValueSyntax::Colour, L"(255,128,0)", L""},
        {ValueSyntax::Colour, L"(0,0,0", L"takes the default colour"},
        {ValueSyntax::Colour, L"(256,0,0)", L"reads it as (0,0,0)"},
        {ValueSyntax::Colour, L"RGB(1,2,3)", L"reads it as"},
        {ValueSyntax::Integer, L" -12 ", L""},
        {ValueSyntax::Integer, L"640px", L"reads it as 640"},
        {ValueSyntax::Flag, L"1", L""},
        {ValueSyntax::Flag, L"TRUE", L"0 (off)"},
        {ValueSyntax::Text, L"(anything", L""},
    };
    for (const Case& c : cases) {
        const std::wstring note = MalformedValueNote(c.syntax, c.value);
        if (*c.note == L'\0')
            EXPECT_EQ(note, L"") << ToUtf8(c.value);
        else
            EXPECT_NE(note.find(c.note), std::wstring::npos)
                << ToUtf8(c.value) << " gave " << ToUtf8(note);
    }
}

} // namespace
