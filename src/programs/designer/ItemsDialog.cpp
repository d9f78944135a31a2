#include "programs/designer/ItemsDialog.h"

#include "model/CLink.h"
#include "programs/designer/CListBoxItemsDlg.h"
#include "programs/designer/CPopupItemsDlg.h"
#include "programs/designer/resource.h"
#include "win/CDialog.h"

#include <algorithm>

namespace {

const DialogTexts::Entry kChooseTexts[] = {{DialogTexts::kCaption, IDS_ITEMS_CHOOSE_CAPTION},
                                           {IDC_ITEMS_CHOOSE_QUESTION, IDS_ITEMS_CHOOSE_QUESTION},
                                           {IDC_ITEMS_GIVE_POPUP, IDS_ITEMS_GIVE_POPUP},
                                           {IDC_ITEMS_GIVE_LISTBOX, IDS_ITEMS_GIVE_LISTBOX},
                                           {IDCANCEL, IDS_CANCEL}};

// Asks which one a button without either gets: ends with IDC_ITEMS_GIVE_POPUP,
// IDC_ITEMS_GIVE_LISTBOX or IDCANCEL.
class CChooseItemsDlg : public CDialog {
public:
    CChooseItemsDlg() : CDialog(IDD_ITEMS_CHOOSE, kChooseTexts) {}

protected:
    bool OnCommand(UINT id, UINT code, HWND control) override {
        if ((id == IDC_ITEMS_GIVE_POPUP || id == IDC_ITEMS_GIVE_LISTBOX) && code == BN_CLICKED) {
            EndDialog(id);
            return true;
        }
        return CDialog::OnCommand(id, code, control);
    }
};

} // namespace

bool EditButtonItems(HWND owner, CPageEditor& editor, int object) {
    if (object < 0 || static_cast<size_t>(object) >= editor.Objects().size() ||
        editor.Objects()[static_cast<size_t>(object)].kind != ObjectKind::Button)
        return false;
    const std::wstring& section = editor.Objects()[static_cast<size_t>(object)].section;
    const auto& planned = editor.Plan().objects;
    const auto button = std::find_if(planned.begin(), planned.end(),
                                     [&](const PlannedObject& o) { return o.section == section; });
    if (button == planned.end())
        return false;
    bool popup = button->hasPopupMenu;
    bool give = false;
    if (!popup && button->listBoxId == CIDManager::kNoId && !button->listBoxRefused) {
        // A button linked to one of them (the link editor's choice) gets that one.
        CLink link;
        link.ReadFromRecord(button->record);
        give = true;
        if (link.Function().Value() == FunctionKind::PopupMenu) {
            popup = true;
        } else if (link.Function().Value() != FunctionKind::ListBox) {
            CChooseItemsDlg choose;
            const INT_PTR chosen = choose.DoModal(owner);
            if (chosen != IDC_ITEMS_GIVE_POPUP && chosen != IDC_ITEMS_GIVE_LISTBOX)
                return false;
            popup = chosen == IDC_ITEMS_GIVE_POPUP;
        }
    }
    if (popup) {
        CPopupItemsDlg dialog(editor, object, give);
        return dialog.DoModal(owner) == IDOK && dialog.Changed();
    }
    CListBoxItemsDlg dialog(editor, object, give);
    return dialog.DoModal(owner) == IDOK && dialog.Changed();
}
