#pragma once
// Editing a button's function link: which fields each function uses, the "LINK" value taken
// apart into its entries and put together again (what was not edited stays as written), the
// button's own "OPTION" that goes with the function, and what the button will do, as data.
#include "model/Kinds.h"

#include <string>
#include <vector>

// What a field holds, so that an editor can offer the right control.
enum class LinkFieldKind {
    File,    // a file on the medium (a browse button)
    Folder,  // a folder on the medium
    Address, // a web or mail address
    Text,    // one line of text
    Message, // lines of text, stored with "<BR>" between them
    Page,    // the name of a sub page
    Flag     // "1" or empty
};

// Keys of the two parts of an UNPACK link's "PARAM_FILE" that are edited on their own.
extern const wchar_t kUnpackTargetField[]; // "1": into the temporary folder without asking
extern const wchar_t kUnpackMemberField[]; // the file of the archive opened after unpacking

struct LinkField {
    const wchar_t* key; // a link key, or one of the UNPACK parts
    LinkFieldKind kind;
};

// The functions as an editor offers them: each of the menu's kinds by its number, then two that
// are a kind with its target given.
constexpr int kLinkChoiceCount = 16;
constexpr int kLinkChoiceWebAddress = 14; // OPENDOC of an http:// or https:// address
constexpr int kLinkChoiceMainPage = 15;   // SUBMENU of the main page

// The fields a function uses, in the order an editor shows them.
std::vector<LinkField> LinkFieldsOf(FunctionKind kind);
// The field without which the function does nothing, or null.
const wchar_t* RequiredLinkField(FunctionKind kind);

// What the button does: its function and the values of the fields it uses (as edited).
struct LinkDescription {
    FunctionKind kind = FunctionKind::Undef;
    int choice = 0; // the kind's number, or one of the choices past the kinds
    std::vector<std::pair<std::wstring, std::wstring>> values;
    bool copyApp = false;
    std::wstring missing; // the required field when it is empty
    std::wstring Value(const std::wstring& key) const;
};

// Why a link cannot be written.
enum class LinkValueProblem {
    None,
    Separator,    // U+00A6 or U+00B6 would split the entry
    Comment,      // "/*" would cut the link short
    LineBreak,    // only message texts may have lines
    KeyInside,    // "KEY=" of a link key would be read in place of the real entry
    TooLong,      // the menu reads no more than 4093 characters
    NotWebAddress // a web address starts with http://, https:// or mailto:
};

struct LinkWriteResult {
    LinkValueProblem problem = LinkValueProblem::None;
    std::wstring field; // the field that cannot be written
    std::wstring value; // the "LINK" value (when there is no problem)
};

class CLinkEdit {
public:
    // linkValue: the "LINK" value as read (its comment included); option: the button's own
    // "OPTION", which decides popup menus, list boxes and copying.
    CLinkEdit(const std::wstring& linkValue, const std::wstring& option);

    // The function as the menu treats the button: a popup menu or list box by its option.
    FunctionKind Kind() const { return kind_; }
    // Another function starts from its own defaults: no value of the last one is carried over,
    // the error file shows the menu's messages ("%INTERN%").
    void SetKind(FunctionKind kind);
    // The function as offered to the user (kLinkChoice...); the main page's name must be known
    // for the link back to it.
    int Choice() const { return choice_; }
    void SetChoice(int choice);
    void SetMainPage(const std::wstring& name);
    const std::wstring& MainPage() const { return mainPage_; }
    // The fields of the chosen function, in the order an editor shows them.
    std::vector<LinkField> Fields() const;
    // A field's value in its edited form (lines for message texts, the UNPACK parts).
    std::wstring Field(const std::wstring& key) const;
    void SetField(const std::wstring& key, const std::wstring& value);
    bool CopyApp() const { return copyApp_; }
    void SetCopyApp(bool on) { copyApp_ = on; }
    // The page stores its values as hexadecimal pairs: the value takes two characters of the
    // file for each of its own, which the length the menu reads must hold.
    void SetStoredAsHexPairs(bool on) { hexPairs_ = on; }

    // The "LINK" value: entries that were not edited, unknown keys and the comment as they were;
    // the fields the function does not use are left out (the link text and tooltip stay).
    LinkWriteResult Write() const;
    // The button's "OPTION" for the function: COPYAPP, POPUPMENU, LISTBOX, or what it was when
    // it meant none of them; empty removes it.
    std::wstring Option() const;
    LinkDescription Describe() const;

private:
    struct Entry {
        std::wstring key; // empty for an entry without "="
        std::wstring raw; // as written
    };
    std::wstring Stored(const std::wstring& key) const;
    bool Uses(const std::wstring& key) const;
    std::wstring ComposedUnpackParameters() const;
    int ChoiceOfLink() const;

    std::wstring original_;
    std::wstring originalOption_;
    std::vector<Entry> entries_;
    std::wstring trailer_; // the comment and the blanks before it
    FunctionKind kind_ = FunctionKind::Undef;
    FunctionKind readKind_ = FunctionKind::Undef;
    bool copyApp_ = false;
    bool readCopyApp_ = false;
    bool hexPairs_ = false;
    int choice_ = 0;
    std::wstring mainPage_;
    // Edited values by key (link keys and the UNPACK parts), stored form.
    std::vector<std::pair<std::wstring, std::wstring>> values_;
    std::vector<std::wstring> changed_;
};
