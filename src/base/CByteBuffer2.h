#pragma once
// One owned block of heap memory. Allocation failures come back as a null result; on request the
// user is told in a message box as well.
#include <cstdint>
#include <memory>
#include <string>

class CByteBuffer2 {
public:
    CByteBuffer2() = default;
    virtual ~CByteBuffer2() = default;
    CByteBuffer2(const CByteBuffer2&) = delete;
    CByteBuffer2& operator=(const CByteBuffer2&) = delete;

    // Frees the current block and allocates size bytes (contents undefined). A negative size or
    // a failed allocation gives null and size 0; with report set the user sees a message box.
    uint8_t* Allocate(int32_t size, bool report);
    // As Allocate without report, then copies size bytes of source into the new block.
    uint8_t* Assign(int32_t size, const uint8_t* source);

    uint8_t* Data() const { return data_.get(); }
    int32_t Size() const { return size_; }
    // Why the last allocation failed; empty after a success.
    const std::wstring& ErrorText() const { return errorText_; }

private:
    std::unique_ptr<uint8_t[]> data_;
    int32_t size_ = 0;
    std::wstring errorText_;
    bool report_ = false;
};
