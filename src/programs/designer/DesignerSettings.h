#pragma once
// Where the designer keeps its per-user settings: %APPDATA%\Kestrane\Designer.
#include <string>

// The settings file of that name; empty without APPDATA, when the designer keeps no settings.
std::wstring DesignerSettingsFile(const std::wstring& name);
