#pragma once
// The caption of every message box the menu program shows: its start-up errors, the messages of
// the string table and of the message tables, the dispatcher's messages and the about box. One
// caption, whatever the program file is called (a menu with its project built in may be renamed).
inline constexpr wchar_t kMessageCaption[] = L"Menu";
