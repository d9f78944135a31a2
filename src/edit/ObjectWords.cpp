#include "edit/ObjectWords.h"

#include "edit/LinkEdit.h"
#include "model/HexPairs.h"

namespace {

constexpr wchar_t kLinkKey[] = L"LINK";
constexpr wchar_t kOptionKey[] = L"OPTION";
constexpr wchar_t kTextKey[] = L"TEXT";

const wchar_t* LinkKeyOf(ObjectWords words) {
    return words == ObjectWords::Caption ? L"LINKTEXT" : L"TOOLTIP";
}

ObjectKind KindAt(const CPageEditor& editor, int index) {
    return editor.Objects()[static_cast<size_t>(index)].kind;
}

bool Valid(const CPageEditor& editor, int index) {
    return index >= 0 && static_cast<size_t>(index) < editor.Objects().size();
}

} // namespace

bool HasObjectWords(ObjectKind kind, ObjectWords words) {
    switch (kind) {
    case ObjectKind::Button:
        return true;
    case ObjectKind::Static:
    case ObjectKind::GroupBox:
        return words == ObjectWords::Caption;
    default:
        return false;
    }
}

std::wstring ObjectWordsOf(const CPageEditor& editor, int index, ObjectWords words) {
    if (!Valid(editor, index) || !HasObjectWords(KindAt(editor, index), words))
        return std::wstring();
    if (KindAt(editor, index) != ObjectKind::Button)
        return editor.Property(index, kTextKey);
    const CLinkEdit link(editor.Property(index, kLinkKey), editor.Property(index, kOptionKey));
    return link.Field(LinkKeyOf(words));
}

namespace {

bool WriteObjectWords(CPageEditor& editor, int index, ObjectWords words, const std::wstring& text) {
    if (KindAt(editor, index) != ObjectKind::Button)
        return editor.SetProperty(index, kTextKey, text);
    CLinkEdit link(editor.Property(index, kLinkKey), editor.Property(index, kOptionKey));
    link.SetStoredAsHexPairs(StoresHexPairs(editor.Document()));
    link.SetField(LinkKeyOf(words), text);
    const LinkWriteResult written = link.Write();
    if (written.problem != LinkValueProblem::None)
        return false;
    return editor.SetProperty(index, kLinkKey, written.value);
}

} // namespace

bool SetObjectWords(CPageEditor& editor, int index, ObjectWords words, const std::wstring& text) {
    if (!Valid(editor, index) || !HasObjectWords(KindAt(editor, index), words))
        return false;
    if (text.find_first_of(L"\r\n") != std::wstring::npos)
        return false;
    // The step is named by the words, whichever key holds them.
    editor.BeginGroup(words == ObjectWords::Caption ? ChangeName::Caption : ChangeName::Tooltip);
    const bool written = WriteObjectWords(editor, index, words, text);
    editor.EndGroup();
    return written;
}
