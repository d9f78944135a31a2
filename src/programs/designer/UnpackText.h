#pragma once
// The designer's words for an unpacking: why it failed, which entries it left out and why, and
// the system's reasons in short.
#include "archive/ArchiveUnpack.h"

#include <string>

// A short reason for a system error number ("the disk is full"); the system's own text for one
// without a short form.
std::wstring SystemErrorText(unsigned long error);

// The message after an unpacking into folder that failed.
std::wstring UnpackFailureText(const ArchiveUnpackResult& result, const std::wstring& folder);

// The message listing the entries an unpacking into folder left out, each with its reason;
// empty when it left out none.
std::wstring LeftOutText(const ArchiveUnpackResult& result, const std::wstring& folder);
