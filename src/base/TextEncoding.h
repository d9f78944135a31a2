#pragma once
// How a project file's bytes are encoded, told apart strictly: the menu reads a disk file as
// UTF-16 when it starts with a byte-order mark and as ANSI otherwise, so a designer's editor that
// saved UTF-8 gives garbled letters. The checker names the encoding; "menupack convert" rewrites
// the file as the menu wants it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TextEncoding {
    Empty,         // no bytes at all
    Utf16Le,       // FF FE, then valid UTF-16 little endian: what the menu reads
    Utf16Be,       // FE FF, then valid UTF-16 big endian
    Utf16LeNoMark, // UTF-16 little endian without a byte-order mark
    Utf8WithMark,  // EF BB BF, then valid UTF-8
    Utf8,          // valid UTF-8 with at least one letter outside ASCII, no mark
    Ascii,         // bytes below 0x80 only (the same in ANSI and UTF-8)
    Ansi,          // anything else without NUL bytes: Windows-1252
    Undecodable,   // a cut or invalid UTF-16 or UTF-8 text after its mark, or binary bytes
};

TextEncoding DetectTextEncoding(const uint8_t* data, size_t size);

// "UTF-8 with byte-order mark", "UTF-16 big-endian", ...
const wchar_t* TextEncodingName(TextEncoding encoding);

// The text the bytes hold (without a byte-order mark); false for Undecodable. ANSI is decoded
// as Windows-1252, whatever the machine's code page.
bool DecodeWithEncoding(const uint8_t* data, size_t size, TextEncoding encoding,
                        std::wstring& text);

// UTF-16 little endian with a byte-order mark, every line ended by CR LF (a lone LF or CR
// becomes CR LF): the form the menu reads.
std::vector<uint8_t> EncodeProjectText(const std::wstring& text);
