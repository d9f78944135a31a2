// menupack's entry point: the platform, the console and the command line. The commands
// themselves are in Menupack.cpp and run the same on Linux and Windows.
#include "base/Text.h"
#include "cli/ConsoleOutput.h"
#include "programs/menupack/Menupack.h"

#ifdef _WIN32
#include "win/ProgramFolder.h"
#include "win/WinPlatform.h"

#include <windows.h>
#else
#include "posix/PosixPlatform.h"

#include <cstdio>
#include <unistd.h>
#endif

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    InstallWindowsPlatform();
    MenupackSetup setup;
    setup.toolFolder = ProgramFolder();
    ConsoleOutput output;
    return RunMenupack(CommandArguments(argc, argv), output, setup);
}
#else
namespace {

// The folder of the running program: a distribution keeps Menu.exe and Start.exe there.
std::wstring OwnFolder() {
    std::string native(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", native.data(), native.size() - 1);
    native.resize(length > 0 ? static_cast<size_t>(length) : 0);
    std::wstring path = FromUtf8(native);
    for (wchar_t& c : path) {
        if (c == L'/')
            c = L'\\';
    }
    const size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace

int main(int argc, char** argv) {
    InstallPosixPlatform();
    MenupackSetup setup;
    setup.paths = PathStyle::Slashes();
    setup.toolFolder = OwnFolder();
    ConsoleOutput output;
    const int status = RunMenupack(CommandArguments(argc, argv), output, setup);
    std::fflush(stdout);
    return status;
}
#endif
