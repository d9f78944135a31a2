/*
 * Runs CheckProject over menu projects held in a memory file system and compares the findings, in
 * order, with fixed lists. The fixture's large project is checked as loose files and again packed
 * into MENU.DAT; Expected gives the rows for both, which differ by a folder prefix. Other tests
 * add small projects in folders of their own, for fonts, line ends, exit codes and damaged input.
 * The page texts, the files the constructor adds and the rows of Expected depend on one another,
 * so a change to one can need a change to the others.
 */
#include "check/ProjectCheck.h"
#include "MemoryFileSystem.h"
#include "archive/CArchiveWriter.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "model/CMenuDoc.h"
#include "programs/menucheck/Menucheck.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>

namespace {

// The checker reads a PNG's header and walks its chunks to the end.
std::vector<uint8_t> Png(uint32_t width, uint32_t height) {
    // Width and height follow the chunk's type with the high byte first, as PNG stores them, so 40
    // becomes 0, 0, 0, 40.
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(v >> shift));
    // 33 is 8 for the signature, 8 for the chunk's length and type, 13 for its data and 4 for the
    // CRC. The bytes so far number 24, so nine zeros are added: the rest of the header data and a
    // CRC of zero, which the checker has to accept.
    bytes.resize(33, 0);
    const uint8_t end[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    bytes.insert(bytes.end(), std::begin(end), std::end(end));
    return bytes;
}

// A JPEG cut off in its coded data: no end marker.
std::vector<uint8_t> CutJpeg() {
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
    // 20 is the two-byte start marker, the two-byte segment marker and the 16 bytes the segment
    // claims, so the scan begins exactly where the segment ends. This length must stay honest, or
    // the finding would no longer be about the missing end.
    bytes.resize(20, 0);
    const uint8_t scan[] = {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x12, 0x34, 0x56};
    bytes.insert(bytes.end(), std::begin(scan), std::end(scan));
    return bytes;
}

// A complete 24-bit bitmap, one pixel wide.
std::vector<uint8_t> Bitmap(int32_t height) {
    // A row of one 24-bit pixel is 3 bytes, padded to 4 as bitmap rows must be. Bitmap(60) thus
    // holds 240 bytes of pixels behind 54 bytes of headers, 294 together.
    const uint32_t pixels = 4u * static_cast<uint32_t>(height);
    std::vector<uint8_t> bytes(54 + pixels, 0);
    // Bitmap numbers are stored with the low byte first, the reverse of Png above.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The size fields agree with the bytes held, so that the one finding for strip.bmp is about
    // its height and not about a damaged file.
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 1);
    put32(22, static_cast<uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, pixels);
    return bytes;
}

// The project folder, and the folder below it that holds the pages and pictures. Findings name
// files relative to the first, which is why the rows for loose files start with RESOURCE.
const wchar_t kBase[] = L"C:\\Medium\\Menu";
const wchar_t kResource[] = L"C:\\Medium\\Menu\\RESOURCE";

// One finding of every kind the checker knows, each in its own place.
const wchar_t kStartMenu[] = LR"([APPLICATION]
CREATOR=MIRO-KestraneMenu
[MENU]
NAME=Fixture
PAGETYPE=MAINPAGE
[WINDOW]
WIDTH=640
HEIGHT=480
ICONFILE=%CURRENTDIR%\RESOURCE\missing.ico
BBGSOUND=1
BGSOUNDFILE=%CURRENTDIR%\RESOURCE\missing.wav
[SPLASHSCREEN]
ENABLE=1
[ACCESS]
PASSWORD_EN=1
[SUBMENUS]
SUBMENU-000=Sub.menu
SUBMENU-001=Utf8.menu
SUBMENU-002=Broken.menu
SUBMENU-003=Notes.menu
[IMAGE-000]
POSITION=(0,0,700,50)
IMAGEFILE=%CURRENTDIR%\RESOURCE\pic.png
[IMAGE-001]
POSITION=(0,60,40,100)
IMAGEFILE=%CURRENTDIR%\RESOURCE\missing.png
[IMAGE-002]
POSITON=(0,0,40,40)
IMAGEFILE=%CURRENTDIR%\RESOURCE\pic.png
[IMAGE-003]
POSITION=(50,60,90,100)
IMAGEFILE=%CURRENTDIR%\RESOURCE\cut.jpg
[GROUPBOX-000]
POSITION=(10,10,100,100)
[GROUPBOX-001]
POSITION=(10,110,100,200)
OBJECT=GROUPBOX
BARSTYLE=WIN10
FONT=(Arial,-14,0,0,0,700,0,0,0,0,0,0,0,0)
[TEXT-000]
POSITION=(10,210,100,230)
TEXTCOLOR=(0,0,0)
FONT=(ARIAL,-20)
[TEXT-001]
POSITION=(10,240,100,260)
TEXTCOLOR=(0,0,0
[TEXT-002]
TEXTCOLOR=(0,0,0)
[TEXT-014]
TEXTCOLOR=(0,0,0)
[BUTTON-000]
TYPE=WINDOWS
POSITION=(700,10,800,40)
[BUTTON-001]
POSITION=(110,10,200,40)
TYPE=ROUNDED
[BUTTON-002]
POSITION=(110,50,200,80)
TYPE=COLOR
FRAMETYPE=FRAME2D
[BUTTON-003]
POSITION=(110,90,200,120)
TYPE=BITMAP
IMAGEFILE=%CURRENTDIR%\RESOURCE\strip.bmp
[BUTTON-004]
POSITION=(110,130,200,160)
TYPE=WINDOWS
LINK=FUNC=OPENDOC¦DOC_FILE=%CURRENTDIR%\docs\missing.pdf¦ /* the manual */
[BUTTON-005]
POSITION=(110,170,200,200)
TYPE=WINDOWS
LINK=FUNC=STARTEXE¦EXE_FILE=%CURRENTDIR%\setup\missing.exe¦
[BUTTON-006]
POSITION=(110,210,200,240)
TYPE=WINDOWS
LINK=FUNC=SUBMENU¦DOC_FILE=Other.txt¦
[BUTTON-007]
POSITION=(110,250,200,280)
TYPE=WINDOWS
LINK=FUNC=SUBMENU¦DOC_FILE=Gone.menu¦
[BUTTON-008]
POSITION=(110,290,200,320)
TYPE=WINDOWS
LINK=FUNC=SUBMENU¦DOC_FILE=Crowd.menu¦
[BUTTON-009]
POSITION=(110,330,200,360)
TYPE=WINDOWS
OPTION=POPUPMENU
Item-00=TEXT=Open¶FUNC=OPENDOCUMENT¶
Item-01=TEXT=Web¶FUNC=OPENDOC¶DOC_FILE=https://example.org¶
[BUTTON-010]
POSITION=(210,10,300,40)
TYPE=WINDOWS
LINK=FUNC=STARTEXE¦EXE_FILE=setup.exe¦OPTION=COPYAPP¦
[BUTTON-011]
POSITION=(210,50,300,80)
TYPE=WINDOWS
LINK=FUNC=EXPLORE¦FOLDER_FILE=%CURRENTDIR%\nowhere¦
[BUTTON-012]
POSITION=(210,90,300,120)
TYPE=WINDOWS
OPTION=LISTBOX
LISTBOX=POSITION=(310,90,400,200)¶FOLDER=%CURRENTDIR%\docs¶FILETYPE=pdf¶
LINK=FUNC=OPENDOC¦DOC_FILE=%LISTBOX%¦
[BUTON-013]
POSITION=(210,130,300,160)
TYPE=WINDOWS
[TEXTAREA-000]
POSITION=(400,10,500,100)
TEXTFILE=%CURRENTDIR%\RESOURCE\missing.txt
[TEXTAREA-001]
POSITION=(500,400,700,500)
TEXTFILE=%CURRENTDIR%\RESOURCE\notes.txt
)";

// The link back to START.MENU closes a loop between the two pages. The start page must still be
// walked once, or its rows would turn up twice. The one finding of this page is its unknown page
// type.
const wchar_t kSubMenu[] = LR"([MENU]
NAME=Sub
PAGETYPE=SUB_PAGE
[BUTTON-000]
POSITION=(10,10,100,40)
TYPE=WINDOWS
LINK=FUNC=SUBMENU¦DOC_FILE=START.MENU¦
)";

// Saved by an editor as UTF-8: the menu reads it as ANSI.
const char kUtf8Menu[] = "[MENU]\r\nNAME=K\xC3\xA4se\r\n[TEXT-000]\r\nPOSITION=(10,10,100,30)\r\n"
                         "TEXTCOLOR=(0,0,0)\r\n";

// 100 images take every object id; 101 buttons, the first eleven with list boxes.
std::wstring CrowdMenu() {
    std::wstring text = L"[MENU]\r\nNAME=Crowd\r\n";
    for (int i = 0; i < 100; ++i)
        text += L"[IMAGE-" + DecimalText(i, 3) +
                L"]\r\nPOSITION=(0,0,10,10)\r\nIMAGEFILE=%CURRENTDIR%\\RESOURCE\\pic.png\r\n";
    // With the ids used up, this text gets a too-many-objects row. It has no POSITION either, but
    // Expected lists no missing-position row for it.
    text += L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\n";
    // The loop includes 100, so BUTTON-100 is one button too many and is reported as a section.
    // BUTTON-010 has the eleventh list box and is reported at its OPTION. The hundred buttons
    // before BUTTON-100 are not too many, although the images have taken the object ids.
    for (int i = 0; i <= 100; ++i)
        text +=
            L"[BUTTON-" + DecimalText(i, 3) + L"]\r\nPOSITION=(0,0,10,10)\r\nTYPE=WINDOWS\r\n" +
            (i <= 10 ? L"OPTION=LISTBOX\r\nLISTBOX=FOLDER=%CURRENTDIR%\\RESOURCE\u00B6\r\n" : L"");
    return text;
}

// The raw string literals end their lines with LF alone, which the checker would report as a
// finding of its own. Each LF gets a CR before it, so text that already has CR LF must not be
// passed: it would come out as CR CR LF.
std::wstring Crlf(const wchar_t* text) {
    std::wstring result;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\n')
            result += L'\r';
        result += *c;
    }
    return result;
}

using Row = std::tuple<std::wstring, std::wstring, std::wstring, std::wstring>;

// Drops the message and keeps the order, so comparing two such lists catches a missing, doubled or
// misplaced finding but not a changed wording.
std::vector<Row> Rows(const ProjectCheckResult& result) {
    std::vector<Row> rows;
    for (const Finding& f : result.findings)
        rows.emplace_back(f.file, f.section, f.key, FindingKindName(f.kind));
    return rows;
}

// What the fixture must give, in the order the checker walks the pages. A page is named as its
// file is on disk ("SUB.MENU"), not as the link that leads to it writes it ("Sub.menu").
std::vector<Row> Expected(const std::wstring& folder) {
    // folder is put before each page name: the RESOURCE folder for loose files, nothing for an
    // archive, whose entries have bare names.
    const std::wstring start = folder + L"START.MENU", sub = folder + L"SUB.MENU",
                       crowd = folder + L"CROWD.MENU", utf8 = folder + L"UTF8.MENU",
                       broken = folder + L"BROKEN.MENU", notes = folder + L"NOTES.MENU";
    // The start page's rows follow the checker's order, not the file's: BGSOUNDFILE stands before
    // ICONFILE, and TEXT-014 before TEXT-000. The linked pages come after it, first the four of
    // SUBMENUS and then CROWD.MENU, to which only the link of BUTTON-008 leads. One mistake gives
    // one row: IMAGE-002 misspells POSITION and gets unknown-key without missing-position, while
    // TEXT-002, which has nothing like that key, gets missing-position.
    return {
        {start, L"WINDOW", L"BGSOUNDFILE", L"missing-file"},
        {start, L"WINDOW", L"ICONFILE", L"missing-file"},
        {start, L"SPLASHSCREEN", L"ENABLE", L"splash-without-picture"},
        {start, L"ACCESS", L"PASSWORD_EN", L"password-without-code"},
        {start, L"IMAGE-000", L"POSITION", L"too-large"},
        {start, L"IMAGE-001", L"IMAGEFILE", L"missing-file"},
        {start, L"IMAGE-003", L"IMAGEFILE", L"bad-picture"},
        {start, L"GROUPBOX-000", L"OBJECT", L"missing-presence-key"},
        {start, L"GROUPBOX-001", L"BARSTYLE", L"unknown-name"},
        {start, L"TEXT-014", L"", L"unreached-section"},
        {start, L"TEXT-000", L"FONT", L"font-ignored"},
        {start, L"BUTTON-000", L"POSITION", L"moved"},
        {start, L"BUTTON-001", L"TYPE", L"unknown-name"},
        {start, L"BUTTON-002", L"FRAMETYPE", L"unknown-name"},
        {start, L"BUTTON-003", L"IMAGEFILE", L"bitmap-height"},
        {start, L"BUTTON-004", L"DOC_FILE", L"missing-file"},
        {start, L"BUTTON-005", L"EXE_FILE", L"missing-file"},
        {start, L"BUTTON-006", L"DOC_FILE", L"not-menu-file"},
        {start, L"BUTTON-007", L"DOC_FILE", L"missing-file"},
        {start, L"BUTTON-009", L"Item-00/FUNC", L"unknown-name"},
        {start, L"BUTTON-011", L"FOLDER_FILE", L"missing-file"},
        {start, L"BUTTON-012", L"LISTBOX", L"missing-file"},
        {start, L"TEXTAREA-000", L"TEXTFILE", L"missing-file"},
        {start, L"TEXTAREA-001", L"POSITION", L"outside-page"},
        // What is written against what the readers read.
        {start, L"IMAGE-002", L"POSITON", L"unknown-key"},
        {start, L"TEXT-001", L"TEXTCOLOR", L"malformed-value"},
        {start, L"TEXT-002", L"POSITION", L"missing-position"},
        {start, L"BUTTON-010", L"LINK/OPTION", L"shadowed-link-key"},
        {start, L"BUTON-013", L"", L"unknown-section"},
        {sub, L"MENU", L"PAGETYPE", L"unknown-name"},
        {utf8, L"", L"", L"encoding"},
        {broken, L"", L"", L"unreadable-text"},
        {notes, L"", L"", L"no-page"},
        {crowd, L"TEXT-000", L"", L"too-many-objects"},
        {crowd, L"BUTTON-010", L"OPTION", L"too-many-objects"},
        {crowd, L"BUTTON-100", L"", L"too-many-objects"},
    };
}

// Collects what a run prints, each line ended with LF, so that a test can look at the two streams
// after RunMenucheck returns.
class RecordingOutput final : public ICommandOutput {
public:
    void Out(const std::wstring& line) override { out += line + L"\n"; }
    void Err(const std::wstring& line) override { err += line + L"\n"; }
    std::wstring out, err;
};

class ProjectCheckTest : public ::testing::Test {
protected:
    ProjectCheckTest() {
        // The files added here must leave out what the start page is meant to miss: adding
        // missing.png or a docs folder would take away a row that Expected asks for.
        files.AddFile(JoinName(L"pic.png"), Png(40, 40));
        files.AddFile(JoinName(L"strip.bmp"), Bitmap(60));
        files.AddUtf16File(JoinName(L"START.MENU"), Crlf(kStartMenu));
        files.AddUtf16File(JoinName(L"SUB.MENU"), Crlf(kSubMenu));
        files.AddUtf16File(JoinName(L"CROWD.MENU"), CrowdMenu());
        files.AddTextFile(JoinName(L"UTF8.MENU"), kUtf8Menu);
        // After the byte order mark FF FE comes '[' and then 00 DC, which is U+DC00, the second
        // half of a surrogate pair without its first. One odd byte is left at the end. Neither is
        // valid UTF-16, hence the unreadable-text row.
        files.AddFile(JoinName(L"BROKEN.MENU"), {0xFF, 0xFE, '[', 0, 0x00, 0xDC, 'M'});
        files.AddUtf16File(JoinName(L"NOTES.MENU"), L"Pages still to write\r\n");
        files.AddFile(JoinName(L"cut.jpg"), CutJpeg());
        files.AddTextFile(JoinName(L"notes.txt"), "notes");
    }
    static std::wstring JoinName(const std::wstring& name) {
        return std::wstring(kResource) + L"\\" + name;
    }

    // platform is given pointers to the two members above it. Members are built in the order of
    // declaration and destroyed in reverse, so platform has to stay last: it then starts after
    // both exist and ends before they go.
    MemoryFileSystem files;
    PortableProfileStore profiles;
    ScopedPlatform platform{{&files, &profiles}};
};

TEST_F(ProjectCheckTest, ReportsEveryFindingOnceInLooseFiles) {
    const ProjectCheckResult result = CheckProject(kBase);
    ASSERT_TRUE(result.readable) << result.error;
    EXPECT_EQ(Rows(result), Expected(L"RESOURCE\\"));
    // Messages say what the menu will do.
    auto message = [&](const wchar_t* section, const wchar_t* key) {
        // Compares section and key but not the file, and gives the first match on any page. A pair
        // asked for below must therefore not turn up earlier on another page.
        for (const Finding& f : result.findings)
            if (f.section == section && f.key == key)
                return f.message;
        // An empty message contains none of the texts looked for, so an absent finding fails the
        // comparison below.
        return std::wstring();
    };
    // BUTTON-000 is written as (700,10,800,40) on a page 640 wide. It keeps its width of 100 and
    // moves left until its right edge is at 640, which gives (540,10,640,40). The last entry takes
    // the sixth finding from the end, the encoding row of UTF8.MENU: one row for BROKEN.MENU, one
    // for NOTES.MENU and three for CROWD.MENU come after it. A row added behind it changes that 6.
    const std::pair<std::wstring, std::wstring> says[] = {
        {message(L"BUTTON-003", L"IMAGEFILE"), L"60 pixels high"},
        {message(L"BUTTON-000", L"POSITION"), L"(540,10,640,40)"},
        {message(L"IMAGE-002", L"POSITON"),
         L"did you mean POSITION? The menu ignores it, and without POSITION the object takes its "
         L"default place (0,0,100,20)"},
        {message(L"TEXT-001", L"TEXTCOLOR"), L"takes the default colour"},
        {message(L"BUTTON-010", L"LINK/OPTION"),
         L"OPTION=COPYAPP inside LINK is never read: the button's own OPTION (empty here)"},
        {message(L"BUTON-013", L""), L"did you mean BUTTON-013?"},
        {message(L"IMAGE-003", L"IMAGEFILE"), L"is cut short"},
        {message(L"TEXTAREA-001", L"POSITION"), L"reaches past the page's 640 x 465 pixels"},
        {result.findings[result.findings.size() - 6].message, L"menupack convert FOLDER"},
    };
    for (const auto& say : says)
        EXPECT_NE(say.first.find(say.second), std::wstring::npos)
            << ToUtf8(say.first) << "\n  lacks: " << ToUtf8(say.second);
}

TEST_F(ProjectCheckTest, AnUnknownKeyEndsItsSentenceWithOrWithoutANearName) {
    files.AddUtf16File(
        L"C:\\Odd\\START.MENU",
        L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n[BUTTON-000]\r\nTYPE=WINDOWS\r\n"
        L"POSITION=(0,0,90,30)\r\nZQXW=1\r\nLINK=FUNC=EXIT\u00A6QZQZ=1\u00A6\r\n");
    const ProjectCheckResult result = CheckProject(L"C:\\Odd");
    ASSERT_TRUE(result.readable) << result.error;
    std::vector<std::wstring> messages;
    // A key found inside LINK is reported with LINK/ before its name, a key on a line of its own
    // as it is.
    for (const Finding& f : result.findings)
        if (f.key == L"ZQXW" || f.key == L"LINK/QZQZ")
            messages.push_back(f.message);
    // Must stop the test here, because with an empty list the loop below would pass without
    // checking anything.
    ASSERT_EQ(messages.size(), 2u);
    // A message with a suggestion ends that sentence with a question mark, as for POSITON in the
    // test above. These two have to end it with a full stop.
    for (const std::wstring& message : messages)
        EXPECT_NE(message.find(L". The menu ignores it"), std::wstring::npos) << ToUtf8(message);
}

// A check beside a program's own document, on a thread with a profile store of its own, finds what
// a check on the program's thread finds and leaves the program's document the current one.
TEST_F(ProjectCheckTest, ChecksOnAThreadOfItsOwnBesideTheDocument) {
    // Has to exist before the first check, so that there is a current document which the checks
    // could displace.
    const CMenuDoc document;
    const ProjectCheckResult here = CheckProject(kBase);
    ASSERT_EQ(CMenuDoc::Current(), &document);
    ProjectCheckResult there;
    // The worker fills there through a reference, and this thread reads it only after join, which
    // puts the write before the read; no lock is needed. The first check has also ended before the
    // worker starts, so the two checks do not overlap.
    std::thread worker([&] {
        PortableProfileStore own;
        // Declared after own, so the scope ends before the store it was given is destroyed.
        const ScopedThreadProfiles scoped(own);
        EXPECT_EQ(&Profiles(), &own);
        there = CheckProject(kBase);
    });
    worker.join();
    EXPECT_EQ(&Profiles(), &profiles) << "the thread's store ends with its scope";
    EXPECT_EQ(CMenuDoc::Current(), &document);
    // The loop below indexes both lists by the size of the first, so unequal sizes must end the
    // test before it.
    ASSERT_EQ(there.findings.size(), here.findings.size());
    for (size_t i = 0; i < here.findings.size(); ++i)
        EXPECT_EQ(there.findings[i].message, here.findings[i].message);
}

// A face that a PC without it replaces is named; the faces every Windows has, in any letter case,
// and a value the menu ignores (so the default face is used) are not.
TEST_F(ProjectCheckTest, AFontNotEveryWindowsHasIsAWarning) {
    const struct {
        const wchar_t* font;
        bool warned;
    } cases[] = {
        {L"(Tahoma,-13,0,0,0,400,0,0,0,1,0,0,0,0)", false},
        {L"(segoe ui,-12,0,0,0,400,0,0,0,1,0,0,0,0)", false},
        {L"(Franklin Gothic Medium,-20,0,0,0,400,0,0,0,1,0,0,0,0)", false},
        {L"(Helvetica Neue,-13,0,0,0,700,0,0,0,1,0,0,0,0)", true},
        {L"(Roboto,-13,0,0,0,400,0,0,0,1,0,0,0,0)", true},
        {L"Helvetica", false},
    };
    int folder = 0;
    for (const auto& test : cases) {
        // A folder of its own each time: the profile store keeps what it read of a file.
        const std::wstring base = L"C:\\Fonts" + std::to_wstring(++folder);
        files.AddUtf16File(base + L"\\START.MENU",
                           L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n[TEXT-000]\r\n"
                           L"POSITION=(0,0,90,30)\r\nTEXTCOLOR=(0,0,0)\r\nFONT=" +
                               std::wstring(test.font) + L"\r\n");
        const ProjectCheckResult result = CheckProject(base);
        ASSERT_TRUE(result.readable) << result.error;
        // Points into result.findings, so it is valid only within this turn of the loop.
        const Finding* warning = nullptr;
        for (const Finding& f : result.findings)
            if (f.kind == FindingKind::UncommonFont)
                warning = &f;
        // Checks both directions: a face that should be named and is not, and one that is named
        // without need.
        ASSERT_EQ(warning != nullptr, test.warned) << ToUtf8(test.font);
        if (!warning)
            continue;
        EXPECT_EQ(warning->section, L"TEXT-000");
        EXPECT_EQ(warning->key, L"FONT");
        EXPECT_EQ(SeverityOf(warning->kind), FindingSeverity::Warning);
        // Takes the text between the opening bracket and the first comma. For "(Roboto,-13,..."
        // the comma is at index 7, so 6 characters from index 1 give "Roboto".
        const std::wstring face =
            std::wstring(test.font).substr(1, std::wstring(test.font).find(L',') - 1);
        EXPECT_EQ(warning->message, L"\"" + face +
                                        L"\" is not a font every Windows PC has: where it is "
                                        L"missing, another is shown");
    }
}

// What the two readers of a page read apart, loose and packed: the switch of the hexadecimal
// pairs is a whole number as written, lines that do not end with CR LF, a value in quotes or
// with blanks at its ends.
TEST_F(ProjectCheckTest, WhatTheTwoReadersReadApart) {
    // PW=1 is written plainly while the values below it are in pairs. The three sub pages are
    // reached only if their links are turned back into names, so the rows expected below also test
    // that.
    const std::wstring main = L"[APPLICATION]\r\nPW=1\r\n[MENU]\r\nNAME=4D61696E\r\n"
                              L"PAGETYPE=4D41494E50414745\r\n[WINDOW]\r\nWIDTH=343030\r\n"
                              L"[SUBMENUS]\r\nSUBMENU-000=4C462E6D656E75\r\n"
                              L"SUBMENU-001=51756F7465642E6D656E75\r\n"
                              L"SUBMENU-002=43522E6D656E75\r\n";
    // A CR alone ends a line: the page has its sections, and a misspelt key in them is found.
    const std::wstring cr = L"[MENU]\rNAME=CR\r[TEXT-000]\rTEXTCOLOR=(0,0,0)\rPOSITON=(1,1,9,9)\r";
    const std::wstring lf = L"[MENU]\nNAME=LF\n[WINDOW]\nTITLE=Plain\n";
    // TITLE tests the quotes and TEXT the blanks. The other keys are complete, so that these two
    // are the page's only findings.
    const std::wstring quoted =
        L"[MENU]\r\nNAME=Quoted\r\n[WINDOW]\r\nTITLE=\"My Menu\"\r\n"
        L"[TEXT-000]\r\nTEXTCOLOR=(0,0,0)\r\nPOSITION=(1,1,50,20)\r\nTEXT= padded \r\n";
    // The rows follow the order of the three SUBMENUS links, and each page is named as its file is
    // on disk, hence lf.MENU in small letters. The pages lie directly in the project folder, so no
    // RESOURCE prefix appears.
    const std::vector<Row> loose = {
        {L"lf.MENU", L"", L"", L"line-ends"},
        {L"Quoted.menu", L"WINDOW", L"TITLE", L"reads-apart"},
        {L"Quoted.menu", L"TEXT-000", L"TEXT", L"reads-apart"},
        {L"CR.MENU", L"", L"", L"line-ends"},
        {L"CR.MENU", L"TEXT-000", L"POSITON", L"unknown-key"},
    };
    files.AddUtf16File(L"C:\\Apart\\CR.MENU", cr);
    files.AddUtf16File(L"C:\\Apart\\START.MENU", main);
    files.AddUtf16File(L"C:\\Apart\\lf.MENU", lf);
    files.AddUtf16File(L"C:\\Apart\\Quoted.menu", quoted);
    const ProjectCheckResult result = CheckProject(L"C:\\Apart");
    ASSERT_TRUE(result.readable) << result.error;
    EXPECT_EQ(Rows(result), loose);
    for (const Finding& f : result.findings) {
        // Where the two readers differ, the finding is a warning. The misspelt key is a finding of
        // another sort, and its severity is not tested here.
        if (f.kind != FindingKind::UnknownKey) {
            EXPECT_EQ(SeverityOf(f.kind), FindingSeverity::Warning) << ToUtf8(f.message);
        }
    }
    // The positions 0 and 1 are those of the list above. The page has two section lines and two
    // key lines, each ended by LF, which makes the 4.
    EXPECT_NE(result.findings[0].message.find(L"4 lines end with LF alone"), std::wstring::npos)
        << ToUtf8(result.findings[0].message);
    // The message puts its own quotes around a value. The loose reader drops the written quotes
    // and shows one pair; the archive's reader keeps them and shows two.
    EXPECT_NE(
        result.findings[1].message.find(
            L"reads \"My Menu\" from this file but \"\"My Menu\"\" from MENU.DAT when the page is "
            L"packed as it lies"),
        std::wstring::npos)
        << ToUtf8(result.findings[1].message);

    // Packed as they lie (not by menupack), the archive's reader shows the quotes and the blanks.
    CArchiveWriter writer;
    // The same texts go in unchanged, byte order mark included, so any difference in the findings
    // comes from the reader. Rows now show the entry's name, LF.MENU instead of lf.MENU.
    ASSERT_TRUE(writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(main)));
    ASSERT_TRUE(writer.AddEntry(L"LF.MENU", EncodeUtf16LeWithBom(lf)));
    ASSERT_TRUE(writer.AddEntry(L"Quoted.MENU", EncodeUtf16LeWithBom(quoted)));
    ASSERT_TRUE(writer.AddEntry(L"CR.MENU", EncodeUtf16LeWithBom(cr)));
    files.AddFile(L"C:\\ApartPacked\\MENU.DAT", writer.Write());
    const ProjectCheckResult packed = CheckProject(L"C:\\ApartPacked");
    ASSERT_TRUE(packed.readable) << packed.error;
    EXPECT_EQ(Rows(packed), (std::vector<Row>{
                                {L"LF.MENU", L"", L"", L"line-ends"},
                                {L"Quoted.MENU", L"WINDOW", L"TITLE", L"reads-apart"},
                                {L"Quoted.MENU", L"TEXT-000", L"TEXT", L"reads-apart"},
                                // The archive's reader finds a key only after an LF.
                                {L"CR.MENU", L"", L"", L"line-ends"},
                            }));
    // The same difference told from the other side: for a packed page the message starts with what
    // MENU.DAT gives.
    EXPECT_NE(packed.findings[1].message.find(L"reads \"\"My Menu\"\" from MENU.DAT"),
              std::wstring::npos)
        << ToUtf8(packed.findings[1].message);
}

TEST_F(ProjectCheckTest, ReadsAPackedProjectLikeTheMenu) {
    CArchiveWriter writer;
    // The entries are the very bytes the fixture stored, under bare names, so the expected rows
    // are the loose ones without the prefix. A file added to the fixture has to be added here too,
    // or it is missing only in the packed project.
    for (const wchar_t* name :
         {L"START.MENU", L"SUB.MENU", L"CROWD.MENU", L"UTF8.MENU", L"BROKEN.MENU", L"NOTES.MENU",
          L"pic.png", L"strip.bmp", L"cut.jpg", L"notes.txt"})
        ASSERT_TRUE(writer.AddEntry(name, *files.FileBytes(JoinName(name))));
    files.AddFile(L"C:\\Packed\\Menu\\RESOURCE\\MENU.DAT", writer.Write());

    const ProjectCheckResult result = CheckProject(L"C:\\Packed\\Menu");
    ASSERT_TRUE(result.readable) << result.error;
    EXPECT_EQ(Rows(result), Expected(L""));
}

TEST_F(ProjectCheckTest, ExitCodesAndJson) {
    files.AddUtf16File(
        L"C:\\Clean\\START.MENU",
        Crlf(L"[MENU]\nNAME=Clean\n[BUTTON-000]\nTYPE=WINDOWS\nPOSITION=(0,0,9,9)\n"));
    // These eight bytes are too little for an archive, so the project counts as unreadable instead
    // of giving findings.
    files.AddFile(L"C:\\Broken\\MENU.DAT", {'M', 'I', 'R', 'O', '-', 'A', 'R', 0});
    // outStart is compared with the beginning of the normal output only. Left empty it matches any
    // output, and together with kCheckUnreadable it says that the reason must go to the error
    // output.
    struct Case {
        std::vector<std::wstring> args;
        int code;
        std::wstring outStart;
    };
    const Case cases[] = {
        {{L"C:\\Clean"}, kCheckClean, L"C:\\Clean: no findings"},
        {{L"--json", L"C:\\Clean"},
         kCheckClean,
         L"{\"project\":\"C:\\\\Clean\",\"readable\":true,\"findings\":[]}"},
        {{kBase}, kCheckFindings, L"RESOURCE\\START.MENU [WINDOW] BGSOUNDFILE: "},
        {{L"--json", kBase},
         kCheckFindings,
         L"{\"project\":\"C:\\\\Medium\\\\Menu\",\"readable\":true,\"findings\":[\n"
         L"{\"file\":\"RESOURCE\\\\START.MENU\",\"section\":\"WINDOW\",\"key\":\"BGSOUNDFILE\","
         L"\"kind\":\"missing-file\",\"message\":\"background sound \\\""},
        {{L"C:\\Nowhere"}, kCheckUnreadable, L""},
        {{L"--json", L"C:\\Broken"},
         kCheckUnreadable,
         L"{\"project\":\"C:\\\\Broken\",\"readable\":false,\"error\":"},
        {{}, kCheckUnreadable, L""},
        {{L"--frobnicate", kBase}, kCheckUnreadable, L""},
    };
    for (const Case& c : cases) {
        RecordingOutput output;
        // back() on an empty vector is undefined, and one of the cases has no arguments.
        const std::wstring shown = c.args.empty() ? L"(none)" : c.args.back();
        EXPECT_EQ(RunMenucheck(c.args, output, PathStyle::Backslashes()), c.code) << ToUtf8(shown);
        EXPECT_EQ(output.out.compare(0, c.outStart.size(), c.outStart), 0)
            << ToUtf8(shown) << ": " << ToUtf8(output.out);
        // The error output must be empty unless the project is unreadable and outStart is empty.
        // For C:\Nowhere both hold, so some text is required there. With --json on C:\Broken the
        // code is the same, but the reason belongs in the JSON, so the error output has to stay
        // empty.
        EXPECT_EQ(output.err.empty(), c.code != kCheckUnreadable || c.outStart.size() > 0)
            << ToUtf8(shown);
    }
}

// Hostile projects give a clear finding or a reason, and end.
TEST_F(ProjectCheckTest, BrokenProjectsEndWithAFindingOrAReason) {
    const std::wstring page = L"[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n";
    struct Unreadable {
        const wchar_t* folder;
        std::vector<uint8_t> bytes;
        const wchar_t* reason;
    };
    // Cut has a first surrogate half, U+D800, and then a single byte in place of the second half.
    // NoMark is proper UTF-16 text whose only fault is the absent byte order mark.
    const Unreadable unreadable[] = {
        {L"C:\\Zero", {}, L"the project file is empty"},
        {L"C:\\Cut", {0xFF, 0xFE, '[', 0, 'M', 0, 0x00, 0xD8, 'E'}, L"cannot be decoded as text"},
        {L"C:\\NoMark", {'[', 0, 'M', 0, 'E', 0, 'N', 0, 'U', 0, ']', 0}, L"without the mark"},
    };
    // The damage is in START.MENU, so the whole project is unreadable and the reason is in error.
    // The same kind of damage in a sub page, as in BROKEN.MENU, is just one finding.
    for (const Unreadable& u : unreadable) {
        files.AddFile(std::wstring(u.folder) + L"\\START.MENU", u.bytes);
        const ProjectCheckResult result = CheckProject(u.folder);
        EXPECT_FALSE(result.readable) << ToUtf8(u.folder);
        EXPECT_NE(result.error.find(u.reason), std::wstring::npos) << ToUtf8(result.error);
    }

    // A damaged archive is said to be one.
    CArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(page)));
    std::vector<uint8_t> archive = writer.Write();
    // Keeps the front half of a good archive, so that its beginning is intact and the rest is
    // gone.
    archive.resize(archive.size() / 2);
    files.AddFile(L"C:\\Damaged\\MENU.DAT", archive);
    const ProjectCheckResult damaged = CheckProject(L"C:\\Damaged");
    EXPECT_FALSE(damaged.readable);
    EXPECT_NE(damaged.error.find(L"archive is damaged"), std::wstring::npos)
        << ToUtf8(damaged.error);

    // A 1 MB line, then 1000 sub pages that link on to the next and back to the first.
    std::wstring start =
        page + L"[WINDOW]\r\nTITLE=" + std::wstring(1 << 20, L'x') + L"\r\n[SUBMENUS]\r\n";
    // The start page links to all 1000 pages, and each of them links to the next and to
    // START.MENU. The remainder turns the link of P999 back to P0, so the walk ends only if it
    // remembers the pages it has seen.
    for (int i = 0; i < 1000; ++i) {
        start += L"SUBMENU-" + DecimalText(i, 3) + L"=P" + DecimalText(i) + L".menu\r\n";
        const std::wstring next = L"P" + DecimalText((i + 1) % 1000) + L".menu";
        files.AddUtf16File(L"C:\\Many\\RESOURCE\\P" + DecimalText(i) + L".MENU",
                           L"[MENU]\r\nNAME=P\r\n[SUBMENUS]\r\nSUBMENU-000=" + next +
                               L"\r\nSUBMENU-001=START.menu\r\n");
    }
    files.AddUtf16File(L"C:\\Many\\RESOURCE\\START.MENU", start);
    const ProjectCheckResult many = CheckProject(L"C:\\Many");
    ASSERT_TRUE(many.readable) << ToUtf8(many.error);
    // 1000 sub pages and the start page, each counted once in spite of the several links to it.
    EXPECT_EQ(many.pages.size(), 1001u);
    // The text after the expectation is evaluated only when it fails, so findings[0] is read only
    // if the list has an entry.
    EXPECT_TRUE(many.findings.empty()) << ToUtf8(many.findings[0].message);

    // A sub page of 0 bytes holds no page.
    files.AddUtf16File(L"C:\\Empty\\RESOURCE\\START.MENU",
                       page + L"[SUBMENUS]\r\nSUBMENU-000=Blank.menu\r\n");
    // In C:\Zero above an empty START.MENU made the project unreadable; an empty sub page leaves
    // it readable and gives one no-page row.
    files.AddFile(L"C:\\Empty\\RESOURCE\\BLANK.MENU", {});
    EXPECT_EQ(Rows(CheckProject(L"C:\\Empty")),
              (std::vector<Row>{{L"RESOURCE\\BLANK.MENU", L"", L"", L"no-page"}}));
}

} // namespace
