#include "model/CMyCommandLineInfo.h"

#include "base/Text.h"

void CMyCommandLineInfo::ParseParam(const std::wstring& param, bool isFlag, bool) {
    if (!isFlag)
        return;
    lastFlag_ = param;
    if (ToUpper(param.substr(0, 5)) == L"ROOT=") {
        rootFolder_ = param.substr(5);
        rootGiven_ = true;
    }
}

void CMyCommandLineInfo::ParseArguments(const std::vector<std::wstring>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        bool isFlag = !argument.empty() && (argument[0] == L'/' || argument[0] == L'-');
        ParseParam(isFlag ? argument.substr(1) : argument, isFlag, i + 1 == arguments.size());
    }
}
