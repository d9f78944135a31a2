#pragma once
// The system dialogs the settings dialogs open: the open dialog for a file of the project and the
// colour dialog.
#include "edit/FileKind.h"

#include <windows.h>

#include <string>

// The open dialog for a file of the kind: titled and filtered for it ("Choose a picture"), opening
// in the folder last used for the kind (the project's folder the first time), which the folder
// chosen becomes. On OK, file is the chosen file as the project writes it.
bool ChooseProjectFile(HWND owner, const std::wstring& projectFolder, FileKind kind,
                       std::wstring& file);
// The colour dialog, opened at colour; false when it was cancelled.
bool ChooseColour(HWND owner, COLORREF& colour);
