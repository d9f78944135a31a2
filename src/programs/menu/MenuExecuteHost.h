#pragma once
// The dispatcher's host in the menu program: the shell and messages of the Windows layer plus
// the menu's own dialogs, all owned by the menu window.
#include "win/WinExecuteHost.h"

class MenuExecuteHost : public WinExecuteHost {
public:
    using WinExecuteHost::WinExecuteHost;

    bool AskPassword(std::wstring& password) override;
    bool AskTargetFolder(std::wstring& folder) override;
    bool CopyAppDialog(const std::wstring& parameters, std::wstring& destination,
                       std::wstring& commandLine) override;
    void ShowImageViewer(const std::wstring& picture, const std::wstring& sizing) override;
};
