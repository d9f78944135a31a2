#include "win/CommonControls.h"

namespace commoncontrols {
namespace {

struct Library {
    decltype(&::InitCommonControlsEx) initialise = nullptr;
    decltype(&::SetWindowSubclass) setSubclass = nullptr;
    decltype(&::RemoveWindowSubclass) removeSubclass = nullptr;
    decltype(&::DefSubclassProc) defSubclass = nullptr;
};

template <typename Function>
void Resolve(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Loaded on first use; the manifest's activation context makes this version 6.
const Library& Loaded() {
    static const Library library = [] {
        Library loaded;
        HMODULE module = LoadLibraryW(L"comctl32.dll");
        if (!module)
            return loaded;
        Resolve(module, "InitCommonControlsEx", loaded.initialise);
        Resolve(module, "SetWindowSubclass", loaded.setSubclass);
        Resolve(module, "RemoveWindowSubclass", loaded.removeSubclass);
        Resolve(module, "DefSubclassProc", loaded.defSubclass);
        if (loaded.initialise) {
            INITCOMMONCONTROLSEX controls{sizeof controls, 0xFF};
            loaded.initialise(&controls);
        }
        return loaded;
    }();
    return library;
}

} // namespace

BOOL SetWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    const Library& library = Loaded();
    return library.setSubclass ? library.setSubclass(window, procedure, id, data) : FALSE;
}

BOOL RemoveWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) {
    const Library& library = Loaded();
    return library.removeSubclass ? library.removeSubclass(window, procedure, id) : FALSE;
}

LRESULT DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Library& library = Loaded();
    return library.defSubclass ? library.defSubclass(window, message, wParam, lParam) : 0;
}

} // namespace commoncontrols
