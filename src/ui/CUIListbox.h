#pragma once
// The list box a button can carry: the files of one folder with one extension in a system list
// box on the page. The button's function then works on the chosen file: "%LISTBOX%" in its link
// becomes the file's path.
#include "model/CLink.h"
#include "ui/CUIBasisObj.h"

#include <string>

class CUIListbox : public CUIBasisObj {
public:
    CUIListbox() = default;
    ~CUIListbox() override;

    // Makes the control from the button's "LISTBOX" value and lists the files; the first one
    // (in sorted order) is selected.
    void Make(const std::wstring& value, HWND parent, int id, const Rect& pageRect);
    void SetTextFromRecord(const std::wstring& record) override;
    void WriteRecord(std::wstring& record) const override;

    void SetLinkTemplate(const CLink& link) { linkTemplate_.CopyFrom(link); }
    // folder + "\" + the selected item's text; false when nothing (or an empty text) is selected.
    bool SelectedPath(std::wstring& path) const;
    // The template with "%LISTBOX%" replaced by the selected path; null when nothing is selected.
    const CLink* LinkForSelection();
    // Replaces "%LISTBOX%" in link when a path is selected.
    void ApplyToLink(CLink& link) const;

    HWND Control() const { return control_; }
    const std::wstring& Folder() const { return folder_; }
    const std::wstring& FileType() const { return fileType_; }

private:
    void Fill();
    void DestroyControl();

    HWND control_ = nullptr;
    std::wstring folder_;
    std::wstring fileType_;
    CLink linkTemplate_;
    CLink resultLink_;
};
