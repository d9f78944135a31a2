#pragma once
// The launcher's application object: reads Autorun.inf beside the program, decides what to start,
// opens an HTML start page at once or shows the waiting window, and owns the settings that the
// window reads.
#include "base/Platform.h"
#include "ui/CPicture.h"

#include <windows.h>

#include <memory>
#include <string>

class CMainFrame;
class StartFileSystem;

struct StartSettings {
    bool programFound = false;
    std::wstring program;
    std::wstring parameters;
    std::wstring label;
    std::wstring info1;
    std::wstring info2;
    int startDelay = 0; // seconds
    int closeDelay = 0;
    bool imageShown = false;
    bool german = false;
};

class CStartApp {
public:
    CStartApp();
    ~CStartApp();

    // True when the window is shown and the message loop is to run; false to end at once.
    bool InitInstance(HINSTANCE instance);
    // Runs until the window has closed; the exit code.
    int Run();
    // Releases the picture and shuts OLE down; the exit code.
    int ExitInstance();

    const StartSettings& Settings() const { return settings_; }
    CPicture& StartPicture() { return picture_; }

private:
    // Fills the settings; the HTML page to open instead of the window, if any.
    std::wstring ReadSettings();

    std::unique_ptr<StartFileSystem> files_;
    std::unique_ptr<ScopedPlatform> platform_; // core reaches the files through it
    bool oleReady_ = false;
    int exitCode_ = 0;
    std::wstring folder_;
    StartSettings settings_;
    CPicture picture_;
    std::unique_ptr<CMainFrame> frame_;
};
