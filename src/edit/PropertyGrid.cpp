#include "edit/PropertyGrid.h"

#include "base/Text.h"
#include "model/ObjectKinds.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr wchar_t kLinkKey[] = L"LINK";
constexpr wchar_t kTextKey[] = L"TEXT";

struct KeyGroup {
    const wchar_t* key;
    PropertyGroup group;
};

// Every key the kinds read, in the order of the word table (after the three word rows).
constexpr KeyGroup kKeys[] = {
    {L"POSITION", PropertyGroup::Position},
    {L"POSLOCK", PropertyGroup::Position},
    {L"TYPE", PropertyGroup::Appearance},
    {L"FRAMETYPE", PropertyGroup::Appearance},
    {L"BFRAME", PropertyGroup::Appearance},
    {L"FRCOLOR", PropertyGroup::Appearance},
    {L"BKCOLOR", PropertyGroup::Appearance},
    {L"BKTRANSPARENT", PropertyGroup::Appearance},
    {L"TRANSPARENT", PropertyGroup::Appearance},
    {L"IMAGEFILE", PropertyGroup::Appearance},
    {L"BARHEIGHT", PropertyGroup::Appearance},
    {L"BARSTYLE", PropertyGroup::Appearance},
    {L"BARCOLOR", PropertyGroup::Appearance},
    {L"BHSCROLL", PropertyGroup::Appearance},
    {L"BVSCROLL", PropertyGroup::Appearance},
    {L"TEXTCOLOR", PropertyGroup::Text},
    {L"FONT", PropertyGroup::Text},
    {L"ALIGNCENTER", PropertyGroup::Text},
    {L"TEXTFILE", PropertyGroup::Text},
    {L"TEXT", PropertyGroup::Text},
    {L"TOOLTIPEN", PropertyGroup::Action},
    {L"OPTION", PropertyGroup::Action},
    {L"FOLDER", PropertyGroup::Action},
    {L"FILETYPE", PropertyGroup::Action},
    {L"OBJECT", PropertyGroup::Advanced},
    {L"LINK", PropertyGroup::Advanced},
};
constexpr int kWordRows = 3;
static_assert(kWordRows + static_cast<int>(std::size(kKeys)) == kPropertyNameCount);

const KeyGroup* KnownKey(const std::wstring& key) {
    for (const KeyGroup& known : kKeys)
        if (key == known.key)
            return &known;
    return nullptr;
}

bool Valid(const CPageEditor& editor, int object) {
    return object >= 0 && static_cast<size_t>(object) < editor.Objects().size();
}

ObjectKind KindOf(const CPageEditor& editor, int object) {
    return editor.Objects()[static_cast<size_t>(object)].kind;
}

bool SameRow(const GridRow& a, const GridRow& b) {
    return a.kind == b.kind && (a.kind != GridRowKind::Key || a.key == b.key);
}

// Whether a button, text or group box keeps the key's value as its words (shown as a word row).
bool KeptAsWords(ObjectKind kind, const std::wstring& key) {
    return key == kTextKey && kind != ObjectKind::Button &&
           HasObjectWords(kind, ObjectWords::Caption);
}

} // namespace

PropertyGroup GroupOfKey(ObjectKind kind, const std::wstring& key) {
    // A text that the kind does not show (a button shows its LINKTEXT) has no effect.
    if (key == kTextKey && kind != ObjectKind::Tooltip)
        return PropertyGroup::Advanced;
    const KeyGroup* known = KnownKey(key);
    return known ? known->group : PropertyGroup::Advanced;
}

std::vector<GridRow> GridRowsOf(ObjectKind kind) {
    std::vector<GridRow> rows;
    if (HasObjectWords(kind, ObjectWords::Caption))
        rows.push_back({GridRowKind::Caption, kind == ObjectKind::Button ? kLinkKey : kTextKey, L"",
                        PropertyGroup::Text});
    if (HasObjectWords(kind, ObjectWords::Tooltip))
        rows.push_back({GridRowKind::Tooltip, kLinkKey, L"", PropertyGroup::Text});
    if (kind == ObjectKind::Button)
        rows.push_back({GridRowKind::Action, kLinkKey, L"", PropertyGroup::Action});
    const size_t words = rows.size();
    std::vector<GridRow> keys;
    for (const ObjectKey& key : KindRow(kind).keys) {
        const bool listed = std::any_of(keys.begin(), keys.end(),
                                        [&](const GridRow& row) { return row.key == key.name; });
        if (key.reading == KeyReading::Companion || listed || KeptAsWords(kind, key.name))
            continue;
        keys.push_back({GridRowKind::Key, key.name, key.defaultValue, GroupOfKey(kind, key.name)});
    }
    // One order for every kind: by group, then as the word table lists the keys.
    std::stable_sort(keys.begin(), keys.end(), [](const GridRow& a, const GridRow& b) {
        return a.group != b.group ? a.group < b.group
                                  : PropertyNameNumber(a) < PropertyNameNumber(b);
    });
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(words), keys.begin(), keys.end());
    return rows;
}

int PropertyNameNumber(const GridRow& row) {
    switch (row.kind) {
    case GridRowKind::Caption:
        return 0;
    case GridRowKind::Tooltip:
        return 1;
    case GridRowKind::Action:
        return 2;
    case GridRowKind::Key:
        break;
    }
    const KeyGroup* known = KnownKey(row.key);
    return known ? kWordRows + static_cast<int>(known - kKeys) : -1;
}

std::wstring RowValue(const CPageEditor& editor, int object, const GridRow& row) {
    if (!Valid(editor, object))
        return std::wstring();
    switch (row.kind) {
    case GridRowKind::Caption:
        return ObjectWordsOf(editor, object, ObjectWords::Caption);
    case GridRowKind::Tooltip:
        return ObjectWordsOf(editor, object, ObjectWords::Tooltip);
    case GridRowKind::Action:
    case GridRowKind::Key:
        break;
    }
    return editor.Property(object, row.key);
}

std::vector<SelectionRow> SelectionRows(const CPageEditor& editor,
                                        const std::vector<int>& objects) {
    std::vector<SelectionRow> shown;
    if (objects.empty() || !std::all_of(objects.begin(), objects.end(),
                                        [&](int object) { return Valid(editor, object); }))
        return shown;
    const CKeyFileDocument& document = editor.Document();
    auto sectionOf = [&](int object) {
        return editor.Objects()[static_cast<size_t>(object)].section;
    };
    // The rows of each object: its kind's, then the keys its section gives beyond them.
    auto rowsOf = [&](int object) {
        const ObjectKind kind = KindOf(editor, object);
        std::vector<GridRow> rows = GridRowsOf(kind);
        if (objects.size() > 1)
            rows.erase(
                std::remove_if(rows.begin(), rows.end(),
                               [](const GridRow& row) { return row.kind == GridRowKind::Action; }),
                rows.end());
        for (const std::wstring& key : document.Keys(sectionOf(object))) {
            const bool known = std::any_of(rows.begin(), rows.end(), [&](const GridRow& row) {
                return row.kind == GridRowKind::Key && EqualsNoCase(row.key, key);
            });
            const ObjectKey* own = KindRow(kind).Key(key);
            const bool companion = own && own->reading == KeyReading::Companion;
            if (!known && !companion && !KeptAsWords(kind, key))
                rows.push_back({GridRowKind::Key, key, L"", PropertyGroup::Advanced});
        }
        return rows;
    };
    std::vector<std::vector<GridRow>> all;
    for (const int object : objects)
        all.push_back(rowsOf(object));
    for (const GridRow& row : all.front()) {
        const bool everywhere =
            std::all_of(all.begin() + 1, all.end(), [&](const std::vector<GridRow>& rows) {
                return std::any_of(rows.begin(), rows.end(),
                                   [&](const GridRow& other) { return SameRow(row, other); });
            });
        if (!everywhere)
            continue;
        SelectionRow entry{row, RowValue(editor, objects.front(), row)};
        for (const int object : objects) {
            entry.present = entry.present || row.kind != GridRowKind::Key ||
                            document.HasKey(sectionOf(object), row.key);
            entry.differs = entry.differs || RowValue(editor, object, row) != entry.value;
        }
        // Defaults differ between kinds: one is shown only when they agree.
        for (const std::vector<GridRow>& rows : all)
            for (const GridRow& other : rows)
                if (SameRow(row, other) && other.defaultValue != row.defaultValue)
                    entry.row.defaultValue.clear();
        shown.push_back(std::move(entry));
    }
    return shown;
}

bool SetSelectionRow(CPageEditor& editor, const std::vector<int>& objects, const GridRow& row,
                     const std::wstring& value) {
    if (row.kind == GridRowKind::Action || objects.empty())
        return false;
    bool changed = false;
    bool refused = false;
    editor.BeginGroup();
    for (const int object : objects) {
        if (!Valid(editor, object) || RowValue(editor, object, row) == value)
            continue;
        bool set = false;
        if (row.kind == GridRowKind::Key)
            set = editor.SetProperty(object, row.key, value);
        else
            set = SetObjectWords(editor, object,
                                 row.kind == GridRowKind::Caption ? ObjectWords::Caption
                                                                  : ObjectWords::Tooltip,
                                 value);
        changed = changed || set;
        refused = refused || !set;
    }
    // One object that cannot take the value leaves all of them as they were, with nothing to
    // redo.
    if (refused)
        editor.CancelGroup();
    else
        editor.EndGroup();
    return changed && !refused;
}
