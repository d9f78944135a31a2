// Feeds one input to the icon file reader, then checks every usable image against the file's
// bytes and makes the choice at a few screen depths. Sanitizers catch memory faults; the checks
// below catch addresses that would send the icon maker past an image.
#include "model/IconFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto record = ParseIconFile(data, size);
    if (!record)
        return 0;
    Check(record->bytes.size() == size);
    Check(!record->images.empty());
    bool anyUsable = false;
    for (const IconImage& image : record->images) {
        Check(image.size >= kBitmapInfoHeaderSize);
        Check(image.offset <= size && image.size <= size - image.offset);
        // The whole image is readable (ASan checks the reads).
        const uint8_t* bytes = record->ImageBytes(image);
        volatile unsigned sum = 0;
        for (size_t i = 0; i < image.size; ++i)
            sum = sum + bytes[i];
        if (!image.usable)
            continue;
        anyUsable = true;
        Check(image.width > 0 && image.height > 0 && image.colorDepth >= 0);
        Check(image.colorBits >= kBitmapInfoHeaderSize && image.colorBits <= image.mask);
        const uint64_t row = (static_cast<uint64_t>(image.width) + 31) / 32 * 4;
        Check(image.mask <= image.size &&
              row * static_cast<uint64_t>(image.height) <= image.size - image.mask);
        Check(FindDibBits(bytes, image.size) == static_cast<int64_t>(image.colorBits));
    }
    Check(anyUsable);
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        for (int width : {static_cast<int>(kBigIconWidth), static_cast<int>(kSmallIconWidth)}) {
            const int chosen = ChooseIconImage(*record, width, depth);
            Check(chosen >= -1 && chosen < static_cast<int>(record->images.size()));
            Check(chosen < 0 || record->images[static_cast<size_t>(chosen)].usable);
        }
    }
    return 0;
}
