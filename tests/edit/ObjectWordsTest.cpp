// A button's caption and tooltip are edited as words and written inside its LINK, where the
// menu reads them; texts and group boxes keep theirs in TEXT.
#include "edit/ObjectWords.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

const Rect kPage{0, 0, 640, 465};

CPageEditor Editor(const std::wstring& text) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), kPage, L"");
}

const std::wstring kSep(1, kLinkSeparator);

} // namespace

TEST(ObjectWords, ButtonWordsLiveInsideItsLinkAndTheRestStaysAsWritten) {
    CPageEditor editor = Editor(L"[BUTTON-001]\r\nTYPE=COLOR\r\nPOSITION=(10,10,100,40)\r\n"
                                L"LINK=FUNC=SUBMENU" +
                                kSep + L"DOC_FILE=More" + kSep + L"LINKTEXT=Old" + kSep +
                                L" /* note */\r\n"
                                L"[TEXT-001]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(10,60,100,80)\r\n"
                                L"TEXT=Hello\r\n");
    const int button = editor.IndexOf(L"BUTTON-001");
    const int text = editor.IndexOf(L"TEXT-001");
    EXPECT_EQ(ObjectWordsOf(editor, button, ObjectWords::Caption), L"Old");
    EXPECT_EQ(ObjectWordsOf(editor, button, ObjectWords::Tooltip), L"");
    EXPECT_EQ(ObjectWordsOf(editor, text, ObjectWords::Caption), L"Hello");
    EXPECT_FALSE(HasObjectWords(ObjectKind::Static, ObjectWords::Tooltip));

    ASSERT_TRUE(SetObjectWords(editor, button, ObjectWords::Caption, L"Manual"));
    ASSERT_TRUE(SetObjectWords(editor, button, ObjectWords::Tooltip, L"Opens the manual"));
    ASSERT_TRUE(SetObjectWords(editor, text, ObjectWords::Caption, L"Welcome"));
    const std::wstring link = editor.Property(button, L"LINK");
    EXPECT_NE(link.find(L"FUNC=SUBMENU" + kSep + L"DOC_FILE=More"), std::wstring::npos) << link;
    EXPECT_NE(link.find(L"LINKTEXT=Manual" + kSep), std::wstring::npos) << link;
    EXPECT_NE(link.find(L"TOOLTIP=Opens the manual" + kSep), std::wstring::npos) << link;
    EXPECT_NE(link.find(L"/* note */"), std::wstring::npos) << link;
    EXPECT_EQ(editor.Property(button, L"TEXT"), L"");
    EXPECT_EQ(editor.Property(text, L"TEXT"), L"Welcome");
    EXPECT_EQ(ObjectWordsOf(editor, button, ObjectWords::Tooltip), L"Opens the manual");

    // Three steps named by their words, and undo takes the caption back to what was written.
    EXPECT_EQ(editor.UndoName(), ChangeName::Caption);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.UndoName(), ChangeName::Tooltip);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.UndoName(), ChangeName::Caption);
    EXPECT_EQ(ObjectWordsOf(editor, button, ObjectWords::Tooltip), L"");
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(ObjectWordsOf(editor, button, ObjectWords::Caption), L"Old");
}

TEST(ObjectWords, WordsTheMenuCouldNotReadAreRefused) {
    CPageEditor editor = Editor(L"[BUTTON-001]\r\nTYPE=COLOR\r\nPOSITION=(10,10,100,40)\r\n"
                                L"[IMAGE-001]\r\nIMAGEFILE=a.png\r\nPOSITION=(10,60,100,80)\r\n");
    const int button = editor.IndexOf(L"BUTTON-001");
    struct Case {
        const wchar_t* words;
        const char* why;
    } cases[] = {{L"a\u00A6b", "splits the link"},
                 {L"two\r\nlines", "a line break"},
                 {L"x FUNC=EXIT y", "a key read in its place"},
                 {L"", "nothing changed"}};
    for (const Case& c : cases)
        EXPECT_FALSE(SetObjectWords(editor, button, ObjectWords::Caption, c.words)) << c.why;
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(SetObjectWords(editor, editor.IndexOf(L"IMAGE-001"), ObjectWords::Caption, L"x"));
    EXPECT_FALSE(SetObjectWords(editor, 99, ObjectWords::Caption, L"x"));
    // A new caption on a button without a link starts one.
    ASSERT_TRUE(SetObjectWords(editor, button, ObjectWords::Caption, L"Start"));
    EXPECT_EQ(editor.Property(button, L"LINK"), L"LINKTEXT=Start" + kSep);
}
