#include "programs/designer/CButtonItemsDlg.h"

#include "edit/PageEditor.h"
#include "programs/designer/ItemsText.h"

CButtonItemsDlg::CButtonItemsDlg(UINT templateId, DialogTexts texts, CPageEditor& editor,
                                 int object, bool giveOption)
    : CDialog(templateId, texts), editor_(editor), object_(object), giveOption_(giveOption) {}

void CButtonItemsDlg::WriteAndEnd(const std::function<ItemTableError(bool& written)>& write,
                                  bool (*giveOption)(CPageEditor& editor, int object)) {
    editor_.BeginGroup(ChangeName::Items);
    bool written = false;
    const ItemTableError error = write(written);
    if (error == ItemTableError::kNone && giveOption_)
        written = giveOption(editor_, object_) || written;
    if (error != ItemTableError::kNone) {
        editor_.CancelGroup();
        ShowItemTableError(Hwnd(), error, L"");
        return;
    }
    editor_.EndGroup();
    changed_ = written;
    CDialog::OnOK();
}
