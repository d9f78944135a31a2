#include "model/PagePlan.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/CGrid.h"
#include "model/CProfile.h"
#include "model/CurrentDirPlaceholder.h"
#include "model/ObjectSpecs.h"
#include "model/SectionRecord.h"

const NumberedSections kNumberedKinds[5] = {
    {ObjectKind::Image, L"IMAGE-", L"IMAGEFILE", 11, CIDManager::Pool::Objects},
    {ObjectKind::GroupBox, L"GROUPBOX-", L"OBJECT", 11, CIDManager::Pool::Objects},
    {ObjectKind::Static, L"TEXT-", L"TEXTCOLOR", 11, CIDManager::Pool::Objects},
    {ObjectKind::Button, L"BUTTON-", L"TYPE", 31, CIDManager::Pool::Buttons},
    {ObjectKind::TextViewer, L"TEXTAREA-", L"TEXTFILE", 11, CIDManager::Pool::Objects},
};

namespace {

const wchar_t kTooltipSection[] = L"TOOLTIP";

std::wstring KeyListOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Image:
        return ObjectSpecs::ImageKeyList();
    case ObjectKind::GroupBox:
        return ObjectSpecs::GroupBoxKeyList();
    case ObjectKind::Static:
        return ObjectSpecs::StaticKeyList();
    case ObjectKind::Button:
        return ObjectSpecs::ButtonKeyList();
    case ObjectKind::TextViewer:
        return ObjectSpecs::TextAreaKeyList();
    case ObjectKind::Tooltip:
        return ObjectSpecs::TooltipKeyList();
    case ObjectKind::ListBox:
        break;
    }
    return std::wstring();
}

class Planner {
public:
    Planner(const CProfile& profile, const Rect& pageRect, const std::wstring& baseFolder)
        : profile_(profile), baseFolder_(baseFolder) {
        grid_.bounds = pageRect;
    }

    PagePlan Run() {
        for (const NumberedSections& kind : kNumberedKinds)
            for (const std::wstring& section : ReachedSections(profile_, kind))
                Add(kind.kind, kind.pool, section);
        // Every page has one tooltip object, whether or not it has a "TOOLTIP" section.
        Add(ObjectKind::Tooltip, CIDManager::Pool::Objects, kTooltipSection);
        return std::move(plan_);
    }

private:
    void Add(ObjectKind kind, CIDManager::Pool pool, const std::wstring& section) {
        PlannedObject object;
        object.kind = kind;
        object.section = section;
        object.id = ids_.Allocate(pool);
        if (object.id == CIDManager::kNoId) {
            plan_.refused.push_back({kind, section});
            return;
        }
        object.record = kind == ObjectKind::Button
                            ? ObjectSpecs::ReadButtonRecord(profile_, section)
                            : profile_.ReadSection(section, KeyListOf(kind));
        Place(object);
        if (kind == ObjectKind::Button)
            PlanCompanions(object);
        plan_.objects.push_back(std::move(object));
    }

    void Place(PlannedObject& object) const {
        switch (object.kind) {
        case ObjectKind::GroupBox:
            object.written = GetRect(object.record, L"POSITION", {0, 0, 100, 100});
            object.position = grid_.Place(object.written);
            break;
        case ObjectKind::TextViewer: // a text viewer is not moved into the page
            object.written = GetRect(object.record, L"POSITION", {0, 0, 200, 200});
            object.position = object.written;
            break;
        default:
            object.written = GetRect(object.record, L"POSITION", {0, 0, 100, 20});
            object.position = grid_.Place(object.written);
            break;
        }
    }

    // A button gets a popup menu or a list box, never both: the list box is asked for by the
    // option as it stands after the popup menu replaced it.
    void PlanCompanions(PlannedObject& button) {
        button.option = GetString(button.record, L"OPTION", L"");
        if (button.option.find(L"POPUPMENU") != std::wstring::npos) {
            button.hasPopupMenu = true;
            button.option = L"POPUPMENU";
            for (int number = 0; number < kPopupItemCount; ++number) {
                std::wstring value =
                    profile_.ReadString(button.section, L"Item-" + DecimalText(number, 2), L"");
                if (!value.empty())
                    button.popupItems.push_back({number, std::move(value)});
            }
        }
        if (button.option.find(L"LISTBOX") == std::wstring::npos)
            return;
        button.listBoxId = ids_.Allocate(CIDManager::Pool::ListBoxes);
        if (button.listBoxId == CIDManager::kNoId) {
            button.listBoxRefused = true;
            return;
        }
        button.option = L"LISTBOX";
        button.listBoxValue = profile_.ReadString(button.section, L"LISTBOX", L"");
        if (!baseFolder_.empty())
            ReplaceAll(button.listBoxValue, kCurrentDirPlaceholder, baseFolder_);
    }

    const CProfile& profile_;
    const std::wstring& baseFolder_;
    CGrid grid_;
    CIDManager ids_;
    PagePlan plan_;
};

} // namespace

const wchar_t* ObjectKindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Image:
        return L"IMAGE";
    case ObjectKind::GroupBox:
        return L"GROUPBOX";
    case ObjectKind::Static:
        return L"STATIC";
    case ObjectKind::Button:
        return L"BUTTON";
    case ObjectKind::TextViewer:
        return L"TEXTVIEWER";
    case ObjectKind::Tooltip:
        return L"TOOLTIP";
    case ObjectKind::ListBox:
        return L"LISTBOX";
    }
    return L"";
}

const NumberedSections& NumberedKind(ObjectKind kind) {
    for (const NumberedSections& numbered : kNumberedKinds)
        if (numbered.kind == kind)
            return numbered;
    return kNumberedKinds[0];
}

std::wstring SectionName(const NumberedSections& kind, int number) {
    return kind.prefix + DecimalText(number, 3);
}

std::vector<std::wstring> ReachedSections(const CProfile& profile, const NumberedSections& kind) {
    std::vector<std::wstring> sections;
    int misses = 0;
    for (int number = 0; number <= kLastSectionNumber; ++number) {
        std::wstring section = SectionName(kind, number);
        if (profile.ReadString(section, kind.presenceKey, L"").empty()) {
            if (++misses >= kind.missLimit)
                break;
            continue;
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

PagePlan PlanPage(const CProfile& profile, const Rect& pageRect, const std::wstring& baseFolder) {
    return Planner(profile, pageRect, baseFolder).Run();
}
