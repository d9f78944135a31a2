#include "edit/ItemTable.h"

#include "base/Text.h"
#include "edit/PageEditor.h"
#include "model/CLink.h"
#include "model/HexPairs.h"
#include "model/PagePlan.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

#include <algorithm>
#include <cwctype>

namespace {

// The menu reads a value into a buffer of 4094 characters: what lies beyond is cut.
constexpr size_t kMaxValueLength = 4093;

// A key of a record and the field that holds its value.
template <typename Settings> struct FieldKey {
    const wchar_t* name;
    std::wstring Settings::*field;
};

// An item's keys in the order a changed item is written: "TEXT" ahead of "LINKTEXT", in which a
// search for "TEXT=" would find it otherwise.
const FieldKey<PopupItem> kItemKeys[] = {
    {L"TEXT", &PopupItem::text},
    {L"LINKTEXT", &PopupItem::linkText},
    {L"FUNC", &PopupItem::function},
    {L"DOC_FILE", &PopupItem::docFile},
    {L"EXE_FILE", &PopupItem::exeFile},
    {L"PARAM_FILE", &PopupItem::paramFile},
    {L"FOLDER_FILE", &PopupItem::folderFile},
    {L"ERROR_FILE", &PopupItem::errorFile},
    {L"TOOLTIP", &PopupItem::tooltip},
    {L"OPTION", &PopupItem::option},
};

const FieldKey<ListBoxSettings> kListBoxKeys[] = {
    {L"POSITION", &ListBoxSettings::position},
    {L"FOLDER", &ListBoxSettings::folder},
    {L"FILETYPE", &ListBoxSettings::fileType},
};

// The entries of a record whose key is none of the names, in their order.
template <typename Keys>
std::vector<std::wstring> OtherEntries(const std::wstring& record, const Keys& keys) {
    std::vector<std::wstring> other;
    for (std::wstring& entry : SplitAt(record, kRecordSeparator)) {
        if (entry.empty())
            continue;
        const std::wstring key = entry.substr(0, entry.find(L'='));
        const bool known = std::any_of(std::begin(keys), std::end(keys),
                                       [&](const auto& k) { return key == k.name; });
        if (!known)
            other.push_back(std::move(entry));
    }
    return other;
}

bool HasReservedCharacter(const std::wstring& value) {
    return value.find_first_of(L"\r\n\u00B6") != std::wstring::npos;
}

template <typename Settings, size_t N>
void ReadFields(Settings& settings, const std::wstring& record,
                const FieldKey<Settings> (&keys)[N]) {
    for (const FieldKey<Settings>& key : keys)
        settings.*key.field = GetString(record, key.name, L"");
    settings.other = OtherEntries(record, keys);
    settings.written = record;
}

template <typename Settings, size_t N>
bool SameFields(const Settings& a, const Settings& b, const FieldKey<Settings> (&keys)[N]) {
    for (const FieldKey<Settings>& key : keys)
        if (a.*key.field != b.*key.field)
            return false;
    return a.other == b.other;
}

// The keys that have a value (and the required one even when empty), then the other entries as
// they were written.
template <typename Settings, size_t N>
std::wstring RecordOf(const Settings& settings, const FieldKey<Settings> (&keys)[N],
                      std::wstring Settings::*required = nullptr) {
    std::wstring record;
    for (const FieldKey<Settings>& key : keys)
        if (!(settings.*key.field).empty() || key.field == required)
            AppendEntry(record, key.name, settings.*key.field);
    for (const std::wstring& entry : settings.other) {
        record += entry;
        record += kRecordSeparator;
    }
    return record;
}

template <typename Settings, size_t N>
bool AnyReservedCharacter(const Settings& settings, const FieldKey<Settings> (&keys)[N]) {
    for (const FieldKey<Settings>& key : keys)
        if (HasReservedCharacter(settings.*key.field))
            return true;
    return std::any_of(settings.other.begin(), settings.other.end(),
                       [](const std::wstring& entry) { return HasReservedCharacter(entry); });
}

// "(left,top,right,bottom)": four whole numbers, not negative, making a rectangle that is not
// empty (the menu puts any other value somewhere the designer did not mean).
bool IsRectangle(const std::wstring& text) {
    if (text.size() < 9 || text.front() != L'(' || text.back() != L')')
        return false;
    long long numbers[4] = {};
    size_t at = 1;
    for (int i = 0; i < 4; ++i) {
        const size_t first = at;
        while (at < text.size() && std::iswdigit(text[at]) && at - first < 9)
            numbers[i] = numbers[i] * 10 + (text[at++] - L'0');
        if (at == first || at >= text.size() || text[at] != (i < 3 ? L',' : L')'))
            return false;
        ++at;
    }
    return at == text.size() && numbers[2] > numbers[0] && numbers[3] > numbers[1];
}

// How many characters of the file a value takes: a page that stores its values as hexadecimal
// pairs needs two for each.
size_t StoredLength(const CPageEditor& editor, const std::wstring& value) {
    return StoresHexPairs(editor.Document()) ? value.size() * 2 : value.size();
}

} // namespace

PopupItem ParsePopupItem(const std::wstring& record, int number) {
    PopupItem item;
    item.number = number;
    ReadFields(item, record, kItemKeys);
    return item;
}

std::wstring PopupItemRecord(const PopupItem& item) {
    if (!item.written.empty() &&
        SameFields(item, ParsePopupItem(item.written, item.number), kItemKeys))
        return item.written;
    return RecordOf(item, kItemKeys, &PopupItem::text);
}

ItemTableError CheckPopupItem(const PopupItem& item) {
    const std::wstring record = PopupItemRecord(item);
    if (record == item.written)
        return ItemTableError::kNone; // as the file has it
    if (item.text.empty())
        return ItemTableError::kNoText;
    if (AnyReservedCharacter(item, kItemKeys))
        return ItemTableError::kReservedCharacter;
    if (!SameFields(ParsePopupItem(record, item.number), item, kItemKeys))
        return ItemTableError::kKeyInValue;
    if (record.size() > kMaxValueLength)
        return ItemTableError::kTooLong;
    return ItemTableError::kNone;
}

ListBoxSettings ParseListBox(const std::wstring& record) {
    ListBoxSettings settings;
    ReadFields(settings, record, kListBoxKeys);
    return settings;
}

std::wstring ListBoxRecord(const ListBoxSettings& settings) {
    if (!settings.written.empty() &&
        SameFields(settings, ParseListBox(settings.written), kListBoxKeys))
        return settings.written;
    return RecordOf(settings, kListBoxKeys);
}

ItemTableError CheckListBox(const ListBoxSettings& settings) {
    const std::wstring record = ListBoxRecord(settings);
    if (record == settings.written)
        return ItemTableError::kNone;
    if (AnyReservedCharacter(settings, kListBoxKeys))
        return ItemTableError::kReservedCharacter;
    if (!settings.position.empty() && !IsRectangle(settings.position))
        return ItemTableError::kBadPosition;
    if (!SameFields(ParseListBox(record), settings, kListBoxKeys))
        return ItemTableError::kKeyInValue;
    if (record.size() > kMaxValueLength)
        return ItemTableError::kTooLong;
    return ItemTableError::kNone;
}

std::vector<PopupItem> ReadPopupItems(const CPageEditor& editor, int index) {
    std::vector<PopupItem> items;
    for (int number = 0; number < kPopupItemCount; ++number) {
        const std::wstring value = editor.Property(index, PopupItemKey(number));
        if (!value.empty())
            items.push_back(ParsePopupItem(value, number));
    }
    return items;
}

ItemTableError WritePopupItems(CPageEditor& editor, int index, const std::vector<PopupItem>& items,
                               bool& changed) {
    changed = false;
    if (items.size() > static_cast<size_t>(kPopupItemCount))
        return ItemTableError::kTooManyItems;
    // Rows that still stand in the order of their numbers keep them; else all are numbered anew.
    bool keepNumbers = true;
    for (size_t row = 0; row < items.size(); ++row)
        keepNumbers = keepNumbers && items[row].number >= 0 &&
                      items[row].number < kPopupItemCount &&
                      (row == 0 || items[row].number > items[row - 1].number);
    std::vector<std::wstring> values(static_cast<size_t>(kPopupItemCount));
    for (size_t row = 0; row < items.size(); ++row) {
        const PopupItem& item = items[row];
        const ItemTableError error = CheckPopupItem(item);
        if (error != ItemTableError::kNone)
            return error;
        std::wstring value = PopupItemRecord(item);
        if (StoredLength(editor, value) > kMaxValueLength)
            return ItemTableError::kTooLong;
        values[keepNumbers ? static_cast<size_t>(item.number) : row] = std::move(value);
    }
    std::vector<std::pair<std::wstring, std::wstring>> changes;
    for (int number = 0; number < kPopupItemCount; ++number) {
        const std::wstring key = PopupItemKey(number);
        std::wstring& value = values[static_cast<size_t>(number)];
        if (editor.Property(index, key) != value)
            changes.emplace_back(key, std::move(value));
    }
    if (changes.empty())
        return ItemTableError::kNone;
    editor.BeginGroup();
    for (const auto& change : changes)
        changed = editor.SetProperty(index, change.first, change.second) || changed;
    editor.EndGroup();
    return ItemTableError::kNone;
}

ListBoxSettings ReadListBox(const CPageEditor& editor, int index) {
    return ParseListBox(editor.Property(index, L"LISTBOX"));
}

ItemTableError WriteListBox(CPageEditor& editor, int index, const ListBoxSettings& settings,
                            bool& changed) {
    changed = false;
    const ItemTableError error = CheckListBox(settings);
    if (error != ItemTableError::kNone)
        return error;
    const std::wstring value = ListBoxRecord(settings);
    if (StoredLength(editor, value) > kMaxValueLength)
        return ItemTableError::kTooLong;
    if (editor.Property(index, L"LISTBOX") != value)
        changed = editor.SetProperty(index, L"LISTBOX", value);
    return ItemTableError::kNone;
}

bool GivePopupMenu(CPageEditor& editor, int index) {
    return editor.Property(index, L"OPTION") != L"POPUPMENU" &&
           editor.SetProperty(index, L"OPTION", L"POPUPMENU");
}

bool GiveListBox(CPageEditor& editor, int index) {
    return editor.Property(index, L"OPTION") != L"LISTBOX" &&
           editor.SetProperty(index, L"OPTION", L"LISTBOX");
}

const std::vector<std::wstring>& ItemFunctionNames() {
    static const std::vector<std::wstring> names = [] {
        std::vector<std::wstring> list;
        const std::wstring spec = CLink::kFunctionSpec;
        size_t start = 0;
        for (size_t comma = spec.find(L','); comma != std::wstring::npos;
             start = comma + 1, comma = spec.find(L',', start)) {
            std::wstring name = spec.substr(start, comma - start);
            if (name != L"POPUPMENU" && name != L"LISTBOX")
                list.push_back(std::move(name));
        }
        return list;
    }();
    return names;
}
