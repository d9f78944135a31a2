#include "win/ComApartment.h"

#include <objbase.h>

bool EnsureComApartment() {
    thread_local bool entered = false;
    if (entered)
        return true;
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE: already in a single-threaded apartment; RPC_E_CHANGED_MODE: in the multithreaded
    // one. Either way COM works on this thread.
    entered = SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
    return entered;
}
