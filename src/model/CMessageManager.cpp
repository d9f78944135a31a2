#include "model/CMessageManager.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

namespace {
// Only the file messages are ever shown by the menu program.
const MessageEntry kFileGerman[] = {
    {6, L"Die Datei: _CR_\u00A7s_CR_ existiert nicht"},
    {7, L"Die Datei: _CR_\u00A7s_CR_ kann nicht ge\u00F6ffnet werden._CR_Systemfehler:_CR_\u00A7s"},
    {0, L""},
};
const MessageEntry kFileEnglish[] = {
    {6, L"The file: _CR_\u00A7s_CR_do not exist"},
    {7, L"File: _CR_\u00A7s_CR_ cannot be opened._CR_System error:_CR_\u00A7s"},
    {0, L""},
};

std::wstring MessageKey(const std::wstring& group, int number) {
    return group + L"-" + DecimalText(number);
}
} // namespace

void CMessageManager::SetLanguage(const std::wstring& language) {
    language_ = ToUpper(language);
    letter_ = language_.empty() ? 0 : language_[0];
    errorTitle_ = IsGerman() ? L"Fehler\n\n" : L"Error\n\n";
}

void CMessageManager::RegisterAll() {
    RegisterGroup(L"FILE", kFileGerman, kFileEnglish);
}

void CMessageManager::RegisterGroup(const std::wstring& group, const MessageEntry* german,
                                    const MessageEntry* english) {
    const MessageEntry* table = IsGerman() ? german : english;
    for (; table != nullptr && table->number != 0; ++table)
        messages_.Add(MessageKey(group, table->number), table->text != nullptr ? table->text : L"");
}

bool CMessageManager::Lookup(const std::wstring& group, int number, std::wstring& text) const {
    if (!messages_.Get(MessageKey(group, number), text) || text.empty())
        return false;
    ReplaceAll(text, L"_CR_", L"\n");
    ReplaceAll(text, L"\u00A7s", L"\"%s\"");
    return true;
}

void CMessageManager::Show(const std::wstring& group, int number,
                           const std::vector<std::wstring>& values) const {
    std::wstring text;
    if (!Lookup(group, number, text))
        return;
    // Values go in as they are, so a '%' inside a file name or error text is harmless.
    if (text.find(L"%s") != std::wstring::npos)
        text = FormatValues(text, values);
    MessageBoxes().Show(errorTitle_ + text, caption_, kMbOk);
}

void CMessageManager::ShowError(const std::wstring& group, int number,
                                const std::wstring& value) const {
    Show(group, number, {value});
}

void CMessageManager::ShowError2(const std::wstring& group, int number, const std::wstring& value1,
                                 const std::wstring& value2) const {
    Show(group, number, {value1, value2});
}
