#pragma once
// The pages of a project on disk, as the menu reaches them: the main page, then every sub page that
// the main page's "SUBMENUS" list or a SUBMENU link (a button's, a popup item's) names, in every
// page reached. Adding, renaming, removing and duplicating a page keep the page files, the list and
// the links consistent; every file is replaced in one step, and a file is never written over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ProjectPage {
    // As the main page's list or the first link that names it writes it; the main page's file
    // name for the main page.
    std::wstring name;
    std::wstring file; // where the menu reads it
    bool main = false;
    bool exists = false;
};

// A value that names a page: in the page file, the section and the key ("LINK", "Item-03",
// "LISTBOX", "SUBMENU-002").
struct PageReference {
    std::wstring file;
    std::wstring section;
    std::wstring key;
    bool operator==(const PageReference& o) const {
        return file == o.file && section == o.section && key == o.key;
    }
};

enum class PageError {
    kNone,
    kEmptyName,
    kBadCharacter, // a path separator, a reserved or control character, "%", the record marks
    kBadEnd,       // a blank or a dot at the start or the end
    kReservedName, // a device name (CON, NUL, COM1, ...)
    kTooLong,
    kExists, // a file of that name is there already
    kUnknownPage,
    kMainPage,     // the main page cannot be renamed, removed or added
    kNotEncodable, // a page that stores its values as hexadecimal pairs cannot hold the name
    kListFull,     // all "SUBMENU-000" to "SUBMENU-999" are taken
    kCannotRead,
    kCannotWrite,
    kCannotRename,
    kCannotRemove,
};

struct PageChange {
    PageError error = PageError::kNone;
    std::wstring name; // the page's name as written (a new or duplicated page's)
    std::wstring file; // its file, or the file that failed
    // Remove: the links that still name the removed page.
    std::vector<PageReference> links;
    bool Ok() const { return error == PageError::kNone; }
};

// A page name as the user types it: ".MENU" is added when it does not end so. kNone with the name
// to write in made, else why it is refused.
PageError MakePageName(const std::wstring& typed, std::wstring& made);

// The page a button's "LINK" value names when its function is SUBMENU; false for other links.
bool SubPageLinkName(const std::wstring& linkValue, std::wstring& name);

class CProjectPages {
public:
    // mainFile: the main page's file; resourceFolder: where sub pages lie (OpenedProject's).
    CProjectPages(std::wstring mainFile, std::wstring resourceFolder);

    // Reads the main page and every page reached from it again.
    void Scan();
    // Main page first, then the sub pages in the order they were found.
    const std::vector<ProjectPage>& Pages() const { return pages_; }
    // The page of that name or file (without regard to case), or -1.
    int IndexOf(const std::wstring& nameOrFile) const;
    // The file a name gives, or empty for a name that is no page file.
    std::wstring FileOf(const std::wstring& name) const;
    // Every list entry and link that names the page, in all pages read.
    std::vector<PageReference> ReferencesTo(const std::wstring& name) const;

    // Each change reads the pages again first: it follows the files as they are now (a link
    // saved since the last Scan is renamed with its page), and Pages() shows the result.
    // A new page file like the main page (size, colour, title), registered in the list.
    PageChange Add(const std::wstring& typed);
    // The file renamed, the list entry and every link that names it rewritten.
    PageChange Rename(const std::wstring& name, const std::wstring& typed);
    // The file and its list entries go; links stay and are reported.
    PageChange Remove(const std::wstring& name);
    // A copy under the first free name, registered.
    PageChange Duplicate(const std::wstring& name);

private:
    struct Reference {
        PageReference at;
        std::wstring name; // as written
        std::wstring fileKey;
    };
    void ScanPage(const std::wstring& file, bool main);
    void Found(const std::wstring& name, const PageReference& at);
    // Writes a new page file and lists it in the main page.
    PageChange Create(PageChange change, const std::vector<uint8_t>& bytes);
    std::wstring NewPageText(const std::wstring& name) const;

    std::wstring mainFile_;
    std::wstring resourceFolder_;
    std::vector<ProjectPage> pages_;
    std::vector<std::wstring> keys_; // upper-case files of pages_
    std::vector<Reference> references_;
};
