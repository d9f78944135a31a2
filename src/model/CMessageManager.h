#pragma once
// The program's own error messages in German or English, addressed by group and number
// ("FILE", 6), shown in message boxes. Texts mark line breaks with "_CR_" and the place of a
// quoted value with "\u00A7s".
#include "base/CHashMap.h"
#include "model/MessageCaption.h"

#include <string>
#include <vector>

// One entry of a message table; a table ends with the entry {0, L""}.
struct MessageEntry {
    int number;
    const wchar_t* text;
};

class CMessageManager {
public:
    CMessageManager() : messages_(100) {}
    virtual ~CMessageManager() = default;

    // Stores the language in upper case; a first letter G chooses German, anything else English.
    void SetLanguage(const std::wstring& language);
    // Registers the tables of every group in the chosen language.
    void RegisterAll();
    // Stores the texts of the table of the chosen language under "group-number".
    void RegisterGroup(const std::wstring& group, const MessageEntry* german,
                       const MessageEntry* english);
    // The message text with line breaks and quoted "%s" places; false when there is none.
    bool Lookup(const std::wstring& group, int number, std::wstring& text) const;
    // Shows the error title and the message with the value(s) in place of its "%s" marks.
    void ShowError(const std::wstring& group, int number, const std::wstring& value) const;
    void ShowError2(const std::wstring& group, int number, const std::wstring& value1,
                    const std::wstring& value2) const;

    // The caption of the message boxes: the menu's one message caption unless a test sets another.
    void SetCaption(const std::wstring& caption) { caption_ = caption; }
    const std::wstring& Caption() const { return caption_; }
    const std::wstring& Language() const { return language_; }
    wchar_t LanguageLetter() const { return letter_; }
    // "Fehler\n\n" or "Error\n\n", put in front of every message.
    const std::wstring& ErrorTitle() const { return errorTitle_; }

private:
    bool IsGerman() const { return letter_ == L'G'; }
    void Show(const std::wstring& group, int number, const std::vector<std::wstring>& values) const;

    std::wstring language_;
    wchar_t letter_ = 0;
    CHashMap messages_;
    std::wstring errorTitle_ = L"Error\n\n";
    std::wstring caption_ = kMessageCaption;
};
