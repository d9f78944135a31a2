#pragma once
// Builds a medium from the open project: the layout, the output folder, the menu's password,
// whether the checker's errors may pass and the launcher's window are chosen here; a medium built
// before into the folder is replaced only when the designer says so; the layout then runs on a
// worker thread whose lines show in the dialog, and its report (findings, every file written)
// follows. Cancel stops the worker and closes only once it has stopped, with nothing written.
#include "medium/MediumLayout.h"
#include "win/CDialog.h"
#include "win/KernelHandles.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

class CMediumDialog final : public CDialog {
public:
    // project holds RESOURCE\START.MENU; programs holds Menu.exe and Start.exe; folder is the
    // output folder proposed, launcher the launcher window of the last medium built.
    CMediumDialog(std::wstring project, std::wstring programs, std::wstring folder,
                  LauncherKeys launcher = LauncherKeys());
    ~CMediumDialog() override;

    // The output folder of the last medium written; empty when none was.
    const std::wstring& WrittenFolder() const { return written_; }
    // The launcher window of the last medium written.
    const LauncherKeys& Launcher() const { return writtenLauncher_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    struct Job {
        MediumOptions options;
        std::atomic<bool> cancel{false};
        MediumResult result;
        HWND dialog = nullptr;
    };
    static DWORD WINAPI RunJob(void* job);

    void EnableInputs(bool enable);
    void AddLine(const std::wstring& line, bool progress);
    void OnDone();
    void WaitForWorker();
    bool Checked(int id) const;
    // Says why the medium cannot be built and goes back to the field.
    void Refuse(UINT textId, int fieldId);

    std::wstring project_;
    std::wstring programs_;
    std::wstring folder_;
    std::wstring written_;
    LauncherKeys launcher_; // set in the launcher window dialog
    LauncherKeys writtenLauncher_;
    std::unique_ptr<Job> job_;
    UniqueKernelHandle worker_;
    bool closeWhenDone_ = false;
    bool lastLineProgress_ = false;
};
