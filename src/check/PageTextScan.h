#pragma once
// The sections and keys a page text holds, as written: what the checker compares with the keys
// the menu reads. The values the menu reads come through the profile, as the menu reads them;
// the scan keeps each value as written, to tell where the two readers part.
#include <string>
#include <vector>

struct ScannedSection {
    std::wstring name;
    std::vector<std::wstring> keys;    // each once, the first occurrence
    std::vector<std::wstring> written; // for each key, its line's text after the "="
};

// Sections in file order, each once (the first occurrence, the one the menu reads). anyCase: names
// match without regard to case and blanks around names are dropped, and a line ends at CR LF, LF
// or a CR alone (a disk file); otherwise names are exact, a key must start its line and lines
// end at LF (an archive text). Lines ahead of the first section and comment lines (";") are
// skipped.
std::vector<ScannedSection> ScanPageText(const std::wstring& text, bool anyCase);

// Empty for a text whose lines all end with CR LF (the last one may have no end); otherwise a
// message that says what the menu makes of the others. inArchive: the text is a MENU.DAT entry.
std::wstring LineEndsNote(const std::wstring& text, bool inArchive);
