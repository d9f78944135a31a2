#pragma once
// Data exchange between a dialog's controls and its values, in one function per dialog that runs
// both ways: into the controls when the dialog opens, out of them when it is confirmed.
#include <windows.h>

#include <string>

class CDataExchange {
public:
    enum class Direction { ToControls, FromControls };

    CDataExchange(HWND dialog, Direction direction) : dialog_(dialog), direction_(direction) {}
    static CDataExchange IntoControls(HWND dialog) { return {dialog, Direction::ToControls}; }
    static CDataExchange OutOfControls(HWND dialog) { return {dialog, Direction::FromControls}; }

    bool ToControls() const { return direction_ == Direction::ToControls; }
    bool FromControls() const { return direction_ == Direction::FromControls; }

    // The text of an edit or any other control with a window text.
    void Text(int id, std::wstring& value) const;
    // A check box or radio button.
    void Check(int id, bool& value) const;
    // A whole number in [low, high], written in decimal. A text left as it was shown keeps the
    // value as it was, in range or not; false when another text is no such number (the value
    // stays then).
    bool Number(int id, int& value, int low, int high) const;

private:
    HWND dialog_;
    Direction direction_;
};
