#pragma once
// Adding a resource to a Windows program file without Windows: the program's resource tree is
// read, the new resource is put into it (replacing one of the same type and name), and the whole
// tree is written into a new section at the end of the image, which the resource data directory
// then names. Used to build a single-file menu from Linux and from Windows alike.
#include <cstdint>
#include <string>
#include <vector>

// type and name are resource names as strings ("PROJECTFILE", "FILE_1"); "#123" stands for the
// number 123, as FindResource takes it. New names are stored upper-cased, as the resource compiler
// stores them. language is a LANGID (0 = neutral). A section added by an earlier call is rebuilt
// rather than another added. False with error set when the program is not a PE image this can
// handle: malformed, signed (a certificate), or without room for another section header.
bool EmbedResource(const std::vector<uint8_t>& program, const std::wstring& type,
                   const std::wstring& name, uint16_t language, const std::vector<uint8_t>& data,
                   std::vector<uint8_t>& result, std::wstring& error);

// Finds a resource by string type and name in a PE image (any language), for checks and tests.
bool FindResourceData(const std::vector<uint8_t>& program, const std::wstring& type,
                      const std::wstring& name, std::vector<uint8_t>& data);

// One resource of a PE image, in the order of its resource tree; numbers read "#123".
struct PeResourceInfo {
    std::wstring type;
    std::wstring name;
    uint32_t language = 0;
    uint32_t size = 0;
};

// Every resource of a PE image in tree order. False with error set when the image or its
// resource tree is malformed.
bool ListResources(const std::vector<uint8_t>& program, std::vector<PeResourceInfo>& resources,
                   std::wstring& error);
