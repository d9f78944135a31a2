#pragma once
// Rewrites a project's page files in the encoding the menu reads, as "menupack convert" does.
#include "base/TextEncoding.h"

#include <string>
#include <vector>

enum class ConversionOutcome {
    kConverted,    // from: the encoding it was in
    kAlreadyUtf16, // in UTF-16 LE already: left alone
    kEmpty,        // no bytes: left alone
    kNotRegular,   // not a regular file that can be read (a link is never rewritten)
    kUndecodable,  // neither UTF-16, UTF-8 nor ANSI text: left alone
    kCannotWrite,  // could not be replaced: left as it was
};

struct PageFileConversion {
    std::wstring name; // relative to the folder
    ConversionOutcome outcome = ConversionOutcome::kConverted;
    TextEncoding from = TextEncoding::Utf16Le;

    bool Failed() const;
};

struct PageTextsResult {
    bool folderFound = true;
    std::vector<PageFileConversion> files; // sorted by name, folder by folder

    size_t Count(ConversionOutcome outcome) const;
    size_t Failures() const;
};

// Every ".MENU" file below folder (a core path) that is UTF-8, ANSI (Windows-1252), UTF-16
// big-endian or UTF-16 without byte-order mark becomes UTF-16 LE with a byte-order mark and CR LF
// line ends. Each file is written next to itself under another name and then moved over the old
// one, so a failure leaves the old file whole.
PageTextsResult ConvertPageTexts(const std::wstring& folder);
