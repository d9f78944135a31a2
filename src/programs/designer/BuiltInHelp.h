#pragma once
// The documents built into the designer: the format reference (docs/format.md) and the
// designer's guide (docs/designer.md) with its pictures (docs/images).
#include <string>

// The text of the document; empty when it is not built in.
std::wstring BuiltInFormatReference();
std::wstring BuiltInDesignerGuide();

// A picture the guide names ("images/first-menu.png") as an RTF picture at most widthTwips wide;
// empty when it is not built in or cannot be read.
std::string BuiltInGuidePicture(const std::wstring& source, int widthTwips);

// The resource name of a picture of the guide: its file name in upper case, with "_" for "-"
// and "." ("images/new-project.png" is NEW_PROJECT_PNG).
std::wstring GuidePictureResourceName(const std::wstring& source);
