#include "model/CIDManager.h"

#include <gtest/gtest.h>

using Pool = CIDManager::Pool;

TEST(IDManager, PoolsHandOutDenseIdsUntilFull) {
    struct Case {
        Pool pool;
        int first, last;
    } cases[] = {
        {Pool::Buttons, 5000, 5099}, {Pool::Objects, 5100, 5199}, {Pool::ListBoxes, 4910, 4919}};
    for (const auto& c : cases) {
        CIDManager ids;
        for (int expected = c.first; expected <= c.last; ++expected)
            ASSERT_EQ(ids.Allocate(c.pool), expected);
        EXPECT_EQ(ids.Allocate(c.pool), CIDManager::kNoId) << "a full pool gives no id";
    }
}

TEST(IDManager, ReleasedIdIsTheNextAndRefillStartsAgain) {
    CIDManager ids;
    ids.Allocate(Pool::ListBoxes);
    int second = ids.Allocate(Pool::ListBoxes);
    ids.Allocate(Pool::ListBoxes);
    ids.Release(Pool::ListBoxes, second);
    EXPECT_EQ(ids.Allocate(Pool::ListBoxes), second);
    EXPECT_EQ(ids.Allocate(Pool::Buttons), 5000) << "pools are independent";
    ids.Refill();
    EXPECT_EQ(ids.Allocate(Pool::ListBoxes), 4910);
    EXPECT_EQ(ids.Allocate(Pool::Buttons), 5000);
}

TEST(ObjStatus, BitsSetAndClear) {
    CMIRO_ObjStatus status;
    status.Set(CMIRO_ObjStatus::kHover | CMIRO_ObjStatus::kPressed, true);
    EXPECT_TRUE(status.Has(CMIRO_ObjStatus::kHover));
    status.Set(CMIRO_ObjStatus::kHover, false);
    EXPECT_EQ(status.flags, CMIRO_ObjStatus::kPressed);
}
