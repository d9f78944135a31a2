#include "programs/designer/ProjectPath.h"

#include "model/CurrentDirPlaceholder.h"

#include <cwchar>

std::wstring ProjectPath(const std::wstring& folder, const std::wstring& file) {
    std::wstring base = folder;
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/'))
        base.pop_back();
    if (!base.empty() && file.size() > base.size() + 1 &&
        _wcsnicmp(file.c_str(), base.c_str(), base.size()) == 0 &&
        (file[base.size()] == L'\\' || file[base.size()] == L'/'))
        return kCurrentDirPlaceholder + file.substr(base.size());
    return file;
}
