/*
 * Builds one constant table that describes each kind of page object, and answers lookups into it.
 * MakeRows puts the rows together from small key builders, then derives each row's key list from
 * its own keys, so that the list and the defaults beside it come from the same entries.
 * ObjectKinds keeps the finished table, and KindRow finds a row by using the enumeration value as
 * its index. The rows and the name lists therefore have to keep the order of the enumerations in
 * Kinds.h. Names and defaults are held as bare pointers, so their texts need static storage.
 */
#include "model/ObjectKinds.h"

#include "base/Text.h"
#include "model/SectionRecord.h"

namespace {

// The name lists, in the order of their enumerations (Kinds.h).
constexpr wchar_t kButtonStyles[] =
    L"WINDOWS,COLOR,COLORGRADIENT,HALFTRANSPARENT,TRANSPARENT,HYPERTEXT,BITMAP,IMAGE,|WINDOWS";
// A name's place is its enumeration value: FRAMECOLOR stands at index 2, which CNamedEnum casts to
// FrameType::FrameColor. The name after the "|" is the default and repeats one from the list, so
// it adds no value.
constexpr wchar_t kButtonFrames[] = L"NULL,FRAME3D,FRAMECOLOR,FRAMEFOCUS,|FRAME3D";
constexpr wchar_t kBarStyles[] = L"SOLID,WIN8,GRADIENT,|SOLID";

constexpr wchar_t kNewFont[] = L"(Arial,-14,0,0,0,400,0,0,0,0,0,0,0,0)";
// Defaults are texts in the form a page writes them, so that ObjectRecord can pass them through
// the same getters as a written value.
constexpr wchar_t kBlue[] = L"(0,0,128)";
constexpr wchar_t kBlack[] = L"(0,0,0)";
constexpr wchar_t kWhite[] = L"(255,255,255)";

using Keys = std::vector<ObjectKey>;

// The left operand's keys come first, and this order carries over into the row's keyList. The left
// list is taken by value, so appending leaves the caller's list alone.
Keys operator+(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// A row gives its rectangle twice: here as text for the record's reader, and as numbers in
// defaultRect for the page plan. Change both together; the tooltip is the one row where they
// differ.
ObjectKey Position(const wchar_t* defaultValue) {
    return {L"POSITION", ValueSyntax::Rectangle, defaultValue};
}

ObjectKey Colour(const wchar_t* name, const wchar_t* defaultValue) {
    return {name, ValueSyntax::Colour, defaultValue};
}

ObjectKey Flag(const wchar_t* name, const wchar_t* defaultValue) {
    return {name, ValueSyntax::Flag, defaultValue};
}

// The default is empty, so a section without FONT names no font; kNewFont is only written into new
// objects.
const ObjectKey kFont{L"FONT", ValueSyntax::Font, L""};

// The keys the object base reads for every kind, in its order.
Keys BaseKeys(const wchar_t* textDefault = L"") {
    // Only the static row passes a textDefault, so a text object without TEXT reads as "-" where
    // the other kinds read an empty text.
    return {{L"TEXT", ValueSyntax::Text, textDefault},
            {L"OBJECT", ValueSyntax::Text, L""},
            {L"OPTION", ValueSyntax::Text, L""},
            Flag(L"POSLOCK", L"0")};
}

// Each row gives ObjectKindRow's fields in their order: kind, name, prefix, section, presence
// key, miss limit, pool, default rectangle, kept in the page, keys, the key list (made from the
// keys below), new keys, new rectangle.
std::vector<ObjectKindRow> MakeRows() {
    using Pool = CIDManager::Pool;
    // Push the rows in the order of ObjectKind; a row out of place would make KindRow return
    // another kind's data without any error.
    std::vector<ObjectKindRow> rows;
    rows.push_back({ObjectKind::Image,
                    L"IMAGE",
                    L"IMAGE-",
                    nullptr,
                    L"IMAGEFILE",
                    11,
                    Pool::Objects,
                    {0, 0, 100, 20},
                    true,
                    Keys{Position(L"(0,0,100,20)"),
                         {L"IMAGEFILE", ValueSyntax::File, L""},
                         Flag(L"BFRAME", L"0"),
                         Colour(L"FRCOLOR", kBlue)} +
                        BaseKeys(),
                    {},
                    {{L"POSITION", L""}, {L"IMAGEFILE", L"%CURRENTDIR%\\RESOURCE\\image.png"}},
                    {20, 20, 120, 120}});
    // The presence key OBJECT is also among the new keys. In every numbered kind the new keys give
    // the presence key a value, since a section without one would not count as an object.
    rows.push_back({ObjectKind::GroupBox,
                    L"GROUPBOX",
                    L"GROUPBOX-",
                    nullptr,
                    L"OBJECT",
                    11,
                    Pool::Objects,
                    {0, 0, 100, 100},
                    true,
                    BaseKeys() + Keys{Position(L"(0,0,100,100)"),
                                      {L"BARHEIGHT", ValueSyntax::Integer, L"20"},
                                      {L"BARSTYLE", ValueSyntax::Name, L"SOLID", kBarStyles},
                                      Colour(L"TEXTCOLOR", kBlack),
                                      Colour(L"FRCOLOR", kBlue),
                                      Colour(L"BARCOLOR", kBlue),
                                      Colour(L"BKCOLOR", kWhite),
                                      Flag(L"BKTRANSPARENT", L"1"),
                                      Flag(L"ALIGNCENTER", L"1"),
                                      kFont},
                    {},
                    {{L"OBJECT", L"GROUPBOX"},
                     {L"TEXT", L"Group"},
                     {L"POSITION", L""},
                     {L"BARHEIGHT", L"24"},
                     {L"BARSTYLE", L"SOLID"},
                     {L"BARCOLOR", L"(29,90,110)"},
                     {L"FRCOLOR", L"(29,90,110)"},
                     {L"TEXTCOLOR", L"(255,255,255)"},
                     {L"FONT", kNewFont}},
                    {20, 20, 220, 140}});
    // The sections are called "TEXT-", not after the kind's name, and TEXTCOLOR decides whether
    // one counts: a section with only TEXT is not taken as an object. The base keys stand in the
    // middle here, with FONT after them.
    rows.push_back(
        {ObjectKind::Static,
         L"STATIC",
         L"TEXT-",
         nullptr,
         L"TEXTCOLOR",
         11,
         Pool::Objects,
         {0, 0, 100, 20},
         true,
         Keys{Position(L"(0,0,100,20)"), Colour(L"TEXTCOLOR", kBlack), Flag(L"BKTRANSPARENT", L"1"),
              Colour(L"BKCOLOR", kWhite), Flag(L"BFRAME", L"0"), Colour(L"FRCOLOR", kBlue)} +
             BaseKeys(L"-") + Keys{kFont},
         {},
         {{L"POSITION", L""}, {L"TEXT", L"Text"}, {L"TEXTCOLOR", kBlack}, {L"FONT", kNewFont}},
         {20, 20, 180, 40}});
    // The last three keys are not marked Record, so the designer and checker can find them in the
    // row while the record's key list leaves them out. "Item-%02d" is stored as this literal
    // pattern, so Key finds it under that spelling and not under "Item-07".
    rows.push_back(
        {ObjectKind::Button,
         L"BUTTON",
         L"BUTTON-",
         nullptr,
         L"TYPE",
         31,
         Pool::Buttons,
         {0, 0, 100, 20},
         true,
         BaseKeys() +
             Keys{Position(L"(0,0,100,20)"),
                  {L"TYPE", ValueSyntax::Name, L"WINDOWS", kButtonStyles},
                  Colour(L"TEXTCOLOR", kBlack),
                  Flag(L"BKTRANSPARENT", L"1"),
                  Colour(L"BKCOLOR", kWhite),
                  {L"FRAMETYPE", ValueSyntax::Name, L"FRAME3D", kButtonFrames},
                  Colour(L"FRCOLOR", kBlue),
                  {L"IMAGEFILE", ValueSyntax::File, L""},
                  kFont,
                  {L"LINK", ValueSyntax::Link, L"", nullptr, KeyReading::Alone},
                  {L"LISTBOX", ValueSyntax::Record, L"", nullptr, KeyReading::Companion},
                  {L"Item-%02d", ValueSyntax::Record, L"", nullptr, KeyReading::Companion}},
         {},
         {{L"TYPE", L"WINDOWS"},
          {L"POSITION", L""},
          {L"TEXTCOLOR", kBlack},
          {L"FONT", kNewFont},
          {L"LINK", std::wstring(L"LINKTEXT=Button") + kLinkSeparator}},
         {20, 20, 140, 50}});
    // The only row with keptInPage false: the plan leaves a text viewer where its POSITION puts
    // it.
    rows.push_back({ObjectKind::TextViewer,
                    L"TEXTVIEWER",
                    L"TEXTAREA-",
                    nullptr,
                    L"TEXTFILE",
                    11,
                    Pool::Objects,
                    {0, 0, 200, 200},
                    false,
                    Keys{Position(L"(0,0,200,200)"), Flag(L"BHSCROLL", L"1"),
                         Flag(L"BVSCROLL", L"1"), Colour(L"BKCOLOR", kWhite), Flag(L"BFRAME", L"1"),
                         ObjectKey{L"TEXTFILE", ValueSyntax::File, L""}} +
                        BaseKeys(),
                    {},
                    {{L"POSITION", L""},
                     {L"TEXTFILE", L"%CURRENTDIR%\\RESOURCE\\text.txt"},
                     {L"BVSCROLL", L"1"}},
                    {20, 20, 220, 220}});
    // Every page has its one tooltip object, with or without the section. Without a POSITION it
    // is placed, for the mouse, at the common default; the area it draws takes the key's own.
    rows.push_back({ObjectKind::Tooltip,
                    L"TOOLTIP",
                    nullptr,
                    L"TOOLTIP",
                    nullptr,
                    0,
                    Pool::Objects,
                    {0, 0, 100, 20},
                    true,
                    // The reader's list names TEXT twice; the record keeps both.
                    BaseKeys() + Keys{Flag(L"TOOLTIPEN", L"0"), Position(L"(0,0,100,100)"),
                                      Flag(L"TRANSPARENT", L"1"), Colour(L"BKCOLOR", kWhite),
                                      Colour(L"TEXTCOLOR", kBlack),
                                      ObjectKey{L"TEXT", ValueSyntax::Text, L""}, kFont},
                    {},
                    {{L"TOOLTIPEN", L"1"},
                     {L"POSITION", L""},
                     {L"TEXT", L""},
                     {L"TRANSPARENT", L"0"},
                     {L"BKCOLOR", L"(255,255,225)"},
                     {L"TEXTCOLOR", kBlack},
                     {L"FONT", kNewFont}},
                    {20, 20, 220, 60}});
    // A button's list box: made from the button's "LISTBOX" value, a record of its own.
    rows.push_back({ObjectKind::ListBox,
                    L"LISTBOX",
                    nullptr,
                    nullptr,
                    nullptr,
                    0,
                    Pool::ListBoxes,
                    {0, 0, 200, 200},
                    true,
                    {Position(L"(0,0,200,200)"),
                     {L"FOLDER", ValueSyntax::File, L""},
                     {L"FILETYPE", ValueSyntax::Text, L""}},
                    {},
                    {},
                    {20, 20, 120, 40}});
    // Runs after all rows are in place, as it reads their finished keys. For a button, 13 of the
    // 16 keys go into the list; LINK, LISTBOX and the popup items stay out because they are read
    // separately.
    for (ObjectKindRow& row : rows)
        for (const ObjectKey& key : row.keys)
            if (key.reading == KeyReading::Record)
                AppendKey(row.keyList, key.name);
    return rows;
}

} // namespace

// Compares the characters, not the pointers, and the first match wins: for the tooltip's doubled
// TEXT that is the base key's entry. The result points into the row and must not outlive it.
const ObjectKey* ObjectKindRow::Key(const std::wstring& key) const {
    for (const ObjectKey& known : keys)
        if (key == known.name)
            return &known;
    return nullptr;
}

// Null has two meanings here, an unknown key or a known key without a name list; call Key to tell
// them apart.
const wchar_t* ObjectKindRow::NamesOf(const std::wstring& key) const {
    const ObjectKey* known = Key(key);
    return known ? known->names : nullptr;
}

// The table is built on the first call, which the language makes safe across threads, and is not
// changed afterwards. References to its rows therefore stay valid, which ObjectRecord relies on.
const std::vector<ObjectKindRow>& ObjectKinds() {
    static const std::vector<ObjectKindRow> rows = MakeRows();
    return rows;
}

// Image is index 0 and ListBox index 6. The index is not checked, so kind must be one of the
// enumeration's values.
const ObjectKindRow& KindRow(ObjectKind kind) {
    return ObjectKinds()[static_cast<size_t>(kind)];
}

const wchar_t* ObjectKindName(ObjectKind kind) {
    return KindRow(kind).name;
}

// The tooltip and the list box have no prefix and give an empty name; the tooltip's section name
// is in the row's section field.
std::wstring SectionName(const ObjectKindRow& kind, int number) {
    return kind.prefix ? kind.prefix + DecimalText(number, 3) : std::wstring();
}

// Has to spell the key as the button row's "Item-%02d" pattern describes it, with numbers from 0
// to kPopupItemCount - 1.
std::wstring PopupItemKey(int number) {
    return L"Item-" + DecimalText(number, 2);
}
