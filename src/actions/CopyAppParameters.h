#pragma once
// The link parameters of a "copy application" function: the folder to copy (/SRC=), where to
// (/DST=), the program to start from the copy (/RUN=) and whatever else is handed on to the copy
// program, and the command line built for that program once the user confirmed a destination.
#include <string>

struct CopyAppParameters {
    std::wstring sourceName;    // the source folder's last path component
    std::wstring otherSwitches; // the parameter text left after the three switches
    std::wstring run;           // value of /RUN=
    bool userChoice = false;    // the user must choose the destination
    bool proposed = false;      // a destination in the temporary folder is proposed
    std::wstring source;        // value of /SRC=
    std::wstring destination;   // empty when the user must choose
};

// Takes "/SRC=", "/DST=" and "/RUN=" (in this order, letter case counts) out of parameters. A
// value runs up to the first " /" after its first character, or to the end; a quoted value loses
// its leading quote and everything from its last quote on. "/DST=" starting with "%USER%" lets
// the user choose; anything else is replaced by the temporary folder (long form) plus the source
// name, or, without a temporary folder, also leaves the choice to the user.
CopyAppParameters ParseCopyParameters(const std::wstring& parameters);

// /SRC="source" /DST="destination" [/RUN="destination + run past the source's length"] and the
// other switches as they were.
std::wstring BuildCopyCommandLine(const CopyAppParameters& parameters);
