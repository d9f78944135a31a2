#include "model/PagePlan.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/CGrid.h"
#include "model/CLink.h"
#include "model/CProfile.h"
#include "model/CurrentDirPlaceholder.h"
#include "model/SectionRecord.h"

namespace {

class Planner {
public:
    Planner(const CProfile& profile, const Rect& pageRect, const std::wstring& baseFolder)
        : profile_(profile), baseFolder_(baseFolder) {
        grid_.bounds = pageRect;
    }

    PagePlan Run() {
        for (const ObjectKindRow& kind : ObjectKinds()) {
            if (kind.prefix)
                for (const std::wstring& section : ReachedSections(profile_, kind))
                    Add(kind, section);
            else if (kind.section) // made whether or not the page has the section
                Add(kind, kind.section);
        }
        return std::move(plan_);
    }

private:
    void Add(const ObjectKindRow& kind, const std::wstring& section) {
        PlannedObject object;
        object.kind = kind.kind;
        object.section = section;
        object.id = ids_.Allocate(kind.pool);
        if (object.id == CIDManager::kNoId) {
            plan_.refused.push_back({kind.kind, section});
            return;
        }
        object.record = profile_.ReadSection(section, kind.keyList);
        // A key read on its own, a function link, follows the record, so that the record's keys
        // win over the link's.
        for (const ObjectKey& key : kind.keys)
            if (key.reading == KeyReading::Alone)
                CLink::AppendLinkValue(object.record, profile_.ReadLink(section));
        object.written = GetRect(object.record, L"POSITION", kind.defaultRect);
        object.position = kind.keptInPage ? grid_.Place(object.written) : object.written;
        if (kind.kind == ObjectKind::Button)
            PlanCompanions(object);
        plan_.objects.push_back(std::move(object));
    }

    // A button gets a popup menu or a list box, never both: the list box is asked for by the
    // option as it stands after the popup menu replaced it.
    void PlanCompanions(PlannedObject& button) {
        button.option = GetString(button.record, L"OPTION", L"");
        if (button.option.find(L"POPUPMENU") != std::wstring::npos) {
            button.hasPopupMenu = true;
            button.option = L"POPUPMENU";
            for (int number = 0; number < kPopupItemCount; ++number) {
                std::wstring value = profile_.ReadString(button.section, PopupItemKey(number), L"");
                if (!value.empty())
                    button.popupItems.push_back({number, std::move(value)});
            }
        }
        if (button.option.find(L"LISTBOX") == std::wstring::npos)
            return;
        button.listBoxId = ids_.Allocate(KindRow(ObjectKind::ListBox).pool);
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

std::vector<std::wstring> ReachedSections(const CProfile& profile, const ObjectKindRow& kind) {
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
