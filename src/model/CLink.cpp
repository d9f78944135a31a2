#include "model/CLink.h"

#include "base/Text.h"
#include "model/SectionRecord.h"

const wchar_t CLink::kFunctionSpec[] =
    L"UNDEF,OPENDOC,STARTEXE,IMAGE_VIEWER,SUBMENU,EMAIL,FIND,EXPLORE,EXIT,UNPACK,PLAYSOUND,"
    L"MESSAGEBOX,POPUPMENU,LISTBOX,|UNDEF";

void CLink::Reset() {
    linkText_.clear();
    docFile_.clear();
    paramFile_.clear();
    exeFile_.clear();
    folderFile_.clear();
    errorFile_.clear();
    tooltip_.clear();
    option_.clear();
    function_.Set(FunctionKind::Undef);
}

void CLink::ReadFromRecord(const std::wstring& record) {
    linkText_ = GetString(record, L"LINKTEXT", L"");
    ReplaceAll(linkText_, L"<BR>", L"\r\n");
    docFile_ = GetString(record, L"DOC_FILE", L"");
    paramFile_ = GetString(record, L"PARAM_FILE", L"");
    exeFile_ = GetString(record, L"EXE_FILE", L"");
    folderFile_ = GetString(record, L"FOLDER_FILE", L"");
    function_.SetByName(GetString(record, L"FUNC", L""));
    errorFile_ = GetString(record, L"ERROR_FILE", L"");
    tooltip_ = GetString(record, L"TOOLTIP", L"");
    option_ = GetString(record, L"OPTION", L"");
}

void CLink::WriteToRecord(std::wstring& record) const {
    record.clear();
    std::wstring text = linkText_;
    ReplaceAll(text, L"\r\n", L"<BR>");
    AppendEntry(record, L"LINKTEXT", text);
    AppendEntry(record, L"FUNC", function_.CurrentName());
    AppendEntry(record, L"DOC_FILE", docFile_);
    AppendEntry(record, L"EXE_FILE", exeFile_);
    AppendEntry(record, L"PARAM_FILE", paramFile_);
    AppendEntry(record, L"FOLDER_FILE", folderFile_);
    AppendEntry(record, L"ERROR_FILE", errorFile_);
    AppendEntry(record, L"TOOLTIP", tooltip_);
    AppendEntry(record, L"OPTION", option_);
}

std::wstring CLink::KeyList() {
    std::wstring keys;
    for (const wchar_t* key : {L"LINKTEXT", L"FUNC", L"DOC_FILE", L"EXE_FILE", L"PARAM_FILE",
                               L"FOLDER_FILE", L"ERROR_FILE", L"TOOLTIP", L"OPTION"})
        AppendKey(keys, key);
    return keys;
}

void CLink::CopyFrom(const CLink& other) {
    linkText_ = other.linkText_;
    docFile_ = other.docFile_;
    paramFile_ = other.paramFile_;
    exeFile_ = other.exeFile_;
    folderFile_ = other.folderFile_;
    errorFile_ = other.errorFile_;
    tooltip_ = other.tooltip_;
    option_ = other.option_;
    // The kind carries over; the name comes from the list, so an unknown name becomes UNDEF.
    function_.Set(other.function_.Value());
}

void CLink::ReplaceInFiles(const std::wstring& from, const std::wstring& to) {
    if (from.empty())
        return;
    for (std::wstring* field : {&docFile_, &paramFile_, &exeFile_, &folderFile_, &errorFile_})
        ReplaceAll(*field, from, to);
}

void CLink::AppendLinkValue(std::wstring& record, std::wstring linkValue) {
    for (wchar_t& c : linkValue)
        if (c == L'\u00A6')
            c = L'\u00B6';
    record += linkValue;
}
