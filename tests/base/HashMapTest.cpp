#include "base/CHashMap.h"

#include <gtest/gtest.h>

TEST(HashMap, EmptyMapFindsNothing) {
    CHashMap map;
    std::wstring value = L"stale";
    EXPECT_FALSE(map.Get(L"A", value));
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(map.Find(L"A"), nullptr);
}

TEST(HashMap, FirstPairWinsAndKeysAreExact) {
    CHashMap map(2);
    map.Add(L"A", L"1");
    const CHashPair* first = map.Find(L"A");
    for (int i = 0; i < 50; ++i) // growing must not move pairs already found
        map.Add(L"K" + std::to_wstring(i), L"v");
    map.Add(L"A", L"2");
    map.Add(L"a", L"lower");

    EXPECT_EQ(map.Find(L"A"), first);
    std::wstring value;
    EXPECT_TRUE(map.Get(L"A", value));
    EXPECT_EQ(value, L"1");
    EXPECT_TRUE(map.Get(L"a", value));
    EXPECT_EQ(value, L"lower");
    EXPECT_FALSE(map.Get(L"A ", value));
    EXPECT_EQ(map.Count(), 53u);
}

TEST(HashMap, ClearEmptiesTheMap) {
    CHashMap map;
    map.Add(L"A", L"1");
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(map.Find(L"A"), nullptr);
    map.Add(L"A", L"3");
    std::wstring value;
    EXPECT_TRUE(map.Get(L"A", value));
    EXPECT_EQ(value, L"3");
}
