#pragma once
// The launcher's document holds no data, only the title that the frame's caption shows after the
// application title.
#include <string>

class CStartDoc {
public:
    explicit CStartDoc(std::wstring title) : title_(std::move(title)) {}
    const std::wstring& Title() const { return title_; }

private:
    std::wstring title_;
};
