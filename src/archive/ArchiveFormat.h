#pragma once
// Layout of a resource archive and the byte transforms that CFileArchive and CArchiveWriter share:
// both must agree on every offset, on the scramble pattern and on the password key.
#include "base/ByteOrder.h"
#include "base/CCrc32.h"
#include "archive/ScrambleText.h"
#include "base/Text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace archive {

constexpr char kMagic[] = "MIRO-AR";
constexpr size_t kMagicLength = 7;

constexpr size_t kHeaderSize = 32;
constexpr size_t kInfoSize = 64;
constexpr size_t kDirectoryOffset = kHeaderSize + kInfoSize;
constexpr size_t kEntrySize = 256;
constexpr int kMaxEntries = 1000;

// Header fields.
constexpr size_t kCountOffset = 12;
constexpr size_t kKeyCheckOffset = 24;
constexpr size_t kProtectedOffset = 28;

// Directory entry fields.
constexpr size_t kNameField = 240; // NUL-terminated, so at most 239 name bytes
constexpr size_t kSizeOffset = 240;
constexpr size_t kStoredSizeOffset = 244;

// Data blocks are transformed in pieces of this length.
constexpr size_t kPiece = 32;
constexpr size_t kKeyLength = 32;

// Length of the block that holds size bytes: the next multiple of 32 strictly above the size.
constexpr int64_t BlockLength(int64_t size) {
    return (size / static_cast<int64_t>(kPiece) + 1) * static_cast<int64_t>(kPiece);
}

inline int32_t ReadInt32(const uint8_t* p) {
    return static_cast<int32_t>(ReadLe32(p));
}

inline void WriteInt32(uint8_t* p, int32_t value) {
    WriteLe32(p, static_cast<uint32_t>(value));
}

// The pattern XOR-ed onto every 32-byte piece of a block. Scrambling and the password key are
// both such patterns, so a reader can undo both in one pass with their combination.
struct Mask {
    uint64_t words[kPiece / 8] = {};

    Mask operator^(const Mask& other) const {
        Mask result;
        for (size_t i = 0; i < kPiece / 8; ++i)
            result.words[i] = words[i] ^ other.words[i];
        return result;
    }
};

inline Mask MaskOfBytes(const uint8_t (&bytes)[kPiece]) {
    Mask mask;
    std::memcpy(mask.words, bytes, kPiece);
    return mask;
}

// Byte i of every piece is XOR-ed with (NOT scramble text[i]) + i.
inline Mask ScrambleMask() {
    static_assert(sizeof(kScrambleText) >= kPiece + 1, "scramble text too short");
    uint8_t bytes[kPiece];
    for (size_t i = 0; i < kPiece; ++i)
        bytes[i] = static_cast<uint8_t>(~static_cast<uint8_t>(kScrambleText[i]) + i);
    return MaskOfBytes(bytes);
}

// Byte i of every piece is XOR-ed with the low byte of the key's character i.
inline Mask KeyMask(const std::wstring& key) {
    uint8_t bytes[kPiece] = {};
    for (size_t i = 0; i < kPiece && i < key.size(); ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(key[i]) & 0xFF);
    return MaskOfBytes(bytes);
}

// target = source XOR mask, piece by piece from the start of source (they may be the same).
// This loop is the cost of opening an archive: whole pieces go as four 8-byte words held in
// registers, which compilers turn into vector loads and stores.
inline void ApplyMask(const Mask& mask, const uint8_t* source, uint8_t* target, size_t length) {
    const uint64_t m0 = mask.words[0], m1 = mask.words[1], m2 = mask.words[2], m3 = mask.words[3];
    size_t done = 0;
    for (; done + kPiece <= length; done += kPiece) {
        uint64_t w0, w1, w2, w3;
        std::memcpy(&w0, source + done, 8);
        std::memcpy(&w1, source + done + 8, 8);
        std::memcpy(&w2, source + done + 16, 8);
        std::memcpy(&w3, source + done + 24, 8);
        w0 ^= m0;
        w1 ^= m1;
        w2 ^= m2;
        w3 ^= m3;
        std::memcpy(target + done, &w0, 8);
        std::memcpy(target + done + 8, &w1, 8);
        std::memcpy(target + done + 16, &w2, 8);
        std::memcpy(target + done + 24, &w3, 8);
    }
    if (done < length) {
        uint8_t bytes[kPiece];
        std::memcpy(bytes, mask.words, kPiece);
        for (size_t i = 0; done + i < length; ++i)
            target[done + i] = static_cast<uint8_t>(source[done + i] ^ bytes[i]);
    }
}

inline void ApplyMask(const Mask& mask, uint8_t* data, size_t length) {
    ApplyMask(mask, data, data, length);
}

// The longest password the key tells apart: a longer one has its length in two or more digits
// and the key holds only its first 30 characters, so any password sharing them would open the
// archive.
constexpr size_t kMaxPasswordLength = 30;

// The password key: the password's length in decimal digits and the password, repeated up to
// 32 characters. Empty for an empty password.
inline std::wstring PasswordKey(const std::wstring& password) {
    if (password.empty())
        return {};
    std::wstring key = DecimalText(static_cast<int64_t>(password.size())) + password;
    while (key.size() < kKeyLength)
        key += key;
    key.resize(kKeyLength);
    return key;
}

// CRC-32 over the low bytes of the key's characters; 0 for no key.
inline uint32_t KeyCrc(const std::wstring& key) {
    if (key.empty())
        return 0;
    CCrc32 crc;
    crc.BuildTable();
    return crc.TextCrc(key, key.size());
}

} // namespace archive
