#include "ui/DialogText.h"

#include "model/MessageCaption.h"
#include "win/Resources.h"

void ShowStringBox(HWND owner, UINT id) {
    const std::wstring text = LoadResourceString(id);
    MessageBoxW(owner, text.c_str(), kMessageCaption, MB_OK);
}
