#pragma once
// Marks on the way from a program's start to its first paint, to see where the start-up time
// goes. Built in only with the CMake option MENU_STARTUP_TRACE; they are debug-output texts, which
// scripts/startup-phases collects through Wine's debug channel with time stamps.
#include <windows.h>

#ifdef MENU_STARTUP_TRACE
inline void StartupMark(const char* what) {
    OutputDebugStringA(what);
}
#else
inline void StartupMark(const char*) {}
#endif
