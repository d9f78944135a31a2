#pragma once
// The menu program's command line: only the flag "ROOT=" followed by a folder counts. A flag is a
// parameter written with a leading slash or hyphen; it arrives here without that character.
#include <string>
#include <vector>

class CMyCommandLineInfo {
public:
    void ParseParam(const std::wstring& param, bool isFlag, bool isLast);
    // Parses every argument after the program name; a leading "/" or "-" makes it a flag.
    void ParseArguments(const std::vector<std::wstring>& arguments);

    bool RootGiven() const { return rootGiven_; }
    const std::wstring& LastFlag() const { return lastFlag_; }
    // The folder in the letter case in which it was written.
    const std::wstring& RootFolder() const { return rootFolder_; }

private:
    bool rootGiven_ = false;
    std::wstring lastFlag_;
    std::wstring rootFolder_;
};
