#include "programs/designer/DesignerSettings.h"

#include "base/PathUtil.h"
#include "base/Platform.h"

std::wstring DesignerSettingsFile(const std::wstring& name) {
    std::wstring folder;
    if (!Files().GetEnvironment(L"APPDATA", folder) || folder.empty())
        return std::wstring();
    return JoinPath(folder, L"Kestrane\\Designer\\" + name);
}
