#include "edit/LinkEdit.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/CLink.h"
#include "model/SectionRecord.h"

#include <algorithm>

const wchar_t kUnpackTargetField[] = L"UNPACK_TARGET";
const wchar_t kUnpackMemberField[] = L"UNPACK_MEMBER";

namespace {

constexpr size_t kMaxValue = 4093; // what the menu's profile read gives at most

// The link keys in the order a new entry takes its place among the others.
const wchar_t* const kLinkKeys[] = {L"LINKTEXT",   L"FUNC",       L"DOC_FILE",
                                    L"EXE_FILE",   L"PARAM_FILE", L"FOLDER_FILE",
                                    L"ERROR_FILE", L"TOOLTIP",    L"OPTION"};

int LinkKeyRank(const std::wstring& key) {
    for (int i = 0; i < static_cast<int>(std::size(kLinkKeys)); ++i)
        if (key == kLinkKeys[i])
            return i;
    return -1;
}

// The switches that send an UNPACK into the temporary folder, as the menu tests for them.
const wchar_t* const kTempTargets[] = {L"/TARGET=TMP", L"/TARGET=TEMP", L"/TARGET=%TMP%",
                                       L"/TARGET=%TEMP%"};

// Removes [start, end) and one blank that the cut leaves doubled.
void Cut(std::wstring& text, size_t start, size_t end) {
    text.erase(start, end - start);
    if (start < text.size() && IsSpaceOrTab(text[start]) &&
        (start == 0 || IsSpaceOrTab(text[start - 1])))
        text.erase(start, 1);
}

struct UnpackParts {
    bool toTemp = false;
    std::wstring member;
    std::wstring rest;
};

UnpackParts SplitUnpackParameters(const std::wstring& parameters) {
    UnpackParts parts;
    std::wstring rest = parameters;
    const std::wstring upper = ToUpper(rest);
    for (const wchar_t* target : kTempTargets) {
        const size_t at = upper.find(target);
        if (at == std::wstring::npos)
            continue;
        parts.toTemp = true;
        Cut(rest, at, at + wcslen(target));
        break;
    }
    const size_t open = rest.find(L'<');
    const size_t close = open == std::wstring::npos ? open : rest.find(L'>', open);
    if (close != std::wstring::npos) {
        const std::wstring inside = rest.substr(open + 1, close - open - 1);
        const size_t question = inside.find(L'?');
        if (question != std::wstring::npos) {
            parts.member = inside.substr(question + 1);
            Cut(rest, open, close + 1);
        }
    }
    parts.rest = Trim(rest);
    return parts;
}

LinkValueProblem ProblemOf(const std::wstring& value) {
    if (value.find_first_of(L"\u00A6\u00B6") != std::wstring::npos)
        return LinkValueProblem::Separator;
    if (value.find(L"/*") != std::wstring::npos)
        return LinkValueProblem::Comment;
    if (value.find_first_of(L"\r\n") != std::wstring::npos)
        return LinkValueProblem::LineBreak;
    if (!KeyInsideValue(value, CLink::KeyList()).empty())
        return LinkValueProblem::KeyInside;
    return LinkValueProblem::None;
}

} // namespace

std::vector<LinkField> LinkFieldsOf(FunctionKind kind) {
    using K = LinkFieldKind;
    switch (kind) {
    case FunctionKind::Undef:
    case FunctionKind::PopupMenu:
        return {};
    case FunctionKind::OpenDoc:
    case FunctionKind::Exit:
        return {{L"DOC_FILE", K::File},
                {L"EXE_FILE", K::File},
                {L"PARAM_FILE", K::Text},
                {L"ERROR_FILE", K::File}};
    case FunctionKind::StartExe:
        // The error file only switches on the menu's messages ("%INTERN%") here.
        return {{L"EXE_FILE", K::File}, {L"PARAM_FILE", K::Text}, {L"ERROR_FILE", K::File}};
    case FunctionKind::ImageViewer:
        return {{L"DOC_FILE", K::File}, {L"PARAM_FILE", K::Text}};
    case FunctionKind::SubMenu:
        return {{L"DOC_FILE", K::Page}};
    case FunctionKind::Email:
        return {{L"DOC_FILE", K::Address}, {L"PARAM_FILE", K::Message}};
    case FunctionKind::Find:
    case FunctionKind::Explore:
        return {{L"FOLDER_FILE", K::Folder}};
    case FunctionKind::Unpack:
        // After unpacking the member is opened as a document (with the program as a fallback)
        // or started when it is a program.
        return {{L"DOC_FILE", K::File},
                {kUnpackTargetField, K::Flag},
                {kUnpackMemberField, K::Text},
                {L"EXE_FILE", K::File},
                {L"ERROR_FILE", K::File}};
    case FunctionKind::PlaySound:
        return {{L"DOC_FILE", K::File}};
    case FunctionKind::MessageBox:
        return {{L"PARAM_FILE", K::Message}};
    case FunctionKind::ListBox:
        // The chosen file replaces "%LISTBOX%"; the button opens it.
        return {{L"DOC_FILE", K::File}, {L"EXE_FILE", K::File}};
    }
    return {};
}

const wchar_t* RequiredLinkField(FunctionKind kind) {
    switch (kind) {
    case FunctionKind::OpenDoc:
    case FunctionKind::ImageViewer:
    case FunctionKind::SubMenu:
    case FunctionKind::Email:
    case FunctionKind::Unpack:
    case FunctionKind::PlaySound:
    case FunctionKind::ListBox:
        return L"DOC_FILE";
    case FunctionKind::StartExe:
        return L"EXE_FILE";
    case FunctionKind::Find:
    case FunctionKind::Explore:
        return L"FOLDER_FILE";
    case FunctionKind::MessageBox:
        return L"PARAM_FILE";
    default:
        return nullptr;
    }
}

std::wstring LinkDescription::Value(const std::wstring& key) const {
    for (const auto& [name, value] : values)
        if (name == key)
            return value;
    return std::wstring();
}

CLinkEdit::CLinkEdit(const std::wstring& linkValue, const std::wstring& option)
    : original_(linkValue), originalOption_(option) {
    std::wstring body = linkValue;
    const size_t comment = body.find(L"/*");
    if (comment != std::wstring::npos) {
        const size_t cut = BackOverSpacesAndTabs(body, 0, comment);
        trailer_ = body.substr(cut);
        body.erase(cut);
    }
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find(kLinkSeparator, start);
        if (end == std::wstring::npos)
            end = body.size();
        Entry entry;
        entry.raw = body.substr(start, end - start);
        const size_t equals = entry.raw.find(L'=');
        if (equals != std::wstring::npos)
            entry.key = Trim(entry.raw.substr(0, equals));
        // The menu reads the first entry of a key; later ones are never read.
        const bool first = std::none_of(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return e.key == entry.key; });
        if (first && LinkKeyRank(entry.key) >= 0)
            values_.emplace_back(entry.key, entry.raw.substr(equals + 1));
        entries_.push_back(std::move(entry));
        start = end + 1;
    }

    CLink link;
    std::wstring record;
    CLink::AppendLinkValue(record, body);
    link.ReadFromRecord(record);
    readKind_ = link.Function().Value();
    // A popup menu or list box is made by the option, whatever the function says.
    if (option.find(L"POPUPMENU") != std::wstring::npos)
        readKind_ = FunctionKind::PopupMenu;
    else if (option.find(L"LISTBOX") != std::wstring::npos)
        readKind_ = FunctionKind::ListBox;
    kind_ = readKind_;
    readCopyApp_ = copyApp_ = option == L"COPYAPP" && readKind_ == FunctionKind::StartExe;

    const UnpackParts parts = SplitUnpackParameters(Stored(L"PARAM_FILE"));
    values_.emplace_back(kUnpackTargetField, parts.toTemp ? L"1" : L"");
    values_.emplace_back(kUnpackMemberField, parts.member);
    choice_ = ChoiceOfLink();
}

int CLinkEdit::ChoiceOfLink() const {
    const std::wstring document = ToUpper(Stored(L"DOC_FILE"));
    if (kind_ == FunctionKind::OpenDoc &&
        (document.rfind(L"HTTP://", 0) == 0 || document.rfind(L"HTTPS://", 0) == 0) &&
        Stored(L"EXE_FILE").empty() && Stored(L"PARAM_FILE").empty())
        return kLinkChoiceWebAddress;
    if (kind_ == FunctionKind::SubMenu && !mainPage_.empty() &&
        EqualsNoCase(Stored(L"DOC_FILE"), mainPage_))
        return kLinkChoiceMainPage;
    return static_cast<int>(kind_);
}

void CLinkEdit::SetMainPage(const std::wstring& name) {
    mainPage_ = name;
    if (choice_ == static_cast<int>(FunctionKind::SubMenu))
        choice_ = ChoiceOfLink();
}

std::vector<LinkField> CLinkEdit::Fields() const {
    if (choice_ == kLinkChoiceWebAddress)
        return {{L"DOC_FILE", LinkFieldKind::Address}, {L"ERROR_FILE", LinkFieldKind::File}};
    if (choice_ == kLinkChoiceMainPage)
        return {};
    return LinkFieldsOf(kind_);
}

std::wstring CLinkEdit::Stored(const std::wstring& key) const {
    for (const auto& [name, value] : values_)
        if (name == key)
            return value;
    return std::wstring();
}

void CLinkEdit::SetKind(FunctionKind kind) {
    if (kind == kind_ && choice_ == static_cast<int>(kind))
        return;
    kind_ = kind;
    choice_ = static_cast<int>(kind);
    copyApp_ = false;
    bool showsErrors = false;
    for (const LinkField& field : LinkFieldsOf(kind))
        showsErrors = showsErrors || std::wstring(field.key) == L"ERROR_FILE";
    for (const wchar_t* key : {L"DOC_FILE", L"EXE_FILE", L"PARAM_FILE", L"FOLDER_FILE",
                               kUnpackTargetField, kUnpackMemberField})
        SetField(key, std::wstring());
    SetField(L"ERROR_FILE", showsErrors ? L"%INTERN%" : L"");
    if (kind == FunctionKind::ListBox)
        SetField(L"DOC_FILE", L"%LISTBOX%");
}

void CLinkEdit::SetChoice(int choice) {
    if (choice == choice_ || choice < 0 || choice >= kLinkChoiceCount)
        return;
    if (choice == kLinkChoiceWebAddress) {
        SetKind(FunctionKind::Undef);
        SetKind(FunctionKind::OpenDoc);
    } else if (choice == kLinkChoiceMainPage) {
        SetKind(FunctionKind::Undef);
        SetKind(FunctionKind::SubMenu);
        SetField(L"DOC_FILE", mainPage_);
    } else {
        SetKind(static_cast<FunctionKind>(choice));
        return;
    }
    choice_ = choice;
}

std::wstring CLinkEdit::Field(const std::wstring& key) const {
    std::wstring value = Stored(key);
    for (const LinkField& field : Fields())
        if (field.key == key && field.kind == LinkFieldKind::Message)
            ReplaceAll(value, L"<BR>", L"\r\n");
    return value;
}

void CLinkEdit::SetField(const std::wstring& key, const std::wstring& value) {
    std::wstring stored = value;
    for (const LinkField& field : Fields())
        if (field.key == key && field.kind == LinkFieldKind::Message) {
            ReplaceAll(stored, L"\r\n", L"<BR>");
            ReplaceAll(stored, L"\n", L"<BR>");
            ReplaceAll(stored, L"\r", L"<BR>");
        }
    if (stored == Stored(key))
        return;
    auto at = std::find_if(values_.begin(), values_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (at == values_.end())
        values_.emplace_back(key, stored);
    else
        at->second = stored;
    if (std::find(changed_.begin(), changed_.end(), key) == changed_.end())
        changed_.push_back(key);
}

bool CLinkEdit::Uses(const std::wstring& key) const {
    if (key == L"LINKTEXT" || key == L"TOOLTIP" || key == L"FUNC")
        return true;
    if (key == L"PARAM_FILE" && kind_ == FunctionKind::Unpack)
        return true;
    for (const LinkField& field : LinkFieldsOf(kind_))
        if (field.key == key)
            return true;
    return false;
}

std::wstring CLinkEdit::ComposedUnpackParameters() const {
    UnpackParts parts = SplitUnpackParameters(Stored(L"PARAM_FILE"));
    std::wstring composed;
    auto add = [&](const std::wstring& part) {
        if (part.empty())
            return;
        if (!composed.empty())
            composed += L' ';
        composed += part;
    };
    if (!Stored(kUnpackTargetField).empty())
        add(kTempTargets[0]);
    const std::wstring member = Stored(kUnpackMemberField);
    if (!member.empty())
        add(L"<" + Stored(L"DOC_FILE") + L"?" + member + L">");
    add(parts.rest);
    return composed;
}

LinkWriteResult CLinkEdit::Write() const {
    LinkWriteResult result;
    if (choice_ == kLinkChoiceWebAddress) {
        const std::wstring address = Stored(L"DOC_FILE");
        const std::wstring upper = ToUpper(address);
        auto hasScheme = [&](const std::wstring& scheme) {
            return upper.size() > scheme.size() && upper.compare(0, scheme.size(), scheme) == 0;
        };
        if (hasScheme(L"MAILTO:")) {
            // The menu opens only web addresses without a file of that name; a mail address is
            // written as the e-mail function, which makes the same "mailto:" of it.
            CLinkEdit mail(*this);
            mail.kind_ = FunctionKind::Email;
            mail.choice_ = static_cast<int>(FunctionKind::Email);
            mail.SetField(L"DOC_FILE", address.substr(7));
            return mail.Write();
        }
        if (!hasScheme(L"HTTP://") && !hasScheme(L"HTTPS://")) {
            result.problem = LinkValueProblem::NotWebAddress;
            result.field = L"DOC_FILE";
            return result;
        }
    }
    if (kind_ == readKind_ && changed_.empty()) {
        result.value = original_;
        return result;
    }
    auto changed = [&](const std::wstring& key) {
        return std::find(changed_.begin(), changed_.end(), key) != changed_.end();
    };
    // The value each used key gets, in the stored form.
    auto newValue = [&](const std::wstring& key) -> std::wstring {
        if (key == L"FUNC") {
            if (kind_ == readKind_)
                return Stored(key);
            if (kind_ == FunctionKind::Undef)
                return std::wstring();
            // A list box runs its button's link on the chosen file.
            const FunctionKind written =
                kind_ == FunctionKind::ListBox ? FunctionKind::OpenDoc : kind_;
            CNamedEnum<FunctionKind> name(CLink::kFunctionSpec, FunctionKind::Undef);
            name.Set(written);
            return name.CurrentName();
        }
        if (key == L"PARAM_FILE" && kind_ == FunctionKind::Unpack &&
            (kind_ != readKind_ || changed(L"DOC_FILE") || changed(kUnpackTargetField) ||
             changed(kUnpackMemberField)))
            return ComposedUnpackParameters();
        return Stored(key);
    };

    std::vector<std::wstring> out;
    std::vector<int> ranks; // of the link key each written entry holds, -1 for others
    std::vector<std::wstring> written;
    for (const Entry& entry : entries_) {
        const int rank = LinkKeyRank(entry.key);
        if (rank < 0) {
            out.push_back(entry.raw);
            ranks.push_back(-1);
            continue;
        }
        if (std::find(written.begin(), written.end(), entry.key) != written.end())
            continue; // never read, and read in place of the first once that goes
        written.push_back(entry.key);
        if (!Uses(entry.key))
            continue;
        const std::wstring value = newValue(entry.key);
        if (value.empty())
            continue;
        const size_t equals = entry.raw.find(L'=');
        if (value == entry.raw.substr(equals + 1)) {
            out.push_back(entry.raw);
        } else {
            const LinkValueProblem problem = ProblemOf(value);
            if (problem != LinkValueProblem::None) {
                result.problem = problem;
                result.field = entry.key == L"PARAM_FILE" && kind_ == FunctionKind::Unpack
                                   ? kUnpackMemberField
                                   : entry.key;
                return result;
            }
            out.push_back(entry.key + L"=" + value);
        }
        ranks.push_back(rank);
    }
    for (const wchar_t* key : kLinkKeys) {
        if (std::find(written.begin(), written.end(), key) != written.end() || !Uses(key))
            continue;
        const std::wstring value = newValue(key);
        if (value.empty())
            continue;
        const LinkValueProblem problem = ProblemOf(value);
        if (problem != LinkValueProblem::None) {
            result.problem = problem;
            result.field = std::wstring(key) == L"PARAM_FILE" && kind_ == FunctionKind::Unpack
                               ? kUnpackMemberField
                               : key;
            return result;
        }
        // After the last entry of a key that comes before it, else first.
        const int rank = LinkKeyRank(key);
        size_t at = 0;
        for (size_t i = 0; i < ranks.size(); ++i)
            if (ranks[i] >= 0 && ranks[i] < rank)
                at = i + 1;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::wstring(key) + L"=" + value);
        ranks.insert(ranks.begin() + static_cast<std::ptrdiff_t>(at), rank);
    }
    for (const std::wstring& entry : out) {
        result.value += entry;
        result.value += kLinkSeparator;
    }
    result.value += trailer_;
    if (result.value.size() * (hexPairs_ ? 2 : 1) > kMaxValue) {
        result.problem = LinkValueProblem::TooLong;
        result.value.clear();
    }
    return result;
}

std::wstring CLinkEdit::Option() const {
    if (kind_ == FunctionKind::PopupMenu)
        return L"POPUPMENU";
    if (kind_ == FunctionKind::ListBox)
        return L"LISTBOX";
    if (kind_ == FunctionKind::StartExe && copyApp_)
        return L"COPYAPP";
    // An option that would still make a popup menu, a list box or a copy of another function.
    if (originalOption_ == L"COPYAPP" || originalOption_.find(L"POPUPMENU") != std::wstring::npos ||
        originalOption_.find(L"LISTBOX") != std::wstring::npos)
        return std::wstring();
    return originalOption_;
}

LinkDescription CLinkEdit::Describe() const {
    LinkDescription description;
    description.kind = kind_;
    description.choice = choice_;
    for (const LinkField& field : Fields())
        description.values.emplace_back(field.key, Field(field.key));
    description.copyApp = kind_ == FunctionKind::StartExe && copyApp_;
    if (const wchar_t* required = RequiredLinkField(kind_))
        if (Trim(Field(required)).empty())
            description.missing = required;
    return description;
}
