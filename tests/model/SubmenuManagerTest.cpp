#include "model/CSubmenuManager.h"
#include "base/Text.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> Names(const CSubmenuManager& manager) {
    std::vector<std::wstring> names;
    for (int i = 0; i < CSubmenuManager::kEntries && !manager.EntryName(i).empty(); ++i)
        names.push_back(manager.EntryName(i));
    return names;
}

TEST(SubmenuManager, LoadListTakesNamesUpToTheFirstEmptyOne) {
    struct Case {
        const wchar_t* list;
        std::vector<std::wstring> names;
    } cases[] = {
        {L"a.menu|b.menu|A.MENU|", {L"a.menu", L"b.menu", L"A.MENU"}},
        {L"a.menu||b.menu", {L"a.menu"}},
        {L"a.menu|b.menu", {L"a.menu", L"b.menu"}},
        {L"|a.menu|", {}},
        {L"", {}},
    };
    CSubmenuManager manager;
    for (const auto& c : cases) {
        manager.LoadList(c.list);
        EXPECT_EQ(Names(manager), c.names) << ToUtf8(c.list);
    }
}

TEST(SubmenuManager, IndexOfIgnoresCaseAndEmptyFindsTheFirstFree) {
    CSubmenuManager manager;
    EXPECT_EQ(manager.IndexOf(L""), 0);
    manager.LoadList(L"a.menu|b.menu|A.MENU|");
    EXPECT_EQ(manager.IndexOf(L"a.menu"), 0);
    EXPECT_EQ(manager.IndexOf(L"A.MENU"), 0);
    EXPECT_EQ(manager.IndexOf(L"B.Menu"), 1);
    EXPECT_EQ(manager.IndexOf(L"c.menu"), -1);
    EXPECT_EQ(manager.IndexOf(L""), 3);
    EXPECT_EQ(manager.EntryPage(0), nullptr) << "listing a name reads no page";
    EXPECT_EQ(manager.EntryPage(-1), nullptr);
    EXPECT_EQ(manager.EntryPage(CSubmenuManager::kEntries), nullptr);
    EXPECT_EQ(manager.EntryName(CSubmenuManager::kEntries), L"");
}

TEST(SubmenuManager, GetOrCreatePageUsesTheNamedOrFirstFreeEntry) {
    CSubmenuManager manager;
    manager.LoadList(L"a.menu|b.menu|");
    CMenuPage* b = manager.GetOrCreatePage(L"B.MENU");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(manager.EntryPage(1), b);
    EXPECT_EQ(manager.EntryName(1), L"b.menu") << "the listed name is kept";
    EXPECT_TRUE(b->PageType().IsName(L"UNDEF")) << "a new page is empty";
    EXPECT_EQ(manager.GetOrCreatePage(L"b.menu"), b);

    CMenuPage* other = manager.GetOrCreatePage(L"other.menu");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(manager.IndexOf(L"other.menu"), 2);
    EXPECT_EQ(manager.EntryPage(2), other);
    EXPECT_EQ(manager.IndexOf(L""), 3);

    // A page without a name could be handed out again with its entry while still in use.
    EXPECT_EQ(manager.GetOrCreatePage(L""), nullptr);
    EXPECT_EQ(manager.EntryPage(3), nullptr);
}

TEST(SubmenuManager, LoadListAgainDestroysThePages) {
    CSubmenuManager manager;
    manager.LoadList(L"a.menu|");
    manager.GetOrCreatePage(L"a.menu")->SetTitle(L"read before");
    manager.GetOrCreatePage(L"x.menu");
    manager.LoadList(L"a.menu|");
    EXPECT_EQ(manager.EntryPage(0), nullptr);
    EXPECT_EQ(manager.EntryPage(1), nullptr);
    EXPECT_EQ(manager.IndexOf(L"x.menu"), -1);
    EXPECT_EQ(manager.GetOrCreatePage(L"a.menu")->Title(), L"");
    manager.Clear();
    EXPECT_EQ(manager.EntryPage(0), nullptr);
    EXPECT_EQ(manager.IndexOf(L"a.menu"), -1);
}

TEST(SubmenuManager, AFullTableKeepsTheFirstThousandNames) {
    std::wstring list;
    for (int i = 0; i <= CSubmenuManager::kEntries; ++i)
        list += DecimalText(i, 4) + L".menu|";
    CSubmenuManager manager;
    manager.LoadList(list);
    EXPECT_EQ(manager.EntryName(999), L"0999.menu");
    EXPECT_EQ(manager.IndexOf(L"1000.menu"), -1);
    EXPECT_EQ(manager.FreeEntry(), -1);
    EXPECT_EQ(manager.GetOrCreatePage(L"new.menu"), nullptr);
    EXPECT_NE(manager.GetOrCreatePage(L"0999.menu"), nullptr);
}

} // namespace
