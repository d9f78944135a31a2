#pragma once
// The menu a test run started: Menu.exe on the project's folder ("/ROOT="), its window brought to
// the front once it shows. A new run first closes the menu of the last one, so that only the
// project as last saved is on screen.
#include "win/KernelHandles.h"

#include <windows.h>

#include <string>

class CTestRun {
public:
    CTestRun() = default;
    // The menu goes on running; only the handle is let go.
    ~CTestRun();
    CTestRun(const CTestRun&) = delete;
    CTestRun& operator=(const CTestRun&) = delete;

    // Closes the last run's menu if it still runs, then starts program with "/ROOT=root" in the
    // folder root. owner's timer brings the menu's first window to the front. False with the
    // system's reason in error.
    bool Start(HWND owner, const std::wstring& program, const std::wstring& root,
               std::wstring& error);
    bool Running() const;
    // The designer went to the background (the menu came up by itself, or the user went
    // elsewhere): the menu is no longer brought to the front, so a late look never takes the
    // foreground from where the user is now.
    void StopBringingToFront(HWND owner);

    // The command line of a run (the program and the flag, each quoted as needed).
    static std::wstring CommandLine(const std::wstring& program, const std::wstring& root);

private:
    // Asks the menu's windows to close (Escape's way out) and ends it when it has not gone after
    // a few seconds (a function's dialog may hold it).
    void CloseRunning();
    void Release();

    UniqueKernelHandle process_;
    DWORD processId_ = 0;
};
