#pragma once
// The launcher's own keys in the medium's Autorun.inf. The file is read as Unicode text (UTF-8
// when it starts with the UTF-8 byte-order mark, otherwise UTF-16 little endian), its lines are
// joined into one record in which U+00B6 ends each line, and keys are looked up in that record
// as plain, case-sensitive substrings: sections and comments are not told apart.
#include <cstddef>
#include <cstdint>
#include <string>

struct AutorunSettings {
    bool read = false;  // the file was there and longer than 25 characters
    std::wstring exe;   // MIRO-EXE
    std::wstring param; // MIRO-PARAM
    std::wstring label; // MIRO-LABEL
    std::wstring info1; // MIRO-INFO1
    std::wstring info2; // MIRO-INFO2
    std::wstring image; // MIRO-IMAGE
    std::wstring doc;   // MIRO-DOC
    // Seconds; 0 when the file was not read (the timers then fire at once), else 1..10.
    int32_t startDelay = 0; // MIRO-DELAY1
    int32_t closeDelay = 0; // MIRO-DELAY2
};

// The file's text as the launcher sees it: each line followed by CR LF, then every CR and LF
// replaced by U+00B6.
std::wstring AutorunRecord(const uint8_t* data, size_t size);

// The keys of a record; nothing is read from a record of 25 characters or fewer (counted with
// the line ends).
AutorunSettings ParseAutorun(const std::wstring& record);

// The most of Autorun.inf that is read; the rest of a longer file is ignored.
constexpr size_t kMaxAutorunBytes = 64 * 1024;

// folder + "\Autorun.inf", read through the platform's file system: its first
// kMaxAutorunBytes bytes.
AutorunSettings ReadAutorunInf(const std::wstring& folder);
