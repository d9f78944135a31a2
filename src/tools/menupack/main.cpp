// menupack's entry point: the platform, the console and the command line. The commands
// themselves are in Menupack.cpp and run the same on Linux and Windows.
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
    ConsoleOutput output;
    return RunMenupack(CommandArguments(argc, argv), output);
}
#else
int main(int argc, char** argv) {
    InstallPosixPlatform();
    ConsoleOutput output;
    const int status = RunMenupack(CommandArguments(argc, argv), output);
    std::fflush(stdout);
    return status;
}
#endif
