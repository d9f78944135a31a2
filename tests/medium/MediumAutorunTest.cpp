// The medium's Autorun.inf: its bytes, the label Windows shows (at most 32 characters), the
// launcher's keys as Start.exe reads them back, the values it would misread refused, and the
// files our layout writes told from others.
#include "medium/MediumAutorun.h"
#include "MemoryFileSystem.h"
#include "actions/AutorunInf.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

std::wstring TextOf(const Bytes& bytes) {
    EXPECT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    return DecodeUtf16Le(bytes.data() + 2, bytes.size() - 2);
}

} // namespace

TEST(MediumAutorun, LabelIsCutTo32CharactersAndTheLauncherKeepsTheTitle) {
    const std::wstring title = L"A title that is much longer than Windows shows";
    EXPECT_EQ(TextOf(MediumAutorunInf(title)),
              L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=A title that is much "
              L"longer than\r\n\r\nMIRO-LABEL=" +
                  title + L"\r\n");
    const struct {
        std::wstring title;
        std::wstring label;
    } cases[] = {
        {L"Short", L"Short"},
        {std::wstring(32, L'x'), std::wstring(32, L'x')},
        {std::wstring(33, L'x'), std::wstring(32, L'x')},
        {L"", L"Menu"},
        {L"Two\r\nlines\u00B6", L"Two  lines "},
        // A character outside the basic plane (a UTF-16 pair) is not split at the cut.
        {std::wstring(31, L'x') + std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)},
         std::wstring(31, L'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediumLabel(c.title), c.label) << ToUtf8(c.title);
}

// What the designer sets lands in Autorun.inf, and the launcher's reader reads it back as set.
TEST(MediumAutorun, LauncherKeysAreReadBackByTheLauncher) {
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    files.AddFile(L"C:\\pics\\Welcome.JPG", Bytes(10, 1));
    LauncherKeys keys;
    keys.label = L"Demo CD 2027";
    keys.info1 = L" Gleich geht's los ";
    keys.info2 = L"Bitte warten";
    keys.picture = L"C:\\pics\\Welcome.JPG";
    keys.startDelay = 5;
    keys.closeDelay = 1;
    ASSERT_TRUE(CheckLauncherKeys(keys).Ok());
    EXPECT_EQ(LauncherPictureName(keys.picture), L"Start.jpg");
    const Bytes bytes = MediumAutorunInf(L"My Menu", keys);
    EXPECT_EQ(TextOf(bytes), L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=My Menu\r\n"
                             L"\r\nMIRO-LABEL=Demo CD 2027\r\nMIRO-INFO1= Gleich geht's los \r\n"
                             L"MIRO-INFO2=Bitte warten\r\nMIRO-IMAGE=Start.jpg\r\n"
                             L"MIRO-DELAY1=5\r\nMIRO-DELAY2=1\r\n");
    const AutorunSettings read = ParseAutorun(AutorunRecord(bytes.data(), bytes.size()));
    EXPECT_EQ(read.label, keys.label);
    EXPECT_EQ(read.info1, keys.info1);
    EXPECT_EQ(read.info2, keys.info2);
    EXPECT_EQ(read.image, L"Start.jpg");
    EXPECT_EQ(read.startDelay, 5);
    EXPECT_EQ(read.closeDelay, 1);
    EXPECT_EQ(read.exe, L"");

    // Without keys, the launcher keeps its own defaults.
    const Bytes plain = MediumAutorunInf(L"My Menu");
    const AutorunSettings defaults = ParseAutorun(AutorunRecord(plain.data(), plain.size()));
    EXPECT_EQ(defaults.label, L"My Menu");
    EXPECT_EQ(defaults.info1, L"");
    EXPECT_EQ(defaults.image, L"");
    EXPECT_EQ(defaults.startDelay, 2);
    EXPECT_EQ(defaults.closeDelay, 2);
}

TEST(MediumAutorun, ValuesTheLauncherWouldMisreadAreRefused) {
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    files.AddFile(L"C:\\pics\\start.jpeg", Bytes(10, 1));
    files.AddFolder(L"C:\\pics\\folder.png");
    const struct {
        const char* what;
        LauncherKeys keys;
        LauncherKeyProblem problem;
        std::wstring key;
        std::wstring detail;
    } cases[] = {
        {"a line break", {L"One\r\nTwo"}, LauncherKeyProblem::kLineBreak, L"MIRO-LABEL", L""},
        {"a pilcrow", {L"", L"a\u00B6b"}, LauncherKeyProblem::kLineBreak, L"MIRO-INFO1", L""},
        {"another key",
         {L"", L"", L"Run MIRO-EXE=evil.exe"},
         LauncherKeyProblem::kHoldsKey,
         L"MIRO-INFO2",
         L"MIRO-EXE="},
        {"a delay of 11",
         {L"", L"", L"", L"", 11},
         LauncherKeyProblem::kDelayOutOfRange,
         L"MIRO-DELAY1",
         L""},
        {"a negative delay",
         {L"", L"", L"", L"", 0, -1},
         LauncherKeyProblem::kDelayOutOfRange,
         L"MIRO-DELAY2",
         L""},
        {"no picture",
         {L"", L"", L"", L"C:\\pics\\none.png"},
         LauncherKeyProblem::kNoPicture,
         L"MIRO-IMAGE",
         L"C:\\pics\\none.png"},
        {"a folder",
         {L"", L"", L"", L"C:\\pics\\folder.png"},
         LauncherKeyProblem::kNoPicture,
         L"MIRO-IMAGE",
         L"C:\\pics\\folder.png"},
        {"jpeg",
         {L"", L"", L"", L"C:\\pics\\start.jpeg"},
         LauncherKeyProblem::kPictureKind,
         L"MIRO-IMAGE",
         L"C:\\pics\\start.jpeg"},
    };
    for (const auto& c : cases) {
        const LauncherKeyCheck check = CheckLauncherKeys(c.keys);
        EXPECT_EQ(check.problem, c.problem) << c.what;
        EXPECT_EQ(check.key, c.key) << c.what;
        EXPECT_EQ(check.detail, c.detail) << c.what;
    }
    // A lower-case key is another key to the launcher, and blanks are kept.
    EXPECT_TRUE(CheckLauncherKeys({L"miro-exe=x", L" MIRO-EXE =", L"", L"", 10, 1}).Ok());
}

TEST(MediumAutorun, OnlyWhatOurLayoutWritesIsOurs) {
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    files.AddFile(L"C:\\p.bmp", Bytes(4, 1));
    LauncherKeys keys;
    keys.info2 = L"x";
    keys.picture = L"C:\\p.bmp";
    std::wstring picture;
    EXPECT_TRUE(IsMediumAutorunInf(MediumAutorunInf(L"T"), picture));
    EXPECT_EQ(picture, L"");
    EXPECT_TRUE(IsMediumAutorunInf(MediumAutorunInf(L"", keys), picture));
    EXPECT_EQ(picture, L"Start.bmp");
    const std::wstring ours =
        L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=T\r\n\r\nMIRO-LABEL=T\r\n";
    const wchar_t* others[] = {
        L"[autorun]\r\nopen=Setup.exe\r\nicon=Start.exe\r\nlabel=T\r\n\r\nMIRO-LABEL=T\r\n",
        L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=T\r\n\r\nMIRO-EXE=x.exe\r\n",
        L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=T\r\n\r\nMIRO-LABEL=T\r\n"
        L"shellexecute=x.exe\r\n",
        L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=T\r\n\r\nMIRO-LABEL=T",
        L"[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=T\r\nMIRO-LABEL=T\r\n",
    };
    EXPECT_TRUE(IsMediumAutorunInf(EncodeUtf16LeWithBom(ours), picture));
    for (const wchar_t* other : others)
        EXPECT_FALSE(IsMediumAutorunInf(EncodeUtf16LeWithBom(other), picture)) << ToUtf8(other);
    const std::string ansi = ToUtf8(ours);
    EXPECT_FALSE(IsMediumAutorunInf(Bytes(ansi.begin(), ansi.end()), picture));
    EXPECT_FALSE(IsMediumAutorunInf(Bytes(), picture));
}
