#pragma once
// A move-only owner of one handle, its kind told by Traits:
//     using Handle = ...;               the raw handle type
//     static Handle Empty();            the value that means "none"
//     static bool Close(Handle);        gives the handle back; false when the system says it failed
// The handle is closed once: when the owner is reset, closed or destroyed. A moved-from owner is
// empty. There is no conversion to the raw handle; Get() shows where it is lent out.
#include <utility>

template <typename Traits> class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other)
            Reset(other.Detach());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Empty(); }

    // Closes the handle held, if any, and takes the new one.
    void Reset(Handle handle = Traits::Empty()) {
        Close();
        handle_ = handle;
    }
    // Closes the handle now. False only when the system reports that closing failed (a file
    // whose last writes could not be flushed); an empty owner closes nothing and says true.
    bool Close() {
        const Handle handle = Detach();
        return handle == Traits::Empty() || Traits::Close(handle);
    }
    // Lets the handle go without closing it; the owner is empty after.
    Handle Detach() { return std::exchange(handle_, Traits::Empty()); }
    // Where a call that hands out a new handle writes it; what was held is closed first.
    Handle* Put() {
        Close();
        return &handle_;
    }

private:
    Handle handle_ = Traits::Empty();
};
