// menupack's commands on the in-memory platform: archives made from a folder read back through
// the archive reader, and every refusal leaves nothing behind.
#include "programs/menupack/Menupack.h"
#include "MemoryFileSystem.h"
#include "TestPrograms.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "archive/PeResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class RecordingOutput final : public ICommandOutput {
public:
    std::vector<std::wstring> out, err, progress;
    void Out(const std::wstring& line) override { out.push_back(line); }
    void Err(const std::wstring& line) override { err.push_back(line); }
    void Progress(const std::wstring& line) override { progress.push_back(line); }
    static std::string Joined(const std::vector<std::wstring>& lines) {
        std::wstring text;
        for (const auto& line : lines)
            text += line + L"\n";
        return ToUtf8(text);
    }
};

Bytes Pattern(size_t size, unsigned seed = 1) {
    Bytes bytes(size);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

const std::string kProject =
    "[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n[WINDOW]\r\nWIDTH=640\r\n";

class MenupackTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    RecordingOutput output;

    void SetUp() override {
        files.AddFolder(L"C:\\work");
        files.AddFolder(L"C:\\out");
        files.SetCurrentFolder(L"C:\\work");
    }

    int Run(const std::vector<std::wstring>& args) {
        output = RecordingOutput();
        return RunMenupack(args, output);
    }
    std::string Err() const { return RecordingOutput::Joined(output.err); }
    std::string Out() const { return RecordingOutput::Joined(output.out); }

    // Added out of order on purpose; the archive must not depend on it.
    void AddProject(const std::wstring& folder) {
        files.AddFile(folder + L"\\START.MENU", Text(kProject));
        files.AddFile(folder + L"\\images\\logo.bmp", Pattern(33));
        files.AddFile(folder + L"\\b.dat", Pattern(64, 2));
        files.AddFile(folder + L"\\images\\Empty.txt", {});
        files.AddFile(folder + L"\\A.txt", Pattern(1, 3));
        files.AddFile(folder + L"\\images\\big.bin", Pattern(3 * 1024 * 1024 + 5, 4));
    }
    const std::vector<std::wstring> kProjectNames = {
        L"A.txt",     L"b.dat", L"images\\big.bin", L"images\\Empty.txt", L"images\\logo.bmp",
        L"START.MENU"};

    Bytes FileOf(const std::wstring& path) const {
        const Bytes* bytes = files.FileBytes(path);
        return bytes ? *bytes : Bytes();
    }
};

TEST_F(MenupackTest, CreateListVerifyExtractRoundTrip) {
    AddProject(L"C:\\proj");
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"C:\\out\\MENU.DAT"}), kExitOk) << Err();

    // Sorted without regard to case, folder by folder, whatever the order on disk.
    CFileArchive archive;
    ASSERT_TRUE(archive.OpenFile(L"C:\\out\\MENU.DAT"));
    std::wstring names;
    ASSERT_EQ(archive.ListEntryNames(names), 6);
    std::wstring expected;
    for (const auto& name : kProjectNames)
        expected += name + L"|";
    EXPECT_EQ(names, expected);

    ASSERT_EQ(Run({L"list", L"C:\\out\\MENU.DAT"}), kExitOk) << Err();
    ASSERT_EQ(output.out.size(), 7u);
    EXPECT_EQ(output.out[2], L"     3145733  images\\big.bin");
    EXPECT_EQ(output.out[3], L"           0  images\\Empty.txt");
    EXPECT_EQ(output.out[4], L"          33  images\\logo.bmp");
    EXPECT_EQ(output.out[6], L"6 entries, 3145894 bytes");

    EXPECT_EQ(Run({L"verify", L"C:\\out\\MENU.DAT"}), kExitOk) << Err();
    EXPECT_EQ(Run({L"verify", L"C:\\out\\MENU.DAT", L"C:\\proj"}), kExitOk) << Err();

    ASSERT_EQ(Run({L"extract", L"C:\\out\\MENU.DAT", L"C:\\copy\\here"}), kExitOk) << Err();
    for (const auto& name : kProjectNames) {
        ASSERT_NE(files.FileBytes(L"C:\\copy\\here\\" + name), nullptr) << ToUtf8(name);
        EXPECT_EQ(FileOf(L"C:\\copy\\here\\" + name), FileOf(L"C:\\proj\\" + name)) << ToUtf8(name);
    }

    // The same folder always gives the same bytes, "/" spelled or not.
    ASSERT_EQ(Run({L"create", L"C:/proj/", L"C:\\out\\AGAIN.DAT"}), kExitOk) << Err();
    EXPECT_EQ(FileOf(L"C:\\out\\AGAIN.DAT"), FileOf(L"C:\\out\\MENU.DAT"));
}

TEST_F(MenupackTest, ArchiveInsideItsFolderIsNotPackedIntoItself) {
    AddProject(L"C:\\proj");
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"C:\\proj\\MENU.DAT"}), kExitOk) << Err();
    const Bytes first = FileOf(L"C:\\proj\\MENU.DAT");
    // Now the archive exists in the folder, named in another spelling.
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"c:/PROJ/menu.dat"}), kExitOk) << Err();
    EXPECT_NE(Err().find("not packed into itself"), std::string::npos) << Err();
    EXPECT_EQ(FileOf(L"C:\\proj\\MENU.DAT"), first);
    EXPECT_EQ(Run({L"verify", L"C:\\proj\\MENU.DAT", L"C:\\proj"}), kExitOk) << Err();
}

TEST_F(MenupackTest, CreateRefusesWhatAnArchiveCannotHold) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> fill;
        int exitCode;
        std::string message; // in the error output
    };
    auto many = [](int count) {
        return [count](MemoryFileSystem& fs) {
            for (int i = 0; i < count; ++i)
                fs.AddFile(L"C:\\in\\f" + DecimalText(i, 4), {});
        };
    };
    auto named = [](std::wstring name) {
        return [name](MemoryFileSystem& fs) { fs.AddFile(L"C:\\in\\" + name, Text("x")); };
    };
    const std::wstring sub = L"sub\\";
    const Case cases[] = {
        {"1000 files", many(1000), kExitOk, ""},
        {"1001 files", many(1001), kExitFailure, "f1000"},
        {"239-byte name", named(sub + std::wstring(235, L'n')), kExitOk, ""},
        {"240-byte name", named(sub + std::wstring(236, L'n')), kExitFailure, "240 bytes"},
        {"euro sign", named(L"\u20AC.txt"), kExitOk, ""},
        {"non-ANSI name", named(L"\u4E2D.txt"), kExitFailure, "\xE4\xB8\xAD.txt"},
        {"bar in name", named(L"a|b.txt"), kExitFailure, "a|b.txt"},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        files.AddFolder(L"C:\\out");
        c.fill(files);
        EXPECT_EQ(Run({L"create", L"C:\\in", L"C:\\out\\x.dat"}), c.exitCode) << c.what << Err();
        EXPECT_EQ(files.FileBytes(L"C:\\out\\x.dat") != nullptr, c.exitCode == kExitOk) << c.what;
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.what << ": " << Err();
    }
}

TEST_F(MenupackTest, ProgressLinesOnlyForLargeFolders) {
    for (int i = 0; i < 250; ++i)
        files.AddFile(L"C:\\many\\f" + DecimalText(i, 3), {});
    for (int i = 0; i < 3; ++i)
        files.AddFile(L"C:\\heavy\\f" + DecimalText(i), Bytes(5 * 1024 * 1024));
    AddProject(L"C:\\small");

    ASSERT_EQ(Run({L"create", L"C:\\many", L"C:\\out\\1.dat"}), kExitOk);
    EXPECT_EQ(output.progress, (std::vector<std::wstring>{L"Packing: 100 of 250 files, 0.0 MB",
                                                          L"Packing: 200 of 250 files, 0.0 MB"}));
    ASSERT_EQ(Run({L"create", L"C:\\heavy", L"C:\\out\\2.dat"}), kExitOk);
    EXPECT_EQ(output.progress, (std::vector<std::wstring>{L"Packing: 2 of 3 files, 10.0 MB"}));
    ASSERT_EQ(Run({L"create", L"C:\\small", L"C:\\out\\3.dat"}), kExitOk);
    EXPECT_TRUE(output.progress.empty());
}

TEST_F(MenupackTest, PasswordsProtectAndOpenArchives) {
    AddProject(L"C:\\proj");
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"C:\\out\\p.dat", L"--password", L"s\u00E9cret"}),
              kExitOk);
    for (const std::vector<std::wstring>& args :
         {std::vector<std::wstring>{L"list", L"C:\\out\\p.dat"},
          {L"list", L"C:\\out\\p.dat", L"--password=wrong"},
          {L"verify", L"C:\\out\\p.dat"},
          {L"extract", L"C:\\out\\p.dat", L"C:\\x"}}) {
        EXPECT_EQ(Run(args), kExitFailure);
        EXPECT_NE(Err().find("wrong or missing password"), std::string::npos) << Err();
    }
    EXPECT_EQ(files.FileBytes(L"C:\\x\\START.MENU"), nullptr);

    ASSERT_EQ(Run({L"list", L"--password=s\u00E9cret", L"C:\\out\\p.dat"}), kExitOk) << Err();
    EXPECT_EQ(output.out.back(), L"6 entries, 3145894 bytes, protected with a password");
    EXPECT_EQ(Run({L"verify", L"C:\\out\\p.dat", L"C:\\proj", L"--password", L"s\u00E9cret"}),
              kExitOk)
        << Err();

    // A password given for an archive that has none would garble it: it is ignored.
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"C:\\out\\open.dat"}), kExitOk);
    ASSERT_EQ(Run({L"extract", L"C:\\out\\open.dat", L"C:\\y", L"--password", L"pw"}), kExitOk);
    EXPECT_NE(Err().find("has no password"), std::string::npos) << Err();
    EXPECT_EQ(FileOf(L"C:\\y\\images\\logo.bmp"), FileOf(L"C:\\proj\\images\\logo.bmp"));
}

TEST_F(MenupackTest, ExtractSkipsNamesThatLeaveTheFolderAndSaysSo) {
    CArchiveWriter writer;
    for (const wchar_t* name : {L"..\\evil.txt", L"ok.txt", L"sub\\..\\..\\evil2.txt",
                                L"\\rooted.txt", L"D:\\drive.txt", L"sub/deep.txt"})
        ASSERT_TRUE(writer.AddEntry(name, Text("data"))) << ToUtf8(name);
    const Bytes image = writer.Write();
    files.AddFile(L"C:\\out\\hostile.dat", image);

    EXPECT_EQ(Run({L"extract", L"C:\\out\\hostile.dat", L"C:\\out\\t"}), kExitFailure);
    EXPECT_EQ(FileOf(L"C:\\out\\t\\ok.txt"), Text("data"));
    EXPECT_EQ(FileOf(L"C:\\out\\t\\sub\\deep.txt"), Text("data"));
    for (const char* name :
         {"..\\evil.txt", "sub\\..\\..\\evil2.txt", "\\rooted.txt", "D:\\drive.txt"})
        EXPECT_NE(Err().find(std::string("skipped \"") + name), std::string::npos) << Err();
    EXPECT_EQ(files.FileBytes(L"C:\\out\\evil.txt"), nullptr);
    EXPECT_EQ(files.FileBytes(L"C:\\evil2.txt"), nullptr);
    EXPECT_NE(Err().find("4 entries were not extracted"), std::string::npos) << Err();
}

TEST_F(MenupackTest, VerifyNamesEveryDifference) {
    AddProject(L"C:\\proj");
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"C:\\out\\MENU.DAT"}), kExitOk);
    files.AddFile(L"C:\\proj\\b.dat", Pattern(64, 99)); // same size, other bytes
    files.AddFile(L"C:\\proj\\images\\logo.bmp", Pattern(32));
    files.AddFile(L"C:\\proj\\new.txt", {});

    EXPECT_EQ(Run({L"verify", L"C:\\out\\MENU.DAT", L"C:\\proj"}), kExitFailure);
    for (const char* text : {"\"b.dat\" differs", "\"images\\logo.bmp\" differs",
                             "\"new.txt\" is in the folder but not in the archive", "3 problems"})
        EXPECT_NE(Err().find(text), std::string::npos) << text << "\n" << Err();

    files.AddFile(L"C:\\part\\START.MENU", Text(kProject));
    EXPECT_EQ(Run({L"verify", L"C:\\out\\MENU.DAT", L"C:\\part"}), kExitFailure);
    EXPECT_NE(Err().find("\"A.txt\" is in the archive but not in the folder"), std::string::npos)
        << Err();

    // Damage: the archive is cut short.
    Bytes cut = FileOf(L"C:\\out\\MENU.DAT");
    cut.resize(cut.size() - 40);
    files.AddFile(L"C:\\out\\cut.dat", cut);
    EXPECT_EQ(Run({L"verify", L"C:\\out\\cut.dat"}), kExitFailure);
    EXPECT_NE(Err().find("not a resource archive, or it is damaged"), std::string::npos) << Err();
}

TEST_F(MenupackTest, EmbedPutsTheArchiveIntoACopyOfTheMenu) {
    AddProject(L"C:\\proj");
    ASSERT_EQ(Run({L"create", L"C:\\proj", L"C:\\out\\MENU.DAT"}), kExitOk);
    files.AddFile(L"C:\\dist\\Menu.exe", MinimalProgram());

    ASSERT_EQ(Run({L"embed", L"C:\\dist\\Menu.exe", L"C:\\out\\MENU.DAT", L"C:\\dist\\One.exe"}),
              kExitOk)
        << Err();
    Bytes resource;
    ASSERT_TRUE(
        FindResourceData(FileOf(L"C:\\dist\\One.exe"), L"PROJECTFILE", L"FILE_1", resource));
    EXPECT_EQ(resource, FileOf(L"C:\\out\\MENU.DAT"));
    EXPECT_EQ(FileOf(L"C:\\dist\\Menu.exe"), MinimalProgram());
}

TEST_F(MenupackTest, EmbedRefusesArchivesTheMenuWouldIgnore) {
    auto archiveOf = [](std::vector<std::pair<std::wstring, Bytes>> entries,
                        const std::wstring& password = L"") {
        CArchiveWriter writer;
        for (auto& entry : entries)
            writer.AddEntry(entry.first, entry.second);
        return writer.Write(password);
    };
    const Bytes good = archiveOf({{L"START.MENU", Text(kProject)}});
    struct Case {
        const char* what;
        Bytes archive;
        Bytes program;
        std::wstring out;
        std::string message;
    };
    const Case cases[] = {
        {"empty archive", archiveOf({}), MinimalProgram(), L"C:\\dist\\One.exe", "96 bytes"},
        {"too large", Bytes(83886081), MinimalProgram(), L"C:\\dist\\One.exe", "83886081 bytes"},
        {"no START.MENU", archiveOf({{L"other.txt", Pattern(300)}}), MinimalProgram(),
         L"C:\\dist\\One.exe", "no START.MENU"},
        {"no creator mark", archiveOf({{L"START.MENU", Text("x[WINDOW]" + std::string(300, ' '))}}),
         MinimalProgram(), L"C:\\dist\\One.exe", "lacks \"MIRO-KestraneMenu\""},
        {"window mark only first",
         archiveOf({{L"START.MENU", Text("[WINDOW]MIRO-KestraneMenu" + std::string(300, ' '))}}),
         MinimalProgram(), L"C:\\dist\\One.exe", "lacks \"[WINDOW]\""},
        {"protected", archiveOf({{L"START.MENU", Text(kProject)}}, L"pw"), MinimalProgram(),
         L"C:\\dist\\One.exe", "protected with a password"},
        {"not an archive", Bytes(400, 'x'), MinimalProgram(), L"C:\\dist\\One.exe",
         "not a resource archive"},
        {"not a program", good, Text("just text"), L"C:\\dist\\One.exe", "not a Windows program"},
        {"out is the menu", good, MinimalProgram(), L"c:\\DIST\\.\\menu.EXE", "one of the inputs"},
        {"out is the archive", good, MinimalProgram(), L"C:\\dist\\..\\dist\\MENU.DAT",
         "one of the inputs"},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        files.AddFile(L"C:\\dist\\MENU.DAT", c.archive);
        files.AddFile(L"C:\\dist\\Menu.exe", c.program);
        EXPECT_EQ(Run({L"embed", L"C:\\dist\\Menu.exe", L"C:\\dist\\MENU.DAT", c.out}),
                  kExitFailure)
            << c.what;
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.what << ": " << Err();
        EXPECT_EQ(files.writes, 0) << c.what;
    }
}

TEST_F(MenupackTest, CommandLineMistakesGiveUsageErrors) {
    files.AddFile(L"C:\\work\\text.txt", Text("plain text, no archive"));
    struct Case {
        std::vector<std::wstring> args;
        int exitCode;
        std::string message; // in the output (exit 0) or the error output
    };
    const Case cases[] = {
        {{}, kExitUsage, "Usage: menupack"},
        {{L"--help"}, kExitOk, "menupack verify ARCHIVE [FOLDER] [--password P]"},
        {{L"list", L"-h"}, kExitOk, "menupack embed MENU.EXE ARCHIVE OUT.EXE"},
        {{L"pack", L"a", L"b"}, kExitUsage, "unknown command pack"},
        {{L"create", L"C:\\work"}, kExitUsage, "create FOLDER ARCHIVE"},
        {{L"verify", L"a", L"b", L"c"}, kExitUsage, "verify ARCHIVE [FOLDER]"},
        {{L"list", L"a", L"--password"}, kExitUsage, "--password needs a value"},
        {{L"list", L"a", L"--password", L"x", L"--password", L"y"}, kExitUsage, "twice"},
        {{L"list", L"a", L"--bogus"}, kExitUsage, "unknown option --bogus"},
        {{L"list", L"a", L"--force"}, kExitUsage, "only medium takes"},
        {{L"create", L"a", L"b", L"--template=single"}, kExitUsage, "only new takes"},
        {{L"new", L"a", L"--template"}, kExitUsage, "--template needs a value"},
        {{L"new", L"a", L"--title", L"x", L"--title", L"y"}, kExitUsage, "--title is given twice"},
        {{L"medium", L"a"}, kExitUsage, "medium PROJECT OUT"},
        {{L"embed", L"a", L"b", L"c", L"--password=x"}, kExitUsage, "takes no password"},
        {{L"list", L"C:\\work\\missing.dat"}, kExitFailure, "Cannot read"},
        {{L"list", L"C:\\work\\text.txt"}, kExitFailure, "not a resource archive"},
        {{L"list", L"C:\\work"}, kExitFailure, "is a folder"},
        {{L"create", L"C:\\nowhere", L"C:\\out\\x.dat"}, kExitFailure, "is not a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.exitCode) << c.message;
        const std::string text = c.exitCode == kExitOk ? Out() : Err();
        EXPECT_NE(text.find(c.message), std::string::npos) << c.message << ": " << text;
        if (c.exitCode == kExitUsage && !c.args.empty()) {
            EXPECT_NE(Err().find("menupack --help"), std::string::npos) << c.message;
        }
    }
}

} // namespace
