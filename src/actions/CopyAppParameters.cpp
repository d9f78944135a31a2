#include "actions/CopyAppParameters.h"

#include "base/PathUtil.h"

namespace {

// Removes one switch with its value from parameters and returns the value (empty when the
// switch is absent).
std::wstring ExtractSwitch(std::wstring& parameters, const std::wstring& name) {
    const size_t at = parameters.find(name);
    if (at == std::wstring::npos)
        return {};
    const size_t start = at + name.size();
    // A " /" right at the start of the value does not end it: the value has at least one
    // character before the next switch.
    size_t end = parameters.find(L" /", start + 1);
    if (end == std::wstring::npos)
        end = parameters.size();
    std::wstring value = parameters.substr(start, end - start);
    parameters.erase(at, end - at);
    StripQuotes(value);
    return value;
}

// The text after the last "\" when that is not the first character; otherwise empty.
std::wstring LastComponent(const std::wstring& path) {
    const size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || slash == 0)
        return {};
    return path.substr(slash + 1);
}

} // namespace

CopyAppParameters ParseCopyParameters(const std::wstring& parameters) {
    CopyAppParameters result;
    std::wstring rest = parameters;
    result.source = ExtractSwitch(rest, L"/SRC=");
    std::wstring destination = ExtractSwitch(rest, L"/DST=");
    result.run = ExtractSwitch(rest, L"/RUN=");
    result.otherSwitches = rest;
    result.sourceName = LastComponent(result.source);

    if (destination.compare(0, 6, L"%USER%") == 0) {
        result.userChoice = true;
    } else {
        // A destination written in the link is never used: the copy goes below the temporary
        // folder unless the user picks another one.
        std::wstring temp, longTemp;
        if (GetTempFolder(temp, longTemp)) {
            result.proposed = true;
            result.destination = longTemp;
            if (!result.sourceName.empty())
                result.destination += L"\\" + result.sourceName;
        } else {
            result.userChoice = true;
        }
    }
    if (result.userChoice)
        result.destination.clear();
    return result;
}

std::wstring BuildCopyCommandLine(const CopyAppParameters& parameters) {
    std::wstring line = L"/SRC=\"" + parameters.source + L"\" ";
    line += L"/DST=\"" + parameters.destination + L"\" ";
    if (!parameters.run.empty()) {
        // The run path inside the source becomes the same path inside the destination; a run
        // path shorter than the source leaves just the destination.
        const size_t skip = parameters.source.size();
        const std::wstring tail =
            skip < parameters.run.size() ? parameters.run.substr(skip) : std::wstring();
        line += L"/RUN=\"" + parameters.destination + tail + L"\" ";
    }
    line += parameters.otherSwitches;
    return line;
}
