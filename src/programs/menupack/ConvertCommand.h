#pragma once
// menupack convert: rewrites a project's page files in the encoding the menu reads.
#include "cli/ICommandOutput.h"

#include <string>

// Every ".MENU" file below folder that is UTF-8, ANSI (Windows-1252), UTF-16 big-endian or
// UTF-16 without byte-order mark becomes UTF-16 LE with a byte-order mark and CR LF line ends.
// Each file is written next to itself under another name and then moved over the old one, so a
// failure leaves the old file whole. One line per file says what was done. 0 when every file is
// in UTF-16 LE afterwards, 1 when one could not be read, decoded or written.
int ConvertProjectTexts(const std::wstring& folder, ICommandOutput& output);
