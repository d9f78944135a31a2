#pragma once
// The font faces every Windows PC has since Windows 7 without anything installed. A menu asks for
// its fonts by face name; on a PC without the face the system quietly shows another one.
#include <string>

// True when the face (letter case aside) is one of them.
bool IsStandardFontFace(const std::wstring& face);
