// The table of object kinds: one row per kind, sections that no other kind could claim, defaults
// and new objects written the way their keys' syntax wants, and a page plan that reads each kind
// exactly as its row says.
#include "model/ObjectKinds.h"

#include "base/CEnumValue.h"
#include "base/Text.h"
#include "check/ValueCheck.h"
#include "model/CProfile.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>

namespace {

std::string NameOf(const ObjectKindRow& kind) {
    return ToUtf8(kind.name);
}

// The first section a kind's object is made from: its number 0, or its own section.
std::wstring FirstSection(const ObjectKindRow& kind) {
    return kind.prefix ? SectionName(kind, 0) : std::wstring(kind.section ? kind.section : L"");
}

PagePlan Plan(const std::wstring& text) {
    CProfile profile;
    EXPECT_TRUE(profile.OpenText(text));
    return PlanPage(profile, {0, 0, 640, 465}, L"");
}

const PlannedObject* Find(const PagePlan& plan, const std::wstring& section) {
    for (const PlannedObject& object : plan.objects)
        if (object.section == section)
            return &object;
    return nullptr;
}

TEST(ObjectKinds, OneRowPerKindInTheEnumerationsOrderWithSectionsNoOtherKindClaims) {
    const auto& kinds = ObjectKinds();
    ASSERT_EQ(kinds.size(), kPlannedKindCount + 1) << "the planned kinds and the list box";
    std::set<std::wstring> names, prefixes;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const ObjectKindRow& kind = kinds[i];
        SCOPED_TRACE(NameOf(kind));
        EXPECT_EQ(static_cast<size_t>(kind.kind), i);
        EXPECT_EQ(&KindRow(kind.kind), &kind);
        EXPECT_EQ(std::wstring(ObjectKindName(kind.kind)), kind.name);
        EXPECT_TRUE(names.insert(kind.name).second) << "a name written twice";
        EXPECT_FALSE(kind.prefix && kind.section) << "numbered or one section, not both";
        EXPECT_EQ(kind.kind == ObjectKind::ListBox, !kind.prefix && !kind.section)
            << "only the button's list box has no section of its own";
        if (kind.prefix) {
            EXPECT_TRUE(prefixes.insert(kind.prefix).second);
            EXPECT_EQ(std::wstring(kind.prefix).back(), L'-');
            EXPECT_GT(kind.missLimit, 0);
            ASSERT_NE(kind.presenceKey, nullptr);
            const ObjectKey* presence = kind.Key(kind.presenceKey);
            ASSERT_NE(presence, nullptr) << "the presence key is one the kind reads";
            EXPECT_EQ(presence->reading, KeyReading::Record);
        } else {
            EXPECT_EQ(kind.presenceKey, nullptr);
        }
    }
    // No section of one kind reads as another kind's: "TEXTAREA-000" is no "TEXT-" section.
    for (const ObjectKindRow& kind : kinds)
        for (const ObjectKindRow& other : kinds) {
            const std::wstring section = FirstSection(kind);
            if (&kind == &other || section.empty())
                continue;
            if (other.prefix) {
                EXPECT_NE(section.compare(0, wcslen(other.prefix), other.prefix), 0)
                    << NameOf(kind) << " in " << NameOf(other);
            }
            if (other.section) {
                EXPECT_NE(section, other.section);
            }
        }
}

TEST(ObjectKinds, KeysAndDefaultsAreWrittenAsTheirSyntaxWants) {
    for (const ObjectKindRow& kind : ObjectKinds()) {
        SCOPED_TRACE(NameOf(kind));
        ASSERT_NE(kind.Key(L"POSITION"), nullptr);
        for (const ObjectKey& key : kind.keys) {
            SCOPED_TRACE(ToUtf8(key.name));
            const std::wstring value = key.defaultValue;
            EXPECT_EQ(MalformedValueNote(key.syntax, value), L"");
            EXPECT_EQ(key.names != nullptr, key.syntax == ValueSyntax::Name);
            if (key.names) {
                // The default is a name of the list, and the one the list falls back to.
                const CEnumValue names(key.names);
                EXPECT_EQ(names.NameAt(names.IndexOf(value)), value);
                EXPECT_EQ(names.DefaultName(), value);
            }
            // Read alone: the button's function link; companions' values are records.
            EXPECT_EQ(key.reading == KeyReading::Alone, key.syntax == ValueSyntax::Link);
            if (key.reading == KeyReading::Companion) {
                EXPECT_EQ(key.syntax, ValueSyntax::Record);
            }
        }
        // Where the plan puts an object without POSITION is the key's default, but for the
        // tooltip, whose area takes the key's own default while its place is the common one.
        const std::wstring position =
            std::wstring(L"POSITION=") + kind.Key(L"POSITION")->defaultValue;
        if (kind.kind != ObjectKind::Tooltip) {
            EXPECT_EQ(GetRect(position, L"POSITION", {}), kind.defaultRect);
        }
        EXPECT_FALSE(kind.defaultRect.IsEmpty());
    }
    EXPECT_NE(KindRow(ObjectKind::Button).NamesOf(L"TYPE"), nullptr);
    EXPECT_NE(KindRow(ObjectKind::Button).NamesOf(L"FRAMETYPE"), nullptr);
    EXPECT_NE(KindRow(ObjectKind::GroupBox).NamesOf(L"BARSTYLE"), nullptr);
    EXPECT_EQ(KindRow(ObjectKind::Button).NamesOf(L"TEXT"), nullptr);
}

// The page plan reads exactly the kind's record keys into the record, and a section at the scan
// limit is the last one it reaches.
TEST(ObjectKinds, ThePagePlanReadsEachKindAsItsRowSays) {
    for (const ObjectKindRow& kind : ObjectKinds()) {
        if (!kind.prefix && !kind.section)
            continue;
        SCOPED_TRACE(NameOf(kind));
        std::wstring lines;
        for (const ObjectKey& key : kind.keys)
            if (!wcschr(key.name, L'%')) // not the numbered popup items
                lines += std::wstring(key.name) + L"=v-" + key.name + L"\r\n";
        lines += L"NOTAKEY=v-NOTAKEY\r\n";
        const std::wstring section = FirstSection(kind);
        const PagePlan plan = Plan(L"[" + section + L"]\r\n" + lines);
        const PlannedObject* object = Find(plan, section);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->kind, kind.kind);
        const int base = CIDManager::BaseOf(kind.pool);
        EXPECT_TRUE(object->id >= base && object->id < base + CIDManager::SizeOf(kind.pool));
        // The record keys in the row's order, then what is read alone (the link's value).
        std::wstring record, alone;
        for (const ObjectKey& key : kind.keys)
            if (key.reading == KeyReading::Record)
                AppendEntry(record, key.name, std::wstring(L"v-") + key.name);
            else if (key.reading == KeyReading::Alone)
                alone += std::wstring(L"v-") + key.name;
        EXPECT_EQ(ToUtf8(object->record), ToUtf8(record + alone));

        if (!kind.prefix)
            continue;
        // Each missing number counts against the limit, and the misses add up: after
        // missLimit - 1 of them one more section is reached, after one more miss none.
        const std::wstring presence = std::wstring(kind.presenceKey) + L"=x\r\n";
        const std::wstring last = SectionName(kind, kind.missLimit - 1);
        const std::wstring beyond = SectionName(kind, kind.missLimit + 1);
        const PagePlan reached =
            Plan(L"[" + last + L"]\r\n" + presence + L"[" + beyond + L"]\r\n" + presence);
        EXPECT_NE(Find(reached, last), nullptr);
        EXPECT_EQ(Find(reached, beyond), nullptr);
    }
}

// A new object's keys, written to a section with its rectangle, make the object of the kind at
// that rectangle.
TEST(ObjectKinds, NewObjectsAreWhatThePlanMakesAtTheirRectangle) {
    for (const ObjectKindRow& kind : ObjectKinds()) {
        SCOPED_TRACE(NameOf(kind));
        if (!kind.prefix && !kind.section) {
            EXPECT_TRUE(kind.newKeys.empty()) << "the designer makes no list box of its own";
            continue;
        }
        ASSERT_FALSE(kind.newKeys.empty());
        EXPECT_FALSE(kind.newRect.IsEmpty());
        std::wstring lines;
        for (const auto& [name, value] : kind.newKeys) {
            const ObjectKey* key = kind.Key(name);
            ASSERT_NE(key, nullptr) << ToUtf8(name);
            EXPECT_NE(key->reading, KeyReading::Companion);
            EXPECT_EQ(MalformedValueNote(key->syntax, value), L"") << ToUtf8(name);
            lines +=
                name + L"=" + (name == L"POSITION" ? RectValue(kind.newRect) : value) + L"\r\n";
        }
        const PagePlan plan = Plan(L"[" + FirstSection(kind) + L"]\r\n" + lines);
        const PlannedObject* object = Find(plan, FirstSection(kind));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->kind, kind.kind);
        EXPECT_EQ(object->written, kind.newRect);
        EXPECT_EQ(object->position, kind.newRect) << "inside the page as it is";
    }
}

} // namespace
