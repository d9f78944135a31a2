// A page's own settings as the page properties dialog reads and writes them: the menu's getters
// and defaults, file names as written, and exactly the changed keys written back.
#include "edit/PageProperties.h"
#include "edit/PageEditor.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

CPageEditor Editor(const std::wstring& text) {
    CKeyFileDocument document;
    document.Parse(EncodeUtf16LeWithBom(text));
    return CPageEditor(std::move(document), {0, 0, 640, 465}, L"");
}

// Every field different from the defaults.
PageProperties AllChanged() {
    PageProperties p = DefaultPageProperties();
    p.width = 800;
    p.height = 600;
    p.title = L"A title = with signs";
    p.bgColor = MakeColor(1, 2, 3);
    p.useBgImage = true;
    p.bgImageFile = L"%CURRENTDIR%\\RESOURCE\\bg.bmp";
    p.frameless = true;
    p.iconFile = L"%CURRENTDIR%\\menu.ico";
    p.bgSoundOn = true;
    p.bgSoundFile = L"%CURRENTDIR%\\RESOURCE\\music.mp3";
    p.bgSoundRepeat = true;
    p.coverOn = true;
    p.coverColor = MakeColor(0, 0, 0);
    p.splashOn = true;
    p.splashFile = L"%CURRENTDIR%\\RESOURCE\\splash.jpg";
    p.splashAutoClose = true;
    p.splashDuration = 3;
    return p;
}

} // namespace

TEST(PageProperties, DefaultsAreTheMenuPageReadersOnes) {
    const PageProperties d = DefaultPageProperties();
    EXPECT_EQ(d.width, 620);
    EXPECT_EQ(d.height, 450);
    EXPECT_EQ(d.bgColor, MakeColor(192, 192, 192));
    EXPECT_EQ(d.coverColor, MakeColor(224, 224, 224));
    EXPECT_EQ(d.splashDuration, 5);
    EXPECT_FALSE(d.useBgImage || d.frameless || d.bgSoundOn || d.coverOn || d.splashOn);
    EXPECT_EQ(ReadPageProperties(L""), d) << "an empty page reads as the defaults";
    EXPECT_EQ(ReadPageProperties(L"[MENU]\r\nNAME=x\r\n"), d);
}

TEST(PageProperties, ReadsAsTheMenuReads) {
    const std::wstring text = L"[WINDOW]\r\nWIDTH=700\r\nTITLE=Hello\r\nBGCOLOR=(10,20,30)\r\n"
                              L"BGIMAGE=1\r\nBGIMAGEFILE=%CURRENTDIR%\\bg.bmp\r\n"
                              L"[SPLASHSCREEN]\r\nENABLE=1\r\n[DESKTOP]\r\nBGCOLOR=(0,0,0)\r\n";
    const PageProperties p = ReadPageProperties(text);
    EXPECT_EQ(p.width, 700);
    EXPECT_EQ(p.height, 450);
    EXPECT_EQ(p.title, L"Hello");
    EXPECT_EQ(p.bgColor, MakeColor(10, 20, 30));
    EXPECT_EQ(p.bgImageFile, L"%CURRENTDIR%\\bg.bmp") << "as written, for editing";
    EXPECT_EQ(p.coverColor, MakeColor(0, 0, 0));
    // The switch as written: a picture added later must not turn on a splash screen that the
    // dialog showed as off.
    EXPECT_TRUE(p.splashOn);
    EXPECT_EQ(ReadPageProperties(text, L"E:").bgImageFile, L"E:\\bg.bmp") << "as the menu loads it";

    // A page with "PW" set keeps its values as hexadecimal pairs; they read decoded.
    const PageProperties hex = ReadPageProperties(L"[APPLICATION]\r\nPW=1\r\n"
                                                  L"[WINDOW]\r\nTITLE=4869\r\nWIDTH=333030\r\n");
    EXPECT_EQ(hex.title, L"Hi");
    EXPECT_EQ(hex.width, 300);
}

TEST(PageProperties, ChangesNameOnlyTheChangedKeys) {
    const PageProperties d = DefaultPageProperties();
    EXPECT_TRUE(PagePropertyChanges(d, d).empty());

    struct Case {
        void (*change)(PageProperties&);
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    };
    const Case cases[] = {
        {[](PageProperties& p) { p.width = 321; }, L"WINDOW", L"WIDTH", L"321"},
        {[](PageProperties& p) { p.title = L"T"; }, L"WINDOW", L"TITLE", L"T"},
        {[](PageProperties& p) { p.bgColor = MakeColor(255, 0, 64); }, L"WINDOW", L"BGCOLOR",
         L"(255,0,64)"},
        {[](PageProperties& p) { p.frameless = true; }, L"WINDOW", L"BFRAMELESS", L"1"},
        {[](PageProperties& p) { p.bgSoundRepeat = true; }, L"WINDOW", L"BGSOUNDREPEAT", L"1"},
        {[](PageProperties& p) { p.coverColor = MakeColor(0, 0, 0); }, L"DESKTOP", L"BGCOLOR",
         L"(0,0,0)"},
        {[](PageProperties& p) { p.splashOn = true; }, L"SPLASHSCREEN", L"ENABLE", L"1"},
        {[](PageProperties& p) { p.splashDuration = 2; }, L"SPLASHSCREEN", L"DURATION", L"2"},
    };
    for (const Case& c : cases) {
        PageProperties to = d;
        c.change(to);
        const std::vector<PageKeyChange> changes = PagePropertyChanges(d, to);
        ASSERT_EQ(changes.size(), 1u) << c.key;
        EXPECT_EQ(changes[0].section, c.section);
        EXPECT_EQ(changes[0].key, c.key);
        EXPECT_EQ(changes[0].value, c.value);
    }
    // A switch turned off is written as 0; an emptied text removes its key.
    PageProperties on = AllChanged();
    PageProperties off = on;
    off.frameless = false;
    off.title.clear();
    const std::vector<PageKeyChange> changes = PagePropertyChanges(on, off);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].key, L"TITLE");
    EXPECT_EQ(changes[0].value, L"");
    EXPECT_EQ(changes[1].key, L"BFRAMELESS");
    EXPECT_EQ(changes[1].value, L"0");
}

// Written through the editor (plain and hexadecimal pages) and read back, every field is what
// was set, the other keys stay, and the whole change is one undo step.
TEST(PageProperties, WrittenChangesReadBackThroughTheEditor) {
    const std::wstring pages[] = {
        L"[MENU]\r\nNAME=Main\r\n[WINDOW]\r\nWIDTH=640 /* kept */\r\nOTHER=x\r\n",
        L"[APPLICATION]\r\nPW=1\r\n[MENU]\r\nNAME=4D61696E\r\n[WINDOW]\r\nOTHER=78\r\n",
    };
    for (const std::wstring& page : pages) {
        CPageEditor editor = Editor(page);
        const std::vector<uint8_t> before = editor.Document().Serialize();
        const PageProperties from = ReadPageProperties(editor.Document().ProfileText());
        const PageProperties to = AllChanged();
        editor.BeginGroup();
        for (const PageKeyChange& change : PagePropertyChanges(from, to))
            ASSERT_TRUE(editor.SetPageKey(change.section, change.key, change.value)) << change.key;
        editor.EndGroup();
        EXPECT_EQ(ReadPageProperties(editor.Document().ProfileText()), to);
        EXPECT_FALSE(editor.Document().Get(L"WINDOW", L"OTHER").empty());
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.Document().Serialize(), before);
        EXPECT_FALSE(editor.CanUndo());
    }
}
