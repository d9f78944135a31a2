#pragma once
// The designer's help: entries of the format reference (docs/format.md) found by what they
// describe. A key's entry is its heading "### SECTION: KEY" with everything up to the next heading
// of level three or higher (so a name list's "#### KEY=NAME" entries belong to their key); a
// function's entry is "### FUNC=NAME". Numbered sections and keys are looked up by their kind
// ("Item-03" as "Item-nn", a button's section 007 as its prefix and "nnn"); names match without
// regard to case, as the menu's reads of a page do.
#include <string>
#include <vector>

class CFormatReference {
public:
    CFormatReference() = default;
    // The reference's text; "\r\n" and "\n" line ends alike.
    explicit CFormatReference(const std::wstring& text);

    const std::wstring& Text() const { return text_; }
    // The text before the first chapter ("## "): the title and how to find an entry.
    std::wstring Start() const;
    // The entry "### section: key" (section and key as a page writes them); empty when none.
    std::wstring Entry(const std::wstring& section, const std::wstring& key) const;
    // The entry "### FUNC=name", the name exact as the menu compares it; empty when none.
    std::wstring Function(const std::wstring& name) const;
    // What F1 on a property shows: the key's entry; for a record of link keys (LINK, a popup
    // item, LISTBOX) followed by the entry of its function and of each of its keys. Empty when
    // the reference has no entry for the key.
    std::wstring ForProperty(const std::wstring& section, const std::wstring& key,
                             const std::wstring& value) const;

private:
    // The entry whose heading line (without its "### ") is wanted; empty when none.
    std::wstring EntryOf(const std::wstring& wanted, bool exactCase) const;

    std::wstring text_;
    struct Heading {
        int level;
        std::wstring text; // after the hashes and the blank
        size_t begin;      // where its line starts
    };
    std::vector<Heading> headings_;
};

// A numbered section or key as the reference names its kind: the digits after the last "-"
// become as many "n" ("SUBMENU-007" -> "SUBMENU-nnn"); other names stay as they are.
std::wstring ReferenceKindName(const std::wstring& name);
