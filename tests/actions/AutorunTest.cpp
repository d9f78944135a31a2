/*
 * Checks the way from the bytes of an autorun file to what gets started. AutorunRecord turns the
 * bytes into text whose lines end in two record separators, ParseAutorun picks the MIRO- keys out
 * of that text, and ChooseLaunch weighs the settings against the files present to name a program,
 * a page and a picture. The key tests mostly go through Parse and need no disk. Tests that look
 * for files install a MemoryFileSystem through ScopedPlatform, which has to be in place before
 * ReadAutorunInf or ChooseLaunch runs.
 */
#include "MemoryFileSystem.h"
#include "actions/AutorunInf.h"
#include "actions/AutorunLaunch.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kRoot[] = L"E:";
const std::wstring kPilcrow(1, kRecordSeparator);

// The caller gives characters outside ASCII as their UTF-8 bytes, such as C3 84 for U+00C4,
// because the text is copied byte by byte behind the mark.
std::vector<uint8_t> Utf8WithMark(const std::string& text) {
    const std::string marked = "\xEF\xBB\xBF" + text;
    return std::vector<uint8_t>(marked.begin(), marked.end());
}

// Encodes with the mark and then cuts its two bytes off, so the reader has to take the bytes for
// UTF-16 without being told.
std::vector<uint8_t> Utf16WithoutMark(const std::wstring& text) {
    std::vector<uint8_t> bytes = EncodeUtf16LeWithBom(text);
    bytes.erase(bytes.begin(), bytes.begin() + 2);
    return bytes;
}

// A file's settings, read the way the launcher reads them.
AutorunSettings Parse(const std::wstring& text) {
    const std::vector<uint8_t> bytes = EncodeUtf16LeWithBom(text);
    return ParseAutorun(AutorunRecord(bytes.data(), bytes.size()));
}

// These 27 characters already pass the minimum length of 26, so a test can append a short line and
// still have it read.
const std::wstring kHeader = L"[autorun]\r\nopen=Start.exe\r\n";

} // namespace

TEST(AutorunRecord, LinesEndInTwoPilcrowsWhateverTheEncoding) {
    const std::wstring expected =
        L"[autorun]" + kPilcrow + kPilcrow + L"MIRO-LABEL=Ä" + kPilcrow + kPilcrow;
    // The same two lines with CR LF, without a final line end and with a bare LF have to give one
    // and the same record.
    const std::vector<uint8_t> encodings[] = {
        EncodeUtf16LeWithBom(L"[autorun]\r\nMIRO-LABEL=\u00C4\r\n"),
        Utf16WithoutMark(L"[autorun]\r\nMIRO-LABEL=\u00C4"), // last line without its end
        Utf8WithMark("[autorun]\nMIRO-LABEL=\xC3\x84\n"),
    };
    for (const auto& bytes : encodings)
        EXPECT_EQ(AutorunRecord(bytes.data(), bytes.size()), expected);

    // A lone CR is a character of its line; a NUL ends the line's text; an odd last byte is
    // dropped.
    std::vector<uint8_t> odd = Utf16WithoutMark(std::wstring(L"a\rb\nc\0d\ne", 9));
    // Nine characters make 18 bytes; this nineteenth byte is half a character.
    odd.push_back(0x41);
    // Traced: the CR after "a" gives one separator where a line end gives two, "c\0d" keeps only
    // "c", and "e" gets its two separators although no line end follows it.
    EXPECT_EQ(AutorunRecord(odd.data(), odd.size()), L"a" + kPilcrow + L"b" + kPilcrow + kPilcrow +
                                                         L"c" + kPilcrow + kPilcrow + L"e" +
                                                         kPilcrow + kPilcrow);
    EXPECT_EQ(AutorunRecord(nullptr, 0), L"");
    // Without a UTF-8 mark the bytes are UTF-16: an ANSI file reads as other characters and
    // gives no key.
    const std::string ansi = "[autorun]\r\nMIRO-LABEL=Plain ANSI text\r\n";
    // Taken as UTF-16, each pair of bytes becomes one character: "[a" is read as 0x615B, so the
    // text "MIRO-LABEL=" no longer occurs.
    const std::vector<uint8_t> ansiBytes(ansi.begin(), ansi.end());
    EXPECT_EQ(ParseAutorun(AutorunRecord(ansiBytes.data(), ansiBytes.size())).label, L"");
}

TEST(AutorunKeys, ValuesAsWrittenUpToTheLineEnd) {
    const AutorunSettings s = Parse(kHeader + L"MIRO-EXE=Tools\\Setup.exe\r\n"
                                              L"MIRO-PARAM=/ROOT=\"E:\\x y\" -v\r\n"
                                              L"MIRO-LABEL= Kestrane Demo \r\n"
                                              L"miro-info1=lower case is another key\r\n"
                                              L"XMIRO-INFO2=matches inside a longer key\r\n"
                                              L"MIRO-IMAGE=\"start.png\"\r\n"
                                              L"MIRO-DOC=\r\n"
                                              L"MIRO-EXE=second occurrence is ignored.exe\r\n");
    EXPECT_TRUE(s.read);
    EXPECT_EQ(s.exe, L"Tools\\Setup.exe");
    EXPECT_EQ(s.param, L"/ROOT=\"E:\\x y\" -v");
    EXPECT_EQ(s.label, L" Kestrane Demo ");
    EXPECT_EQ(s.info1, L"");
    // A key is found wherever its text occurs, even behind an "X", but only in its exact case,
    // which is why info1 above stays empty.
    EXPECT_EQ(s.info2, L"matches inside a longer key");
    EXPECT_EQ(s.image, L"\"start.png\"");
    EXPECT_EQ(s.doc, L"");
    // The value may hold "=" and runs to the end of a file without a final line end.
    EXPECT_EQ(Parse(kHeader + L"MIRO-PARAM=a=b").param, L"a=b");
}

TEST(AutorunKeys, Delays) {
    // A number is limited to 1 through 10, so 0 and -5 give 1 while 25 and a number too long for
    // an integer give 10. Text without a number gives 1, but an empty value or a missing line
    // gives the default of 2.
    struct Case {
        const wchar_t* line;
        int32_t delay;
    } cases[] = {
        {L"MIRO-DELAY1=3", 3},   {L"MIRO-DELAY1=0", 1},   {L"MIRO-DELAY1=25", 10},
        {L"MIRO-DELAY1=abc", 1}, {L"MIRO-DELAY1= 4s", 4}, {L"MIRO-DELAY1=-5", 1},
        {L"MIRO-DELAY1=", 2},    {L"NO-DELAY-LINE=1", 2}, {L"MIRO-DELAY1=99999999999999999999", 10},
    };
    for (const auto& c : cases) {
        // The header is needed here: "MIRO-DELAY1=3" with its line end has 15 characters, too few
        // to be read, and the delay would then be 0.
        const AutorunSettings s = Parse(kHeader + c.line + L"\r\n");
        EXPECT_EQ(s.startDelay, c.delay) << ToUtf8(c.line);
        EXPECT_EQ(s.closeDelay, 2) << ToUtf8(c.line);
    }
    EXPECT_EQ(Parse(kHeader + L"MIRO-DELAY2=7").closeDelay, 7);
}

TEST(AutorunKeys, NothingIsReadFromAShortOrMissingFile) {
    // 24 characters and the line end make 26: read; one character less: not read.
    const AutorunSettings longEnough = Parse(L"MIRO-LABEL=abcdefghijklm");
    EXPECT_TRUE(longEnough.read);
    EXPECT_EQ(longEnough.label, L"abcdefghijklm");
    EXPECT_EQ(longEnough.startDelay, 2);
    const AutorunSettings shortFile = Parse(L"MIRO-LABEL=abcdefghijkl");
    EXPECT_FALSE(shortFile.read);
    EXPECT_EQ(shortFile.label, L"");
    // The default of 2 belongs to a file that was read; settings that were not read keep 0.
    EXPECT_EQ(shortFile.startDelay, 0);
    EXPECT_EQ(shortFile.closeDelay, 0);

    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    EXPECT_FALSE(ReadAutorunInf(kRoot).read);
    files.AddUtf16File(L"E:\\Autorun.inf", kHeader + L"MIRO-DELAY1=4\r\n");
    const AutorunSettings fromDisk = ReadAutorunInf(kRoot);
    EXPECT_TRUE(fromDisk.read);
    EXPECT_EQ(fromDisk.startDelay, 4);
}

TEST(AutorunLaunch, ResolvingPaths) {
    EXPECT_EQ(ResolveLaunchPath(L"Tools\\Setup.exe", kRoot), L"E:\\Tools\\Setup.exe");
    EXPECT_EQ(ResolveLaunchPath(L"%CURRENTDIR%\\Tools\\Setup.exe", kRoot), L"E:\\Tools\\Setup.exe");
    // Only the first placeholder is replaced; a later one stays in the path as plain text.
    EXPECT_EQ(ResolveLaunchPath(L"%CURRENTDIR%\\a\\%CURRENTDIR%", kRoot), L"E:\\a\\%CURRENTDIR%");
    EXPECT_EQ(LaunchFolder(L"E:\\Tools\\Setup.exe"), L"E:\\Tools");
    // Without a backslash, or with one only at the very start, there is no folder to name and the
    // result is empty.
    EXPECT_EQ(LaunchFolder(L"Setup.exe"), L"");
    EXPECT_EQ(LaunchFolder(L"\\Setup.exe"), L"");
}

class ChooseLaunchTest : public ::testing::Test {
protected:
    // Empty lines mean that no autorun file is written at all, so ChooseLaunch gets settings with
    // read false. Other lines follow the header. Files must be added before this call, since the
    // choice depends on which ones exist.
    LaunchChoice Choose(const std::wstring& lines) {
        const std::wstring text = lines.empty() ? L"" : kHeader + lines;
        if (!text.empty())
            files.AddUtf16File(L"E:\\Autorun.inf", text);
        return ChooseLaunch(ReadAutorunInf(kRoot), kRoot);
    }
    // One byte is enough: even a start picture made of it is accepted as a candidate, so its
    // content is not judged at this stage.
    void Add(const std::wstring& path) { files.AddFile(path, {'x'}); }

    MemoryFileSystem files;
    // Holds the address of files, so it is declared after it and destroyed before it.
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
};

TEST_F(ChooseLaunchTest, Programs) {
    // A MIRO-EXE counts if it names an existing file with a single ".exe" ending; otherwise
    // Menu\Menu.exe is tried, then Menu.exe. The blank in "= Tools\Setup.exe" stays part of the
    // path, so that file is not found.
    struct Case {
        const wchar_t* lines;
        std::vector<const wchar_t*> present;
        const wchar_t* program; // empty: none found
    } cases[] = {
        {L"MIRO-EXE=Tools\\Setup.exe",
         {L"E:\\Tools\\Setup.exe", L"E:\\Menu\\Menu.exe"},
         L"E:\\Tools\\Setup.exe"},
        {L"MIRO-EXE=%CURRENTDIR%\\Tools\\Setup.exe",
         {L"E:\\Tools\\Setup.exe"},
         L"E:\\Tools\\Setup.exe"},
        {L"MIRO-EXE=Readme.txt", {L"E:\\Readme.txt", L"E:\\Menu\\Menu.exe"}, L"E:\\Menu\\Menu.exe"},
        {L"MIRO-EXE=a.exe.exe", {L"E:\\a.exe.exe", L"E:\\Menu.exe"}, L"E:\\Menu.exe"},
        {L"MIRO-EXE= Tools\\Setup.exe", {L"E:\\Tools\\Setup.exe"}, L""},
        {L"miro-exe=Tools\\Setup.exe", {L"E:\\Tools\\Setup.exe"}, L""},
        {L"MIRO-EXE=Missing.exe", {L"E:\\Menu.exe"}, L"E:\\Menu.exe"},
        {L"", {L"E:\\Menu\\Menu.exe", L"E:\\Menu.exe"}, L"E:\\Menu\\Menu.exe"},
        {L"", {L"E:\\Menu.exe"}, L"E:\\Menu.exe"},
        {L"", {}, L""},
    };
    for (const auto& c : cases) {
        // Assigning a new value empties the disk, autorun file included, but keeps the object's
        // address, which the platform holds.
        files = MemoryFileSystem();
        for (const wchar_t* path : c.present)
            Add(path);
        const LaunchChoice choice = Choose(c.lines);
        EXPECT_EQ(choice.programFound, *c.program != 0) << ToUtf8(c.lines);
        EXPECT_EQ(choice.program, c.program) << ToUtf8(c.lines);
        EXPECT_EQ(choice.page, L"") << ToUtf8(c.lines);
    }
}

TEST_F(ChooseLaunchTest, HtmlPageOnlyWithoutAProgram) {
    // The root's index pages come before those in Menu, whether they end in .htm or .html.
    // MIRO-DOC goes first if it names an existing page, with or without a leading backslash, but
    // its placeholder is not replaced. One Menu.exe on the disk is enough to leave the page empty.
    struct Case {
        const wchar_t* lines;
        std::vector<const wchar_t*> present;
        const wchar_t* page;
    } cases[] = {
        {L"", {L"E:\\index.htm", L"E:\\Menu\\index.html"}, L"E:\\index.htm"},
        {L"", {L"E:\\index.html", L"E:\\Menu\\index.htm"}, L"E:\\index.html"},
        {L"", {L"E:\\Menu\\index.html"}, L"E:\\Menu\\index.html"},
        {L"MIRO-DOC=\\start.htm", {L"E:\\start.htm", L"E:\\index.htm"}, L"E:\\start.htm"},
        {L"MIRO-DOC=start.htm", {L"E:\\start.htm"}, L"E:\\start.htm"},
        {L"MIRO-DOC=Docs\\Start.HTML", {L"E:\\Docs\\Start.HTML"}, L"E:\\Docs\\Start.HTML"},
        // A document of another kind or a missing one: the index pages as without MIRO-DOC.
        {L"MIRO-DOC=manual.pdf", {L"E:\\manual.pdf", L"E:\\index.htm"}, L"E:\\index.htm"},
        {L"MIRO-DOC=gone.htm", {L"E:\\Menu\\index.html"}, L"E:\\Menu\\index.html"},
        {L"MIRO-DOC=Docs", {L"E:\\Docs\\a.htm", L"E:\\index.html"}, L"E:\\index.html"},
        {L"MIRO-DOC=%CURRENTDIR%\\start.htm", {L"E:\\start.htm"}, L""},
        {L"", {L"E:\\index.htm", L"E:\\Menu\\Menu.exe"}, L""},
        {L"", {}, L""},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        for (const wchar_t* path : c.present)
            Add(path);
        EXPECT_EQ(Choose(c.lines).page, c.page) << ToUtf8(c.lines);
    }
}

TEST_F(ChooseLaunchTest, StartPictureCandidate) {
    // The endings png, jpg, gif and bmp are accepted, jpg also in capitals. Quotes around the name
    // stay part of it, so the last case finds no file.
    struct Case {
        const wchar_t* lines;
        std::vector<const wchar_t*> present;
        const wchar_t* picture;
    } cases[] = {
        {L"MIRO-IMAGE=start.png", {L"E:\\start.png"}, L"E:\\start.png"},
        {L"MIRO-IMAGE=%CURRENTDIR%\\Pics\\s.JPG", {L"E:\\Pics\\s.JPG"}, L"E:\\Pics\\s.JPG"},
        {L"MIRO-IMAGE=s.gif", {L"E:\\s.gif"}, L"E:\\s.gif"},
        {L"MIRO-IMAGE=s.bmp", {L"E:\\s.bmp"}, L"E:\\s.bmp"},
        {L"MIRO-IMAGE=s.tif", {L"E:\\s.tif"}, L""},
        {L"MIRO-IMAGE=missing.png", {}, L""},
        {L"MIRO-IMAGE=\"start.png\"", {L"E:\\start.png"}, L""},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        for (const wchar_t* path : c.present)
            Add(path);
        EXPECT_EQ(Choose(c.lines).picture, c.picture) << ToUtf8(c.lines);
    }
    // The picture is looked for whatever program is chosen.
    files = MemoryFileSystem();
    Add(L"E:\\start.png");
    Add(L"E:\\Menu\\Menu.exe");
    EXPECT_EQ(Choose(L"MIRO-IMAGE=start.png").picture, L"E:\\start.png");
}

TEST(AutorunLaunch, PictureSizeLanguageAndPlacement) {
    // Accepted are widths from 479 to 497 and heights from 320 to 340, both ends included; the
    // refused sizes 478, 498, 319 and 341 lie one step outside.
    struct Size {
        int32_t width, height;
        bool shown;
    } sizes[] = {{480, 330, true},  {479, 320, true},  {497, 340, true},  {478, 330, false},
                 {498, 330, false}, {480, 319, false}, {480, 341, false}, {640, 480, false}};
    for (const auto& s : sizes)
        EXPECT_EQ(IsStartPictureSize(s.width, s.height), s.shown) << s.width << "x" << s.height;

    // The low part of a language identifier names the language and the high part the region, so
    // each of these has 0x07 at its end. 0x0400 below has a region part but no German language.
    for (unsigned german : {0x0407u, 0x0807u, 0x0C07u, 0x1007u, 0x1407u})
        EXPECT_TRUE(IsGermanLanguage(german)) << german;
    for (unsigned other : {0x0409u, 0x0809u, 0x040Cu, 0x0000u, 0x0400u})
        EXPECT_FALSE(IsGermanLanguage(other)) << other;

    // The window is centred: (1024 - 496) / 2 = 264 and (738 - 358) / 2 = 190, then width and
    // height are added for the right and bottom edges.
    const Rect placed = LauncherWindowRect(1024, 738, 496, 358);
    EXPECT_EQ(placed, (Rect{264, 190, 760, 548}));
    // Halves toward zero, also when the window is larger than the work area.
    EXPECT_EQ(LauncherWindowRect(1023, 737, 496, 358).left, 263);
    // (400 - 497) / 2 = -48.5 becomes -48 and (300 - 359) / 2 = -29.5 becomes -29; rounding down
    // would give -49 and -30.
    EXPECT_EQ(LauncherWindowRect(400, 300, 497, 359), (Rect{-48, -29, 449, 330}));
}

TEST(AutorunKeys, OnlyTheFirst64KBOfALongFileAreRead) {
    // A key that starts within the first 64 KB is read; one after it is not, nor is a value's
    // part beyond the limit.
    const std::wstring padding(33000, L' ');
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    // The 33000 blanks take 66000 bytes in UTF-16, more than the 65536 that are read, so
    // MIRO-INFO1 lies beyond the limit and MIRO-LABEL well before it.
    files.AddUtf16File(L"E:\\Autorun.inf",
                       kHeader + L"MIRO-LABEL=Near\r\n;" + padding + L"\r\nMIRO-INFO1=Far\r\n");
    const AutorunSettings s = ReadAutorunInf(kRoot);
    EXPECT_TRUE(s.read);
    EXPECT_EQ(s.label, L"Near");
    EXPECT_EQ(s.info1, L"");
}
