#pragma once
// The pixel size of a picture file from its header alone: BMP, PNG, GIF and JPEG, the formats a
// menu project uses. For tools that check a project without a picture loader.
#include <cstddef>
#include <cstdint>

// False when the bytes are none of these formats, or the header is cut short. A bitmap file
// counts only when it is complete, as the menu hands no other to the picture loader.
bool ReadPictureSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height);
