#pragma once
// The sections and keys a page text holds, as written: what the checker compares with the keys
// the menu reads. Values are not kept; the checker reads them through the profile, as the menu
// does.
#include <string>
#include <vector>

struct ScannedSection {
    std::wstring name;
    std::vector<std::wstring> keys; // each once, the first occurrence
};

// Sections in file order, each once (the first occurrence, the one the menu reads). anyCase: names
// match without regard to case and blanks around names are dropped (a disk file); otherwise
// names are exact and a key must start its line (an archive text). Lines ahead of the first
// section and comment lines (";") are skipped.
std::vector<ScannedSection> ScanPageText(const std::wstring& text, bool anyCase);
