#pragma once
// Whether a value is written the way its syntax wants, and if not, what the menu reads instead:
// the getters never refuse a value, they read a malformed one as something else.
#include "check/KnownKeys.h"

#include <string>

// Empty for a value written as its syntax wants (and for syntaxes checked elsewhere: names,
// fonts, files, links); otherwise a message part such as "is not (left,top,right,bottom): the
// menu reads (10,20,0,0), an empty rectangle, and takes the default".
std::wstring MalformedValueNote(ValueSyntax syntax, const std::wstring& value);
