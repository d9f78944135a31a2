#pragma once
// The function a button (or a list or popup item) runs when clicked: its kind and the files,
// parameters and texts the action needs. Stored inside a button section as the value of "LINK",
// a record whose entries are separated by U+00A6 instead of U+00B6.
#include "model/Kinds.h"

#include <string>

class CLink {
public:
    static const wchar_t kFunctionSpec[];

    CLink() { Reset(); }

    void Reset();
    // Reads the link keys from a record; the first occurrence of a key wins, so a button's own
    // keys win over the same keys of its appended link.
    void ReadFromRecord(const std::wstring& record);
    void WriteToRecord(std::wstring& record) const;
    static std::wstring KeyList();
    void CopyFrom(const CLink& other);
    // Replaces text in the five file fields.
    void ReplaceInFiles(const std::wstring& from, const std::wstring& to);

    // Appends a "LINK" value to a section record, its U+00A6 separators turned into U+00B6.
    static void AppendLinkValue(std::wstring& record, std::wstring linkValue);

    const std::wstring& LinkText() const { return linkText_; }
    // The kind, and the name as written ("FUNC"); a name outside the list is Undef.
    const CNamedEnum<FunctionKind>& Function() const { return function_; }
    const std::wstring& FunctionName() const { return function_.StoredName(); }
    const std::wstring& DocFile() const { return docFile_; }
    const std::wstring& ParamFile() const { return paramFile_; }
    const std::wstring& ExeFile() const { return exeFile_; }
    const std::wstring& FolderFile() const { return folderFile_; }
    const std::wstring& ErrorFile() const { return errorFile_; }
    const std::wstring& Tooltip() const { return tooltip_; }
    const std::wstring& Option() const { return option_; }

private:
    std::wstring linkText_;
    CNamedEnum<FunctionKind> function_{kFunctionSpec, FunctionKind::Undef};
    std::wstring docFile_;
    std::wstring paramFile_;
    std::wstring exeFile_;
    std::wstring folderFile_;
    std::wstring errorFile_;
    std::wstring tooltip_;
    std::wstring option_;
};
