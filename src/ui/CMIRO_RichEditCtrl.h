#pragma once
// A read-only rich edit control that the reader can scroll but not click into: left clicks are
// swallowed, so no caret is placed and nothing is selected. Its contents come in as a stream of
// plain text (ANSI or UTF-16) or RTF bytes.
#include "base/CByteBuffer2.h"
#include "base/Geometry.h"

#include <windows.h>

#include <cstdint>

class CMIRO_RichEditCtrl {
public:
    CMIRO_RichEditCtrl() = default;
    ~CMIRO_RichEditCtrl();
    CMIRO_RichEditCtrl(const CMIRO_RichEditCtrl&) = delete;
    CMIRO_RichEditCtrl& operator=(const CMIRO_RichEditCtrl&) = delete;

    // Makes the control as a child of parent; false when the window cannot be made (or is
    // already there).
    bool Create(DWORD style, const Rect& rect, HWND parent, int id);
    // Replaces the contents by the bytes, read as RTF when rtf is set and as plain text
    // otherwise. Plain text that starts with the UTF-16 mark FF FE is read as UTF-16 without the
    // mark, other plain text in the ANSI code page. False without a window or bytes.
    bool StreamIn(const uint8_t* data, int32_t size, bool rtf);

    HWND Get() const { return hwnd_; }
    // The stream format of the last StreamIn (SF_TEXT or SF_RTF, with SF_UNICODE for UTF-16).
    int Format() const { return format_; }

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR idSubclass, DWORD_PTR refData);
    static DWORD CALLBACK StreamCallback(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done);

    HWND hwnd_ = nullptr;
    CByteBuffer2 data_; // the bytes being streamed in
    int format_ = 0;
    int32_t remaining_ = 0; // bytes of data_ not yet handed to the control
};
