#include "programs/start/CStartApp.h"

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    CStartApp app;
    if (!app.InitInstance(instance))
        return app.ExitInstance();
    app.Run();
    return app.ExitInstance();
}

// The library's default answer to a fatal C++ error prints the exception's demangled type name,
// which links the whole demangler (about a sixth of this program). Ending at once says as much to
// a user who cannot see a console anyway.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx
