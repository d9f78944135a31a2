#pragma once
// A rich edit control of another process read as the test sees it: its text by character
// positions, the format and the place on screen of a character, the paragraph's table flag and
// the first line it shows. The messages take pointers, so their data goes through memory of
// the control's own process.
#include <windows.h>

#include <richedit.h>

#include <string>

namespace steps {

class RemoteRichEdit {
public:
    explicit RemoteRichEdit(HWND control);
    ~RemoteRichEdit();
    RemoteRichEdit(const RemoteRichEdit&) = delete;
    RemoteRichEdit& operator=(const RemoteRichEdit&) = delete;

    bool Ready() const { return memory_ != nullptr; }
    // The text by character positions (not WM_GETTEXT's, whose paragraphs end in CR LF).
    std::wstring Text() const;
    // The characters' shared format (selects them).
    CHARFORMAT2W Format(long begin, long end) const;
    // The paragraph's format at the character (selects it).
    PARAFORMAT2 Paragraph(long position) const;
    // Where the character is drawn, in the control's client coordinates.
    POINT PointOf(long position) const;
    long LineOf(long position) const;
    long FirstVisibleLine() const;

private:
    bool Put(const void* data, size_t size, size_t offset = 0) const;
    bool Get(void* data, size_t size, size_t offset = 0) const;
    void Select(long begin, long end) const;

    HWND control_;
    HANDLE process_ = nullptr;
    char* memory_ = nullptr;
};

// The rich edit control of a window (of either class), or null.
HWND RichEditOf(HWND window);

} // namespace steps
