#pragma once
// What the function dispatcher needs from the shell, the menu window and the dialogs around a
// request. The Windows layer implements it over the menu window; tests record the calls. The
// names keep clear of the Win32 macros (ShellExecute, FindExecutable).
#include <string>

class IExecuteHost {
public:
    virtual ~IExecuteHost() = default;

    // ShellExecute with no owner window and the normal show state. A null pointer is an absent
    // argument (which differs from an empty text). Returns the shell's value: above 32 on
    // success, an error number otherwise.
    virtual int RunShell(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                         const wchar_t* directory) = 0;
    // FindExecutable: the program associated with a document (empty default folder); false
    // when the shell knows none. Whether it names an existing file is the caller's check.
    virtual bool FindProgramFor(const std::wstring& document, std::wstring& program) = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
    virtual void WaitCursor(bool on) = 0;

    // A modal message box with an OK button and the application title.
    virtual void ShowMessage(const std::wstring& text) = 0;
    // The password dialog of a protected archive; false when cancelled.
    virtual bool AskPassword(std::wstring& password) = 0;
    // The unpack target folder dialog, opened with an empty folder; false when cancelled.
    virtual bool AskTargetFolder(std::wstring& folder) = 0;
    // The copy-application dialog filled from the link's parameters. On OK: the destination
    // folder the user confirmed and the command line for the copy program.
    virtual bool CopyAppDialog(const std::wstring& parameters, std::wstring& destination,
                               std::wstring& commandLine) = 0;
    // The modal image viewer with a picture and its sizing text.
    virtual void ShowImageViewer(const std::wstring& picture, const std::wstring& sizing) = 0;

    // Posts the menu window the request to play a sound file. The request carries its own copy
    // of the text: the caller may change or drop it at once. Nothing without a menu window.
    virtual void PostPlaySound(const std::wstring& file) = 0;
    // Closes the menu window synchronously. Nothing without a menu window.
    virtual void CloseMenu() = 0;
};
