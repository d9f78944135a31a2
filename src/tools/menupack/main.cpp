// menupack's entry point: the platform, the console and the command line. The commands
// themselves are in Menupack.cpp and run the same on Linux and Windows.
#include "core/Text.h"
#include "tools/menupack/ConsoleOutput.h"
#include "tools/menupack/Menupack.h"

#ifdef _WIN32
#include "win/WinPlatform.h"
#else
#include "posix/PosixPlatform.h"

#include <cstdio>
#endif

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    InstallWindowsPlatform();
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    ConsoleOutput output;
    return RunMenupack(args, output);
}
#else
int main(int argc, char** argv) {
    InstallPosixPlatform();
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(FromUtf8(argv[i]));
    ConsoleOutput output;
    const int status = RunMenupack(args, output);
    std::fflush(stdout);
    return status;
}
#endif
