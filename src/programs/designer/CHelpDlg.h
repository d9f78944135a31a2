#pragma once
// A help document in a window of its own, formatted for reading (headings, tables, code, lists,
// pictures) and with working links: one to a heading scrolls there, a web or mail address opens
// through the system, nothing else is followed. It stays open beside the designer, resizes,
// comes back where it was last, and Escape or Close end it. The format reference's window has a
// button that shows the whole reference instead of one entry.
#include "edit/MarkdownRtf.h"
#include "win/CDialog.h"

#include <map>
#include <string>
#include <vector>

class CHelpDlg final : public CDialog {
public:
    enum class Document { FormatReference, DesignerGuide };

    // text: the Markdown to show first; whole: all of the document (the whole reference).
    CHelpDlg(Document document, std::wstring text, std::wstring whole);
    // Shows another entry in the open window.
    void ShowEntry(const std::wstring& text) { ShowText(text); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool PreTranslateMessage(MSG& msg) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    struct LinkRange {
        long begin;
        long end;
        std::wstring target;
    };

    void ShowText(const std::wstring& text);
    // Finds where the marks' texts are and makes the links clickable.
    void PlaceMarks(const std::vector<RtfMark>& marks);
    void Follow(const std::wstring& target);
    void Arrange();
    void RestorePlace();
    void StorePlace() const;

    Document document_;
    std::wstring text_;
    std::wstring whole_;
    bool showingWhole_ = false;
    std::vector<LinkRange> links_;
    std::map<std::wstring, long> headings_; // anchor -> position
};
