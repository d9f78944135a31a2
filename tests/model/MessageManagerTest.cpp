#include "MemoryFileSystem.h"
#include "model/CMessageManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::wistringstream in(text);
    std::wstring line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}
} // namespace

class MessageManagerTest : public ::testing::Test {
protected:
    void Start(const std::wstring& language) {
        manager.SetLanguage(language);
        manager.RegisterAll();
    }
    RecordingMessageBox messages;
    ScopedPlatform platform{Platform{nullptr, nullptr, &messages, nullptr}};
    CMessageManager manager;
};

TEST_F(MessageManagerTest, LanguageChoosesTitleAndTexts) {
    struct Case {
        const wchar_t* language;
        const wchar_t* title;
        const wchar_t* file6;
    } cases[] = {
        {L"German", L"Fehler\n\n", L"Die Datei: \n\"%s\"\n existiert nicht"},
        {L"g", L"Fehler\n\n", L"Die Datei: \n\"%s\"\n existiert nicht"},
        {L"DEUTSCH", L"Error\n\n", L"The file: \n\"%s\"\ndo not exist"},
        {L"ENGLISH", L"Error\n\n", L"The file: \n\"%s\"\ndo not exist"},
        {L"", L"Error\n\n", L"The file: \n\"%s\"\ndo not exist"},
    };
    for (const auto& c : cases) {
        CMessageManager fresh;
        fresh.SetLanguage(c.language);
        fresh.RegisterAll();
        EXPECT_EQ(fresh.ErrorTitle(), c.title) << ToUtf8(c.language);
        std::wstring text;
        EXPECT_TRUE(fresh.Lookup(L"FILE", 6, text)) << ToUtf8(c.language);
        EXPECT_EQ(text, c.file6) << ToUtf8(c.language);
    }
    manager.SetLanguage(L"german");
    EXPECT_EQ(manager.Language(), L"GERMAN");
    EXPECT_EQ(manager.LanguageLetter(), L'G');
}

TEST_F(MessageManagerTest, LaterLanguageChangeKeepsRegisteredTexts) {
    Start(L"ENGLISH");
    manager.SetLanguage(L"GERMAN");
    std::wstring text;
    ASSERT_TRUE(manager.Lookup(L"FILE", 7, text));
    EXPECT_EQ(text, L"File: \n\"%s\"\n cannot be opened.\nSystem error:\n\"%s\"");
}

TEST_F(MessageManagerTest, File7ShowsSevenLines) {
    Start(L"English");
    manager.SetCaption(L"My Menu");
    manager.ShowError2(L"FILE", 7, L"D:\\doc 100%.pdf", L"The specified file was not found");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, L"My Menu");
    EXPECT_EQ(messages.shown[0].flags, kMbOk);
    const std::vector<std::wstring> expected = {L"Error",
                                                L"",
                                                L"File: ",
                                                L"\"D:\\doc 100%.pdf\"",
                                                L" cannot be opened.",
                                                L"System error:",
                                                L"\"The specified file was not found\""};
    EXPECT_EQ(Lines(messages.shown[0].text), expected);
}

TEST_F(MessageManagerTest, GermanFile7) {
    Start(L"GERMAN");
    manager.ShowError2(L"FILE", 7, L"a.txt", L"%s %d");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              L"Fehler\n\nDie Datei: \n\"a.txt\"\n kann nicht ge\u00F6ffnet werden.\n"
              L"Systemfehler:\n\"%s %d\"");
    EXPECT_EQ(messages.shown[0].caption, L"Menu");
}

TEST_F(MessageManagerTest, File6WithAnEmptyName) {
    Start(L"ENGLISH");
    manager.ShowError(L"FILE", 6, L"");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, L"Error\n\nThe file: \n\"\"\ndo not exist");
}

TEST_F(MessageManagerTest, UnknownOrEmptyMessagesShowNothing) {
    Start(L"ENGLISH");
    const MessageEntry table[] = {{1, L""}, {2, L"plain text"}, {0, L""}, {3, L"after end"}};
    manager.RegisterGroup(L"TEST", table, table);

    std::wstring text;
    EXPECT_FALSE(manager.Lookup(L"TEST", 1, text));
    EXPECT_FALSE(manager.Lookup(L"TEST", 3, text));
    EXPECT_FALSE(manager.Lookup(L"file", 6, text));
    manager.ShowError(L"FILE", 99, L"x");
    manager.ShowError(L"TEST", 1, L"x");
    EXPECT_TRUE(messages.shown.empty());

    manager.ShowError(L"TEST", 2, L"ignored");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, L"Error\n\nplain text");
}
