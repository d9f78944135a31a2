#pragma once
// Shows one picture in a modal window of its own: sized to the picture (at most the work area),
// to a fixed size or to the whole work area, filled with a background colour, the picture fitted
// into it. The user closes it with its close box or Escape.
#include "actions/ImageViewerLayout.h"
#include "ui/CPicture.h"
#include "win/CDialog.h"
#include "win/GdiHandles.h"

#include <string>

class CImageViewerDlg : public CDialog {
public:
    CImageViewerDlg();

    // A project file name: taken from the document (archive first) when there is one.
    void SetPictureFile(const std::wstring& file) { pictureFile_ = file; }
    // "KEY=value;KEY=value" with SIZETYPE, WIDTH, HEIGHT and BGCOLOR.
    void SetSizingText(const std::wstring& text) { sizingText_ = text; }

    const ImageViewerSizing& Sizing() const { return sizing_; }
    int32_t GetShownWidth() const { return shownWidth_; }
    int32_t GetShownHeight() const { return shownHeight_; }
    const CPicture& Picture() const { return picture_; }

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool LoadPicture();
    void Layout();
    void Paint(HDC dc);

    std::wstring pictureFile_;
    CPicture picture_;
    std::wstring sizingText_;
    ImageViewerSizing sizing_;
    UniqueBrush background_;
    int32_t shownWidth_ = 0;
    int32_t shownHeight_ = 0;
};
