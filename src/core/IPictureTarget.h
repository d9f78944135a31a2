#pragma once
// What the document loads a picture into: from the bytes of an archive entry, or from a disk
// file. The picture classes of the user interface implement it.
#include <cstddef>
#include <cstdint>
#include <string>

class IPictureTarget {
public:
    virtual ~IPictureTarget() = default;
    virtual bool LoadFromMemory(const uint8_t* data, size_t size) = 0;
    virtual bool LoadFromFile(const std::wstring& path) = 0;
};
