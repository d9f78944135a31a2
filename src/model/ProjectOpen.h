#pragma once
// Opening a menu project from a path, as the menu program finds and reads its own: the folders it
// belongs to, and the archive it is packed in. Menu.exe, menucheck and menupreview all open a
// project through here.
#include "archive/CFileArchive.h"
#include "model/ProjectSearch.h"

#include <memory>
#include <string>

class CMenuDoc;

// The START.MENU entry name of every project archive.
extern const wchar_t kProjectEntryName[];

struct OpenedProject {
    std::wstring projectPath; // the project file or archive, or the program it is built into
    std::wstring pageFile;    // what the document loads: a disk path, or START.MENU in the archive
    std::wstring baseFolder;  // the folder Menu.exe runs from: "%CURRENTDIR%"
    std::wstring resourceFolder;           // where sub pages are looked for
    std::unique_ptr<CFileArchive> archive; // null for a project read from disk
    bool builtIn = false;                  // the archive is built into a program
    // A MENU.DAT that begins like an archive but cannot be read as one (cut short, broken): the
    // menu says so instead of reading its bytes as a project text.
    bool damagedArchive = false;
};

// Whether the START.MENU text of an archive built into a program lets the menu use it: it carries
// "MIRO-KestraneMenu" and "[WINDOW]", each after the text's first character.
bool CarriesProjectMarks(const std::wstring& startMenuText);

// Takes the open archive of a program as its project when its START.MENU carries the marks. The
// sub pages lie below baseFolder in "RESOURCE".
bool AdoptBuiltInArchive(std::unique_ptr<CFileArchive> archive, const std::wstring& baseFolder,
                         OpenedProject& project);

// The project file that the search found. A path whose lower-case form holds "menu.dat" is opened
// as an archive when it is one and holds START.MENU; anything else is a plain project text, except
// a file with the archive's magic that fails to open for another reason than its password, which
// is marked damaged.
void OpenFoundProject(const ProjectLocation& location, OpenedProject& project);

// Any path a designer may name: a folder Menu.exe would run from (the candidates, else a program
// in it with a project built in), a START.MENU or other page file, a MENU.DAT, or a program with
// a project built in (the folders as if it ran from where it lies). False with a reason in error.
bool OpenProjectAt(const std::wstring& path, OpenedProject& project, std::wstring& error);

// Reads the opened project into the document. An archive whose START.MENU the document cannot
// read makes the file a plain project text (the archive is dropped). False for a damaged archive.
bool LoadOpenedProject(OpenedProject& project, CMenuDoc& document);

// The file a SUBMENU link's DOC_FILE names: the resource folder, the name's file-name part without
// extension, ".MENU". Empty when the name does not end in ".MENU".
std::wstring SubPageFile(const std::wstring& resourceFolder, const std::wstring& docFile);
