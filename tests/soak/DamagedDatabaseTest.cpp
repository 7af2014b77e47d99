// Varo connects to a damaged database, or says that it cannot, and shows what the database holds of its applications
// and scenes; it neither crashes nor hangs. VARO_SOAK_ROUNDS sets the number of starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/connections/ConnectionIds.h"
#include "platform/connections/ConnectionMngr.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/soak/DamagedRows.h"
#include "tests/soak/Mutations.h"
#include "tests/soak/ShopScene.h"
#include "tests/soak/StoredScene.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kQuickRounds = 4;
constexpr std::chrono::seconds kLongestRound{120};
constexpr UINT kPatienceMilliseconds = 30000;
constexpr char kManagerCaption[] = "LOCAL - VARO Application Manager";

enum class Outcome { Refused, Connected, OpenedScene };

// Connects, and opens the scene when the tree shows it.
Outcome Visit(const std::string& round) {
    const HWND chooser = test::WaitForWindow("Select Connection");
    test::Choose(test::Control(chooser, IDC_CONNECTION_LIST), kLocalConnectionName);
    test::Press(chooser, IDOK);
    HWND manager = nullptr;
    (void)test::WaitUntil([&] { return (manager = test::FindTopWindow(kManagerCaption)) != nullptr; },
                          std::chrono::seconds(10));
    if (!manager) return Outcome::Refused;
    const HWND tree = test::Descendants(manager, WC_TREEVIEW).at(0);
    // A database whose applications are gone shows none, so the wait is short.
    constexpr std::chrono::seconds kShortWait{5};
    if (!test::WaitUntil([&] { return std::ranges::count(test::TreeTexts(tree), "Shop") > 0; }, kShortWait))
        return Outcome::Connected;
    HTREEITEM shop = TreeView_GetRoot(tree);
    while (shop && test::TreeItemText(tree, shop) != "Shop") shop = TreeView_GetNextSibling(tree, shop);
    // So does an application whose list of scenes is damaged.
    if (!test::WaitUntil([&] { return test::HasChildren(tree, shop); }, kShortWait)) return Outcome::Connected;
    test::ExpandTreeItem(tree, shop);
    if (!test::WaitUntil([&] { return std::ranges::count(test::TreeTexts(tree, shop), "Hall") > 0; }, kShortWait))
        return Outcome::Connected;
    test::Activate(manager);
    test::DoubleClick(test::TreeItemPoint(tree, {"Shop", "Hall"}));
    (void)test::WaitUntil([] { return IsWindowVisible(FindWindowA("PLW-Glazewright", nullptr)); }, kShortWait);
    DWORD_PTR ignored = 0;
    EXPECT_TRUE(SendMessageTimeoutA(manager, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMilliseconds, &ignored) ||
                !IsWindow(manager))
        << "Varo does not answer in round " << round;
    return Outcome::OpenedScene;
}

TEST(DamagedDatabase, VaroShowsWhatADamagedDatabaseHoldsOrRefusesIt) {
    {
        test::VaroDriver varo;
        soak::MakeShop(varo);
        varo.NewScene("Shop", "Yard");
        varo.Save();
        EXPECT_EQ(varo.Exit(), 0u);
    }
    const std::string database = soak::LocalDatabasePath();
    const std::string good = test::FileContent(database);
    int outcomes[3] = {};
    const int rounds = soak::Rounds(kQuickRounds);
    for (int round = 0; round < rounds; ++round) {
        soak::Trace("database in Varo", round);
        test::AllowTime(kLongestRound);
        std::mt19937_64 random = soak::Generator("database in Varo", round);
        ASSERT_TRUE(win::WriteWholeFile(database, good));
        for (uint64_t damage = random() % 3; damage < 3; ++damage) soak::DamageRow(database, random);
        const test::ToleratedBoxes boxes;
        // Killed at the end of the round; it fails the test if it has crashed by then.
        test::Program varo("Varo.exe");
        ++outcomes[static_cast<int>(Visit(std::to_string(round)))];
    }
    std::printf("Damaged databases: %d refused, %d connected, %d showed the scene\n", outcomes[0], outcomes[1],
                outcomes[2]);
}

}  // namespace
