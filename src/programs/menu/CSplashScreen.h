#pragma once
// The picture shown in a small centred window before the menu opens; it closes by itself after
// a few seconds, or earlier through its OK button.
#include "ui/CPicture.h"
#include "win/CDialog.h"

#include <string>

class CSplashScreen : public CDialog {
public:
    CSplashScreen(const std::wstring& pictureFile, bool autoClose, int duration);

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void SizeAndCentre();
    void OnPaint();

    std::wstring pictureFile_;
    CPicture picture_;
    bool autoClose_;
    int duration_;
};
