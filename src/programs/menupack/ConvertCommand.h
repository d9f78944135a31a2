#pragma once
// menupack convert: rewrites a project's page files in the encoding the menu reads.
#include "cli/ICommandOutput.h"
#include "cli/PathStyle.h"

#include <string>

// One line per file says what was done (see ConvertPageTexts). 0 when every file is in UTF-16 LE
// afterwards, 1 when one could not be read, decoded or written.
int ConvertProjectTexts(const std::wstring& folder, const PathStyle& paths, ICommandOutput& output);
