#pragma once
// How the menu program reads the project it found: the marks a built-in project must carry, and
// a project file that may be a MENU.DAT archive. Shared by Menu.exe and the page previews.
#include <string>

class CFileArchive;
class CMenuDoc;

// The START.MENU entry name of every project archive.
extern const wchar_t kProjectEntryName[];

// Whether the START.MENU text of an archive built into a program lets the menu use it: it carries
// "MIRO-KestraneMenu" and "[WINDOW]", each after the text's first character.
bool CarriesProjectMarks(const std::wstring& startMenuText);

// Reads an existing project file into the document with the base folder. A path whose lower-case
// form holds "menu.dat" is opened as an archive and its START.MENU read (archiveMode true);
// anything else, and an archive without a loadable START.MENU, is read as a plain project text.
// False when the document cannot read it.
bool LoadProjectFile(const std::wstring& projectPath, const std::wstring& baseFolder,
                     CFileArchive& archive, CMenuDoc& document, bool& archiveMode);
