#pragma once
// Where menupack's commands write: results to the output, messages to the error stream, and
// progress lines that a terminal may redraw in place.
#include <string>

class ICommandOutput {
public:
    virtual ~ICommandOutput() = default;
    // One line each, without its line end.
    virtual void Out(const std::wstring& line) = 0;
    virtual void Err(const std::wstring& line) = 0;
    virtual void Progress(const std::wstring& line) { Err(line); }
    // Called once a command has written its last progress line.
    virtual void EndProgress() {}
};
