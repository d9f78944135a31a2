#include "base/CByteBuffer2.h"

#include "base/Platform.h"

#include <cstring>
#include <new>

namespace {
const wchar_t kNoMemoryText[] = L"Can not allocate enough memory\t";
}

uint8_t* CByteBuffer2::Allocate(int32_t size, bool report) {
    report_ = report;
    data_.reset();
    size_ = 0;
    errorText_.clear();

    if (size >= 0)
        data_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!data_) {
        // No system description comes with a nothrow failure, so the standard text stands in.
        errorText_ = kNoMemoryText;
        if (report_)
            MessageBoxes().Show(errorText_, L"Error", kMbOk | kMbIconError);
        return nullptr;
    }
    size_ = size;
    return data_.get();
}

uint8_t* CByteBuffer2::Assign(int32_t size, const uint8_t* source) {
    if (size > 0 && source == nullptr) {
        Allocate(-1, false);
        return nullptr;
    }
    uint8_t* block = Allocate(size, false);
    if (block != nullptr && size > 0)
        std::memcpy(block, source, static_cast<size_t>(size));
    return block;
}
