#pragma once
// A move-only owner of a block the shell or COM allocated with the task allocator (an item id
// list, a string it returned), freed with CoTaskMemFree.
#include "win/UniqueHandle.h"

#include <objbase.h>

template <typename T> struct CoTaskMemTraits {
    using Handle = T*;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle block) {
        CoTaskMemFree(block);
        return true;
    }
};

template <typename T> using UniqueCoTaskMem = UniqueHandle<CoTaskMemTraits<T>>;
