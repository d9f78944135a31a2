#pragma once
// A file opened for reading, read through the handle as the caller asks; the handle is closed
// with the stream.
#include "base/Platform.h"
#include "win/KernelHandles.h"

#include <utility>

class WinReadStream final : public IReadStream {
public:
    WinReadStream(UniqueFile file, uint64_t size) : file_(std::move(file)), size_(size) {}

    size_t Read(void* buffer, size_t size) override {
        // One call reads at most what a DWORD counts; the caller reads again for the rest.
        const DWORD ask = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD read = 0;
        if (!::ReadFile(file_.Get(), buffer, ask, &read, nullptr))
            return 0;
        return read;
    }
    uint64_t Size() const override { return size_; }

private:
    UniqueFile file_;
    uint64_t size_;
};
