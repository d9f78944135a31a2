#pragma once
// What the popup menu items and the list box dialog share: the button they edit, whether it gets
// its option with OK, and OK's writing as one undo step.
#include "edit/ItemTable.h"
#include "win/CDialog.h"

#include <functional>

class CPageEditor;

class CButtonItemsDlg : public CDialog {
public:
    // Whether OK changed the page.
    bool Changed() const { return changed_; }

protected:
    // object: the button; giveOption: the button has neither items yet and gets these with OK.
    CButtonItemsDlg(UINT templateId, DialogTexts texts, CPageEditor& editor, int object,
                    bool giveOption);

    // Writes (and, when asked for, gives the button its option) as one undo step and ends the
    // dialog; says why and stays open when the writing was refused.
    void WriteAndEnd(const std::function<ItemTableError(bool& written)>& write,
                     bool (*giveOption)(CPageEditor& editor, int object));

    CPageEditor& editor_;
    const int object_;

private:
    bool giveOption_;
    bool changed_ = false;
};
