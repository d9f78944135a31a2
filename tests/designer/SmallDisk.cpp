#include "SmallDisk.h"

#include "Fixture.h"

#include <windows.h>

namespace {

std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Z: is the Unix root under Wine.
std::wstring WindowsPath(const std::string& unixPath) {
    std::wstring path = L"Z:" + Wide(unixPath);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

int gDisks = 0;

} // namespace

SmallDisk::SmallDisk(int kilobytes) {
    // Wine's process ids are its own, and other Wine prefixes may test at the same time: the
    // clock makes the name unique among them.
    unixRoot_ = "/tmp/designer-disk-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount64()) + "-" + std::to_string(++gDisks);
    root_ = WindowsPath(unixRoot_);
    mounted_ =
        Shell("mkdir -p " + unixRoot_ + " && mount -t tmpfs -o size=" + std::to_string(kilobytes) +
              "k designer-test " + unixRoot_);
}

SmallDisk::~SmallDisk() {
    if (mounted_)
        Shell("umount -l " + unixRoot_);
    Shell("rmdir " + unixRoot_);
}

bool SmallDisk::MakeReadOnly() {
    return mounted_ && Shell("mount -o remount,ro " + unixRoot_);
}

bool SmallDisk::Shell(const std::string& script) {
    // Wine cannot wait for a Unix program it started: the script leaves its exit status in a
    // file, which is waited for instead.
    const std::string status = unixRoot_ + ".status";
    const std::wstring statusPath = WindowsPath(status);
    DeleteFileW(statusPath.c_str());
    std::wstring command = L"sh -c \"" + Wide(script) + L"; echo $? > " + Wide(status) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string result;
    for (int waited = 0; waited < 20000; waited += 50) {
        result = fixture::ReadBytes(statusPath);
        if (result.find('\n') != std::string::npos)
            break;
        Sleep(50);
    }
    DeleteFileW(statusPath.c_str());
    return result == "0\n";
}
