#pragma once
// A single-file menu: a copy of Menu.exe whose built-in project (resource "PROJECTFILE",
// "FILE_1") is an archive, as "menupack embed" and a single-file medium make it. Paths in core
// form.
#include <cstdint>
#include <string>

enum class EmbedOutcome {
    kEmbedded,
    kOutIsInput, // the program to write is the menu or the archive
    kCannotReadArchive,
    kArchiveSize,       // size: outside the 257 to 83,886,080 bytes the menu takes
    kArchiveProtected,  // the menu cannot open a protected built-in project
    kArchiveDamaged,    // not a resource archive, or damaged
    kNoMainPage,        // the archive holds no START.MENU
    kMainPageLacksMark, // mark: what START.MENU lacks for the menu to take it
    kCannotReadProgram,
    kProgramNotUsable, // detail: why the program cannot take the resource
    kCannotWrite,
};

struct EmbedResult {
    EmbedOutcome outcome = EmbedOutcome::kEmbedded;
    std::wstring menuExe;
    std::wstring archive;
    std::wstring out;
    int64_t size = 0; // the archive's
    std::wstring mark;
    std::wstring detail;

    bool Embedded() const { return outcome == EmbedOutcome::kEmbedded; }
};

// Refused, with nothing written, for an archive the menu would ignore. out must be neither input.
EmbedResult BuildSingleFileMenu(const std::wstring& menuExe, const std::wstring& archive,
                                const std::wstring& out);
