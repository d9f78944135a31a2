#pragma once
// A rich edit control: Msftedit's (rich edit 4.1 and later, which lays out RTF tables) where the
// system has it, else riched20's. Filled from RTF; its text is read and formatted by character
// positions, as the control counts them.
#include "win/CWindow.h"

#include <richedit.h>

#include <string>

class CRichEdit : public CWindow {
public:
    using CWindow::CWindow;

    // A read-only child of parent with that id over rect; a null control when neither library
    // loads.
    static CRichEdit CreateReadOnly(HWND parent, int id, const RECT& rect);

    // Replaces the text by the RTF document; false when the control did not take it.
    bool SetRtf(const std::string& rtf) const;
    // The number of characters it holds.
    long Length() const;
    // The characters from begin to end.
    std::wstring TextRange(long begin, long end) const;
    // The format the characters from begin to end share (dwMask says which parts they share).
    CHARFORMAT2W FormatOf(long begin, long end) const;
    // Makes the characters from begin to end a link: drawn as one, and reported by EN_LINK.
    void MakeLink(long begin, long end) const;
    // Puts the caret at position and scrolls its line to the top of the control.
    void ScrollToTop(long position) const;
    // The control's width for text in twips (without its scroll bar).
    int TextWidthTwips() const;
};
