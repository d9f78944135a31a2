#pragma once
// The function dispatcher's host over Win32: the shell, the wait cursor, message boxes and the
// two messages to the menu window. The dialogs are left to the menu program, which overrides
// their methods once it has them.
#include "actions/IExecuteHost.h"
#include "model/MenuMessages.h"

#include <windows.h>

#include <string>
#include <utility>

class WinExecuteHost : public IExecuteHost {
public:
    // The menu window's message that asks it to play a sound file (LPARAM: the file's text,
    // owned by the message: PostedText).
    static constexpr UINT kPlaySoundMessage = MenuMessages::kPlaySound;

    // window (not owned) may be null: then nothing is posted or sent.
    WinExecuteHost(HWND window, std::wstring title) : window_(window), title_(std::move(title)) {}

    int RunShell(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                 const wchar_t* directory) override;
    bool FindProgramFor(const std::wstring& document, std::wstring& program) override;
    void Sleep(unsigned milliseconds) override;
    void WaitCursor(bool on) override;
    void ShowMessage(const std::wstring& text) override;
    bool AskPassword(std::wstring& password) override;
    bool AskTargetFolder(std::wstring& folder) override;
    bool CopyAppDialog(const std::wstring& parameters, std::wstring& destination,
                       std::wstring& commandLine) override;
    void ShowImageViewer(const std::wstring& picture, const std::wstring& sizing) override;
    void PostPlaySound(const std::wstring& file) override;
    void CloseMenu() override;

    HWND Window() const { return window_; }
    const std::wstring& Title() const { return title_; }

private:
    HWND window_;
    std::wstring title_;
};
