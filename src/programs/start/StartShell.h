#pragma once
// The shell calls of the launcher. The shell library is loaded when it is first needed: loading
// it is a good part of a small program's start, and the launcher needs it only after its window
// has been painted (or to open an HTML page instead of showing one).
#include <string>

// ShellExecute with the verb "open", no owner window and a normal window; the working folder is
// the file's folder (none when the path has no folder part). The result is not reported: the
// launcher says nothing when a start fails.
void ShellOpen(const std::wstring& file, const std::wstring& parameters);

// The application user model id for the taskbar; nothing on systems without the call.
void SetAppUserModelId(const wchar_t* id);
