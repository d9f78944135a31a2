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

// Pictures made ahead of time (the menu decodes its first page's pictures on a second thread
// while its window is being made). The document asks it before it loads a picture itself.
class IPictureSupply {
public:
    virtual ~IPictureSupply() = default;
    // Moves the picture made for name into picture; false when none was made for that name,
    // and then the caller loads it itself.
    virtual bool Take(const std::wstring& name, IPictureTarget& picture) = 0;
};
