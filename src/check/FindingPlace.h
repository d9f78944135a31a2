#pragma once
// Where a finding or a file reference stands, as every front end shows it: "FILE [SECTION] KEY",
// the section and key left out when empty.
#include <string>

std::wstring PlaceText(const std::wstring& file, const std::wstring& section,
                       const std::wstring& key);
