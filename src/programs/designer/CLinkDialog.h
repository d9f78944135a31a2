#pragma once
// The link editor: a button's function chosen by name, below it exactly the fields that function
// uses, and a sentence that says what the button will do, kept up to date while the user types.
#include "edit/LinkEdit.h"
#include "win/CDialog.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// A page the link can go to, as the project's list of pages has it.
struct LinkDialogPage {
    std::wstring name;
    bool exists = true;
};

class CLinkDialog final : public CDialog {
public:
    // Called by the "Items..." button with the link as it stands in the dialog.
    using ItemsHandler = std::function<void(HWND owner, const CLinkEdit& link)>;

    // pages: the pages to choose from, the main page first; projectFolder: files picked inside it
    // are written with "%CURRENTDIR%".
    CLinkDialog(CLinkEdit link, std::vector<LinkDialogPage> pages, std::wstring projectFolder,
                ItemsHandler items);

    // The link as the user left it (written by OK only, so it can always be written).
    const CLinkEdit& Link() const { return link_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    // Lays out and fills the rows of the function's fields.
    void ShowFields();
    // Takes what the visible controls hold into the link.
    void Collect();
    void UpdateDescription();
    void Browse(int row);
    std::wstring Label(const std::wstring& key) const;
    // The control that shows a field.
    CWindow FieldControl(int row, LinkFieldKind kind) const;
    void Place(int id, int x, int y, int width, int height, bool visible);

    CLinkEdit link_;
    std::vector<LinkDialogPage> pages_;
    std::vector<std::wstring> pageLabels_; // as listed: a missing page is marked
    std::wstring projectFolder_;
    ItemsHandler items_;
    std::vector<LinkField> fields_;
    bool filling_ = false;
};

// The sentence that says what a button with this link does, in the user's language.
std::wstring DescribeLink(const LinkDescription& description);
