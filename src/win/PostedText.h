#pragma once
// A text that travels with a posted message. The message owns a copy of the text, so nothing the
// sender changes afterwards reaches the receiver; the receiver takes the copy over.
#include <windows.h>

#include <string>

namespace PostedText {

// Posts the message with a copy of the text as LPARAM; false when it could not be posted (the
// copy is freed then).
bool Post(HWND window, UINT message, WPARAM wParam, const std::wstring& text);
// Takes over the copy that a posted message carries; empty for none.
std::wstring Take(LPARAM lParam);
// Frees the copies of the window's messages of that number that still wait in this thread's
// queue: a window that goes away leaves none behind.
void Discard(HWND window, UINT message);

} // namespace PostedText
