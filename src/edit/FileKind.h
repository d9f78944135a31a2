#pragma once
// The kinds of file a designer picks for a key (a picture for a background, a sound, a document
// to show, a program to start), each with its own title, filter and last folder in the file
// dialogs.
#include <string>

enum class FileKind { Picture, Sound, Icon, Document, Program, Any };

// The kind of file a key's value names, read from the key's name (BGIMAGEFILE is a picture,
// EXE_FILE a program); Any when the name says nothing.
FileKind FileKindOfKey(const std::wstring& key);

// The kind's name in the designer's settings file; never empty, never changed.
std::wstring FileKindSettingName(FileKind kind);
