#pragma once
// One key file (a menu page) kept line for line, so that an editor can change a few keys and write
// the file back without disturbing anything else: sections, unknown keys, comments and blank lines
// stay as they were. A line ends at CR LF, LF or a CR alone, as the private-profile reader ends
// it; an unchanged file is given back byte for byte, a changed one ends every line with CR LF.
// Names match as the private-profile reads match them (without regard to case, blanks around them
// ignored, the first section and key of a name count), so what the document answers is what the
// menu reads from the same file.
#include "base/FileReplace.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One line of the file with the end it had ("\r\n", "\n", "\r", or "" for a last line without
// one).
struct KeyFileLine {
    std::wstring text;
    std::wstring end;
    bool operator==(const KeyFileLine& o) const { return text == o.text && end == o.end; }
};

// One change of the document: at line `at`, the lines `removed` were replaced by `inserted`.
// Enough to take the change back or make it again, without a copy of the whole file.
struct KeyFileEdit {
    size_t at = 0;
    std::vector<KeyFileLine> removed;
    std::vector<KeyFileLine> inserted;
};

// A short English sentence for the error, for tools and logs; programs show their own texts.
const wchar_t* SaveResultText(FileReplaceResult error);

class CKeyFileDocument {
public:
    // How the bytes were encoded. A file with a UTF-16 little-endian byte-order mark is read as
    // UTF-16; any other one as the platform reads a project text (DecodeText: another byte-order
    // mark, else the ANSI code page). Such a file is given back byte for byte until it is
    // changed, and written as UTF-16 LE with byte-order mark from then on.
    enum class Encoding { kUtf16Le, kOther };

    CKeyFileDocument() = default;

    // Takes any bytes; never fails. An odd last byte of a UTF-16 file is kept for the round trip.
    void Parse(const std::vector<uint8_t>& bytes);
    // Reads the file through the platform's file system; false when it cannot be read.
    bool Load(const std::wstring& path);
    // The file's bytes: the same bytes that were parsed while nothing changed.
    std::vector<uint8_t> Serialize() const;
    // Has every line that ends end with CR LF from now on (also when nothing else changes); an
    // edit that can be taken back is not recorded. Nothing happens to a page whose lines all
    // end so already: it is still given back byte for byte.
    void EndLinesWithCrLf();
    // Rewrites every key's line that the archive reader reads otherwise than the disk reader
    // (blanks before the key or around the "=" and the value, quotes around the value) as Set
    // writes it, with the value the disk reader reads; a line whose value has no such form (it
    // reads apart even so) stays. Not recorded as an edit, like EndLinesWithCrLf.
    void WriteLinesAsBothReadersRead();
    // Writes Serialize() to path atomically: a temporary file in the same folder, then renamed
    // over the old one. On failure the old file is left as it was and the temporary file removed.
    FileReplaceResult Save(const std::wstring& path) const;

    Encoding GetEncoding() const { return encoding_; }
    const std::vector<KeyFileLine>& Lines() const { return lines_; }

    // Section names as written, in file order (a name written twice is listed twice).
    std::vector<std::wstring> Sections() const;
    bool HasSection(const std::wstring& section) const;
    // Key names as written in the first section of that name, in file order.
    std::vector<std::wstring> Keys(const std::wstring& section) const;
    bool HasKey(const std::wstring& section, const std::wstring& key) const;
    // The value as the menu reads it from a disk file (blanks around it removed, matching quotes
    // taken off, cut after 4093 characters); the default when the key or its value is missing.
    std::wstring Get(const std::wstring& section, const std::wstring& key,
                     const std::wstring& defaultValue = std::wstring()) const;
    // The value as written after the "=", with a trailing comment and blanks.
    std::wstring RawValue(const std::wstring& section, const std::wstring& key) const;

    // Changes a key in its place, written as both readers read it (the key at the line's start,
    // no blanks around the "="; a trailing "/* ... */" comment stays), else adds it at the end of
    // its section (ahead of the blank lines that close it), else adds the section at the end of the
    // file. False, and nothing changes, for a name or value that would break the file's lines
    // (empty name, a line break, "=" in a key, "]" in a section name, "[" starting a key), and for
    // a value that the disk and the archive readers read differently (blanks at its ends, matching
    // quotes around it: ValueReadsAlike).
    bool Set(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    // Removes the key's line from the first section of that name; false when there is none.
    bool RemoveKey(const std::wstring& section, const std::wstring& key);
    // Removes every section of that name with all its lines (up to the next section); false when
    // there is none. Every one goes, so that no later copy takes the removed one's place.
    bool RemoveSection(const std::wstring& section);
    // Adds an empty section at the end of the file; false when there is one of that name or the
    // name is not valid.
    bool AddSection(const std::wstring& section);
    // Replaces count lines from at (as far as there are) by lines: a file that changed elsewhere
    // taken over as one edit.
    void ReplaceLines(size_t at, size_t count, std::vector<KeyFileLine> lines);

    // The page as the menu reads it, as a text for CProfile::OpenText, whose reader is strict
    // (exact case, no blanks): every first section and its first keys, names in the case the
    // readers ask for, values as Get gives them. An empty value is left out: the strict reader
    // gives the default for it, which is the same for every reader that asks with an empty one.
    std::wstring ProfileText() const;

    // Every change above is recorded here until taken, so that an editor can store it as an undo
    // step: TakeEdits hands the changes over in the order they were made.
    std::vector<KeyFileEdit> TakeEdits();
    // Takes back changes (last first) or makes them again (first first), without recording them.
    void Revert(const std::vector<KeyFileEdit>& edits);
    void Reapply(const std::vector<KeyFileEdit>& edits);

    // Counts every change, taken back ones too: a cheap test whether anything changed.
    uint64_t Revision() const { return revision_; }

private:
    void Replace(size_t at, size_t count, std::vector<KeyFileLine> lines, bool record);
    void IndexHeaders();
    bool FindSection(const std::wstring& section, size_t& header, size_t& end) const;

    std::vector<KeyFileLine> lines_;
    // The section headers' lines in order, and for each name (upper case) its first one.
    std::vector<size_t> headers_;
    std::unordered_map<std::wstring, size_t> firstHeader_;
    Encoding encoding_ = Encoding::kUtf16Le;
    bool oddByte_ = false;
    uint8_t lastByte_ = 0;
    std::vector<uint8_t> original_; // the bytes of a kOther file, given back until a change
    bool changed_ = false;
    std::vector<KeyFileEdit> pending_;
    uint64_t revision_ = 0;
};
