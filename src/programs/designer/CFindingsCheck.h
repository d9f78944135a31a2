#pragma once
// Checks the project on a thread of its own, so the window answers input while a large project is
// read. Each check has a number; the result travels with a posted message that owns it (the
// window takes it over with Take), and a result whose number is not the latest is dropped. The
// owner waits for its threads when it goes away: nothing runs on after the window.
#include "check/ProjectCheck.h"
#include "win/KernelHandles.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CFindingsCheck {
public:
    CFindingsCheck() = default;
    ~CFindingsCheck();
    CFindingsCheck(const CFindingsCheck&) = delete;
    CFindingsCheck& operator=(const CFindingsCheck&) = delete;

    // Starts a check of the project at path; its result is posted to window as message with the
    // check's number as WPARAM. Without a thread to spare the check runs here before it returns.
    void Start(HWND window, UINT message, const std::wstring& path);
    // The result a posted message carries, when it is the latest check's; null for an older one.
    std::unique_ptr<ProjectCheckResult> Take(WPARAM number, LPARAM result) const;
    // Frees the results of checks still waiting in the window's queue.
    static void Discard(HWND window, UINT message);
    // Waits for every check that still runs.
    void WaitForAll();

private:
    struct Job {
        HWND window;
        UINT message;
        WPARAM number;
        std::wstring path;
    };
    static DWORD WINAPI Run(void* job);
    static void CheckAndPost(const Job& job);
    void ForgetFinished();

    std::vector<UniqueKernelHandle> threads_;
    WPARAM started_ = 0;
};
