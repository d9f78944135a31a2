#pragma once
// How a command-line tool shows a path. Core works with "\"-separated paths everywhere; on Linux
// a user typed "/home/user/x.dat" and must read it back in that form, not as "\home\user\x.dat".
// Each tool holds the style of the system it runs on.
#include <string>

class PathStyle {
public:
    // Core's own form, as Windows writes paths.
    static PathStyle Backslashes() { return PathStyle(false); }
    // "/" between folders, as Linux writes paths.
    static PathStyle Slashes() { return PathStyle(true); }

    bool UsesSlashes() const { return slashes_; }
    // The core path as the user writes it.
    std::wstring Shown(std::wstring path) const;
    // Shown in double quotes.
    std::wstring Quoted(const std::wstring& path) const;
    // A message from core with the paths it quotes below folder (a core path) shown as Shown
    // does; other quoted texts (names and values as the designer wrote them) stay as they are.
    std::wstring Message(const std::wstring& message, const std::wstring& folder) const;

private:
    explicit PathStyle(bool slashes) : slashes_(slashes) {}

    bool slashes_;
};
