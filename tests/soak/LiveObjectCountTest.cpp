// The count of live database objects that the repeated-windows check reads from Varo sees each object and nothing
// else.
#include "tests/database/DatabaseFixture.h"
#include "tests/soak/probe/LiveObjectProbe.h"

namespace {

class LiveObjectCount : public DatabaseFixture {};

TEST_F(LiveObjectCount, GoesUpByEachObjectHeldAndBackWhenItIsReleased) {
    const auto cls = Build("Item", {Field("Price", "Integer")});
    Store(cls, {{"Price", "1"}});
    const size_t before = soak::CountLiveObjects().liveObjects;
    std::vector<Instance> held;
    for (const int price : {2, 3, 4}) held.push_back(Store(cls, {{"Price", std::to_string(price)}}));
    const size_t holding = soak::CountLiveObjects().liveObjects;
    held.clear();
    const size_t after = soak::CountLiveObjects().liveObjects;
    EXPECT_GT(before, 0u);
    EXPECT_EQ(holding, before + 3);
    EXPECT_EQ(after, before);
}

}  // namespace
