// menucheck's entry point: the platform, the console and the command line. The checks are core's
// (ProjectCheck) and run the same on Linux and Windows.
#include "core/Text.h"
#include "tools/menucheck/Menucheck.h"
#include "tools/menupack/ConsoleOutput.h"

#ifdef _WIN32
#include "win/WinPlatform.h"
#else
#include "core/PortableProfileStore.h"
#include "posix/PosixPlatform.h"
#include "tools/menucheck/CaseFoldingFiles.h"

#include <cstdio>
#endif

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    InstallWindowsPlatform();
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    ConsoleOutput output;
    return RunMenucheck(args, output, false);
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

    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(FromUtf8(argv[i]));
    ConsoleOutput output;
    const int status = RunMenucheck(args, output, true);
    std::fflush(stdout);
    return status;
}
#endif
