// menucheck's entry point: the platform, the console and the command line. The checks are core's
// (ProjectCheck) and run the same on Linux and Windows.
#include "cli/ConsoleOutput.h"
#include "programs/menucheck/Menucheck.h"

#ifdef _WIN32
#include "win/WinPlatform.h"
#else
#include "base/PortableProfileStore.h"
#include "medium/CaseFoldingFiles.h"
#include "posix/PosixPlatform.h"

#include <cstdio>
#endif

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    InstallWindowsPlatform();
    // The check only reads: a page's file is checked against its index once per page, not at
    // each of its thousands of keys.
    const ProfileReadBatch batch;
    ConsoleOutput output;
    return RunMenucheck(CommandArguments(argc, argv), output, PathStyle::Backslashes());
}
#else
int main(int argc, char** argv) {
    // A project made on Windows names its files without regard to letter case, and the project
    // files are read the way Windows reads them.
    InstallPosixPlatform();
    static CaseFoldingFiles files(Files());
    static PortableProfileStore profiles;
    Platform platform;
    platform.files = &files;
    platform.profiles = &profiles;
    InstallPlatform(platform);

    ConsoleOutput output;
    const int status = RunMenucheck(CommandArguments(argc, argv), output, PathStyle::Slashes());
    std::fflush(stdout);
    return status;
}
#endif
