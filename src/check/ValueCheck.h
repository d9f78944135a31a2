#pragma once
// Whether a value is written the way its syntax wants, and if not, what the menu reads instead:
// the getters never refuse a value, they read a malformed one as something else.
#include "check/KnownKeys.h"

#include <string>

// Empty for a value written as its syntax wants (and for syntaxes checked elsewhere: names,
// fonts, files, links); otherwise a message part such as "is not (left,top,right,bottom): the
// menu reads (10,20,0,0), an empty rectangle, and takes the default".
std::wstring MalformedValueNote(ValueSyntax syntax, const std::wstring& value);

// Empty for a value that the page file's reader and the archive's reader read alike; otherwise a
// message naming both readings. written: the line's text after the "="; link: a LINK value,
// whose trailing comment both readers drop; inArchive: the value was read from MENU.DAT.
std::wstring ReadsApartNote(const std::wstring& written, bool link, bool inArchive);
