#pragma once
// A file opened for reading, read through the handle as the caller asks; the handle is closed
// with the stream. Kept in a header so that the launcher uses it without the whole platform.
#include "base/Platform.h"

#include <windows.h>

class WinReadStream final : public IReadStream {
public:
    WinReadStream(HANDLE file, uint64_t size) : file_(file), size_(size) {}
    ~WinReadStream() override { CloseHandle(file_); }
    WinReadStream(const WinReadStream&) = delete;
    WinReadStream& operator=(const WinReadStream&) = delete;

    size_t Read(void* buffer, size_t size) override {
        // One call reads at most what a DWORD counts; the caller reads again for the rest.
        const DWORD ask = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD read = 0;
        if (!::ReadFile(file_, buffer, ask, &read, nullptr))
            return 0;
        return read;
    }
    uint64_t Size() const override { return size_; }

private:
    HANDLE file_;
    uint64_t size_;
};
