#pragma once
// A text viewer: a plain text or RTF file shown in a read-only, scrollable rich edit control on
// the page. The control is a child window and draws itself; the viewer only enables it when the
// page is first drawn.
#include "ui/CMIRO_RichEditCtrl.h"
#include "ui/CUIBasisObj.h"

#include <memory>
#include <string>

class CUITextViewer : public CUIBasisObj {
public:
    // The object the page plan asks for.
    static MakeFromPlan FromPlan;
    static const Rect kDefaultPosition; // where it lies without a POSITION

    CUITextViewer();
    ~CUITextViewer() override;

    // Reads the viewer's keys from the section record, binds the viewer and makes its control at
    // the position, disabled, with the file's text. Without a control (it could not be made) the
    // viewer shows nothing; the result tells whether the control is there.
    bool Create(const std::wstring& record, HWND parent, int id, const Rect& pageRect);

    void Draw(HDC dc) override;
    void SetRect(int left, int top, int right, int bottom, bool updateNow) override;
    void WriteRecord(std::wstring& record) const override;
    void ReadRecord(const std::wstring& record) override;

    // Replaces the control's text by the file's (an archive entry of the document or a disk
    // file); RTF by the extension "rtf". False when nothing was loaded.
    bool LoadTextFile(const std::wstring& path);

    HWND Control() const;
    const std::wstring& TextFile() const { return textFile_; }
    Color BackgroundColor() const { return bkColor_; }
    bool Frame() const { return frame_; }
    bool HorizontalScrollBar() const { return hScroll_; }
    bool VerticalScrollBar() const { return vScroll_; }
    bool EnabledOnce() const { return enabledOnce_; }

private:
    Color bkColor_ = MakeColor(255, 255, 255);
    std::wstring textFile_;
    bool frame_ = true;
    bool hScroll_ = true;
    bool vScroll_ = true;
    std::unique_ptr<CMIRO_RichEditCtrl> control_;
    bool enabledOnce_ = false;
};
