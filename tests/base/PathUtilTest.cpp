#include "base/PathUtil.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

class PathUtilTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
};

TEST(PathText, SplittingPaths) {
    struct Case {
        const wchar_t* path;
        const wchar_t* folder; // null: the out value stays as it was
        const wchar_t* name;
        const wchar_t* base;
    } cases[] = {
        {L"C:\\menu\\START.MENU", L"C:\\menu", L"START.MENU", L"START"},
        {L"C:\\a.b\\c.tar.gz", L"C:\\a.b", L"c.tar.gz", L"c.tar"},
        {L"C:\\dir\\", L"C:\\dir", L"", L""},
        {L"\\\\server\\share\\x", L"\\\\server\\share", L"x", L"x"},
        {L"name.txt", nullptr, L"name.txt", L"name"},
        {L"\\root.txt", nullptr, L"\\root.txt", L"\\root"},
        {L".exe", nullptr, L".exe", L""},
        {L"", nullptr, L"", L""},
    };
    for (const auto& c : cases) {
        std::wstring folder = L"unchanged";
        EXPECT_EQ(GetFolder(c.path, folder), c.folder != nullptr) << ToUtf8(c.path);
        EXPECT_EQ(folder, c.folder != nullptr ? c.folder : L"unchanged") << ToUtf8(c.path);
        EXPECT_EQ(GetFileName(c.path), c.name) << ToUtf8(c.path);
        EXPECT_EQ(GetBaseName(c.path), c.base) << ToUtf8(c.path);
    }
    EXPECT_EQ(JoinPath(L"C:\\menu", L"RESOURCE"), L"C:\\menu\\RESOURCE");
}

TEST(PathText, HasExtension) {
    struct Case {
        const wchar_t* path;
        const wchar_t* extension;
        bool result;
    } cases[] = {
        {L"setup.EXE", L"exe", true},        {L"C:\\x.y\\Setup.Exe", L".EXE", true},
        {L"setup.exe.bak", L"exe", false},   {L".exe", L"exe", false},
        {L"a.exe.exe", L"exe", false}, // only the first occurrence is looked at
        {L"setupexe", L"exe", false},        {L"C:\\dir.exe\\readme", L"exe", false},
        {L"\u00E4.\u00E4", L"\u00C4", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasExtension(c.path, c.extension), c.result)
            << ToUtf8(c.path) << " / " << ToUtf8(c.extension);
}

TEST(PathText, StripQuotes) {
    struct Case {
        const wchar_t* text;
        const wchar_t* result;
    } cases[] = {
        {L"\"C:\\a b\\x.exe\"", L"C:\\a b\\x.exe"},
        {L"\"C:\\x.exe\" /s", L"C:\\x.exe"},
        {L"\"open", L"open"},
        {L"\"\"", L"\""}, // the closing quote at position 0 stays
        {L"\"", L""},
        {L"plain \"q\"", L"plain \"q\""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        std::wstring text = c.text;
        StripQuotes(text);
        EXPECT_EQ(text, c.result) << ToUtf8(c.text);
    }
}

TEST(PathText, TakeTokenWalksThroughTheText) {
    std::wstring text = L"a|b|", token;
    const wchar_t* expected[][2] = {{L"a", L"b|"}, {L"b", L""}, {L"", L""}};
    for (const auto& step : expected) {
        TakeToken(text, L"|", token);
        EXPECT_EQ(token, step[0]);
        EXPECT_EQ(text, step[1]);
    }

    text = L"key::value::x";
    TakeToken(text, L"::", token);
    EXPECT_EQ(token, L"key");
    EXPECT_EQ(text, L"value::x");

    text = L"abc";
    TakeToken(text, L"", token); // an empty separator never matches
    EXPECT_EQ(token, L"abc");
    EXPECT_EQ(text, L"");
}

TEST_F(PathUtilTest, FileExists) {
    files.AddTextFile(L"C:\\menu\\START.MENU", "");
    EXPECT_TRUE(FileExists(L"C:\\menu\\start.menu"));
    EXPECT_TRUE(FileExists(L"C:\\menu"));
    EXPECT_FALSE(FileExists(L"C:\\menu\\MENU.DAT"));
    EXPECT_FALSE(FileExists(L""));
}

TEST_F(PathUtilTest, CreateFolderPathBuildsTheChain) {
    files.AddFolder(L"C:\\");
    files.AddFolder(L"C:\\work");
    files.SetCurrentFolder(L"C:\\work");

    EXPECT_TRUE(CreateFolderPath(L"C:\\a\\b\\c"));
    for (const wchar_t* folder : {L"C:\\a", L"C:\\a\\b", L"C:\\a\\b\\c"})
        EXPECT_TRUE(files.IsFolder(folder)) << ToUtf8(folder);
    EXPECT_EQ(files.CurrentFolder(), L"C:\\work");

    EXPECT_TRUE(CreateFolderPath(L"C:\\a\\b\\c")); // already there
    EXPECT_TRUE(CreateFolderPath(L"C:\\a\\d\\"));
    EXPECT_TRUE(files.IsFolder(L"C:\\a\\d"));
    EXPECT_EQ(files.CurrentFolder(), L"C:\\work");
}

TEST_F(PathUtilTest, CreateFolderPathRefusesWhatItCannotRoot) {
    files.AddFolder(L"C:\\");
    files.SetCurrentFolder(L"C:\\");
    for (const wchar_t* path : {L"data\\x", L"C:data\\x", L"\\data\\x", L"\\\\", L"\\\\server",
                                L"\\\\\\x", L"", L"D:\\x"})
        EXPECT_FALSE(CreateFolderPath(path)) << ToUtf8(path);
    EXPECT_FALSE(files.Exists(L"C:\\data"));
    EXPECT_FALSE(files.Exists(L"data"));
    EXPECT_FALSE(files.Exists(L"C:\\x"));
    EXPECT_EQ(files.CurrentFolder(), L"C:\\");
}

TEST_F(PathUtilTest, CreateFolderPathOnAShare) {
    files.AddFolder(L"\\\\server\\share");
    EXPECT_TRUE(CreateFolderPath(L"\\\\server\\share\\menu\\tmp"));
    EXPECT_TRUE(files.IsFolder(L"\\\\server\\share\\menu\\tmp"));
    EXPECT_FALSE(CreateFolderPath(L"\\\\other\\share\\x"));
}

TEST_F(PathUtilTest, CreateFolderPathStopsAtAFileInTheWay) {
    files.AddTextFile(L"C:\\a\\file", "");
    EXPECT_FALSE(CreateFolderPath(L"C:\\a\\file\\sub"));
    EXPECT_FALSE(files.Exists(L"C:\\a\\file\\sub"));
}

TEST_F(PathUtilTest, MakeSubFolder) {
    files.AddFolder(L"C:\\base");
    files.AddFolder(L"C:\\elsewhere");
    files.SetCurrentFolder(L"C:\\elsewhere");

    std::wstring base = L"C:\\base";
    EXPECT_TRUE(MakeSubFolder(base, L"new\\deeper"));
    EXPECT_EQ(base, L"C:\\base\\new");
    EXPECT_TRUE(files.IsFolder(L"C:\\base\\new"));
    EXPECT_FALSE(files.Exists(L"C:\\base\\new\\deeper"));
    EXPECT_EQ(files.CurrentFolder(), L"C:\\elsewhere");

    base = L"C:\\";
    EXPECT_TRUE(MakeSubFolder(base, L"base")); // existing, no doubled backslash
    EXPECT_EQ(base, L"C:\\base");

    struct Case {
        const wchar_t* base;
        const wchar_t* rest;
    } failing[] = {{L"C:\\base", L""}, {L"C:\\base", L"\\x"}, {L"C:\\missing", L"x"}};
    for (const auto& c : failing) {
        base = c.base;
        EXPECT_FALSE(MakeSubFolder(base, c.rest)) << ToUtf8(c.base) << " / " << ToUtf8(c.rest);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(files.CurrentFolder(), L"C:\\elsewhere");
    }
}

TEST_F(PathUtilTest, LongPathName) {
    files.AddFolder(L"C:\\Users\\ME\\Temp");
    std::wstring out = L"stale";
    EXPECT_TRUE(LongPathName(L"C:\\Users\\ME\\Temp", out));
    EXPECT_EQ(out, L"C:\\Users\\ME\\Temp");
    EXPECT_FALSE(LongPathName(L"nothing", out));
    EXPECT_EQ(out, L"");
}

TEST(TempFolder, PrefersTempOverTmp) {
    struct Case {
        const wchar_t* temp; // null: not set
        const wchar_t* tmp;
        const wchar_t* folder; // null: none found
    } cases[] = {
        {L"C:\\T1", L"C:\\T2", L"C:\\T1"},
        {nullptr, L"C:\\T2", L"C:\\T2"},
        {L"C:\\missing", L"C:\\T2", nullptr}, // TEMP is set: TMP is not asked
        {nullptr, nullptr, nullptr},          // never the drive root
    };
    for (const auto& c : cases) {
        MemoryFileSystem env;
        env.AddFolder(L"C:\\T1");
        env.AddFolder(L"C:\\T2");
        env.SetCurrentFolder(L"C:\\");
        if (c.temp != nullptr)
            env.SetEnvironment(L"TEMP", c.temp);
        if (c.tmp != nullptr)
            env.SetEnvironment(L"TMP", c.tmp);
        ScopedPlatform scoped(Platform{&env, nullptr, nullptr, nullptr});

        std::wstring folder = L"stale", longFolder = L"stale";
        EXPECT_EQ(GetTempFolder(folder, longFolder), c.folder != nullptr);
        EXPECT_EQ(folder, c.folder != nullptr ? c.folder : L"");
        EXPECT_EQ(longFolder, c.folder != nullptr ? c.folder : L"");
    }
}

TEST(TempFolder, LongNameOnlyWhenItExists) {
    // Display names that differ from the stored names, as with localised folders.
    MemoryFileSystem files;
    files.SetDisplayName(L"C:\\PROGRA~1", L"Program Files");
    files.SetDisplayName(L"C:\\Users", L"Benutzer");
    files.AddFolder(L"C:\\PROGRA~1\\Temp");
    files.AddFolder(L"C:\\Program Files\\Temp");
    files.AddFolder(L"C:\\Users\\Temp");
    ScopedPlatform scoped(Platform{&files, nullptr, nullptr, nullptr});
    std::wstring folder, longFolder;

    files.SetEnvironment(L"TEMP", L"C:\\PROGRA~1\\Temp");
    EXPECT_TRUE(GetTempFolder(folder, longFolder));
    EXPECT_EQ(folder, L"C:\\PROGRA~1\\Temp");
    EXPECT_EQ(longFolder, L"C:\\Program Files\\Temp");

    // The localised name "C:\Benutzer\Temp" does not exist: the value itself is used.
    files.SetEnvironment(L"TEMP", L"C:\\Users\\Temp");
    EXPECT_TRUE(GetTempFolder(folder, longFolder));
    EXPECT_EQ(longFolder, L"C:\\Users\\Temp");
}
