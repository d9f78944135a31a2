#pragma once
// A move-only owner of one reference to a COM object: Release is called once, when the pointer is
// reset or destroyed. Taking a pointer over does not add a reference: it is the one a creating
// call handed out.
#include "win/UniqueHandle.h"

template <typename T> struct ComReferenceTraits {
    using Handle = T*;
    static Handle Empty() { return nullptr; }
    static bool Close(Handle object) {
        object->Release();
        return true;
    }
};

template <typename T> class ComPtr : public UniqueHandle<ComReferenceTraits<T>> {
public:
    using UniqueHandle<ComReferenceTraits<T>>::UniqueHandle;

    T* operator->() const { return this->Get(); }
    // For the calls that hand out an object as void** (CoCreateInstance, QueryInterface).
    void** PutVoid() { return reinterpret_cast<void**>(this->Put()); }
};
