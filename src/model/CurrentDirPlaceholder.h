#pragma once
// What a project writes for the folder the menu runs from ("%CURRENTDIR%\RESOURCE\a.png"), so
// that a medium works from whatever drive letter it gets.
constexpr wchar_t kCurrentDirPlaceholder[] = L"%CURRENTDIR%";
