#pragma once
// Move-only owners of kernel handles: threads, processes and events (null when none), files
// (INVALID_HANDLE_VALUE when none, as CreateFileW says it) and folder searches (FindFirstFileW's
// handle, given back with FindClose).
#include "win/UniqueHandle.h"

#include <windows.h>

struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle handle) { return CloseHandle(handle) != 0; }
};

struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static bool Close(Handle handle) { return CloseHandle(handle) != 0; }
};

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static bool Close(Handle handle) { return FindClose(handle) != 0; }
};

using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFile = UniqueHandle<FileHandleTraits>;
using UniqueFind = UniqueHandle<FindHandleTraits>;
