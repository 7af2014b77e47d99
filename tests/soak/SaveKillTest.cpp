// Varo ended at any moment of a save leaves a sound database that holds the scene as it was before the save or as it
// was saved, whole. VARO_SOAK_ROUNDS sets the number of saves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "editor/appmanager/AppManagerIds.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/soak/Mutations.h"
#include "tests/soak/StoredScene.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kQuickRounds = 3;
constexpr std::chrono::seconds kLongestRound{120};
constexpr char kApplication[] = "Shop";
constexpr char kScene[] = "Hall";

void KillProgramOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    const win::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    ASSERT_TRUE(process);
    constexpr UINT kKilledCode = 99;
    TerminateProcess(process.Get(), kKilledCode);
    WaitForSingleObject(process.Get(), INFINITE);
}

// A change that touches the page and the scene's own row: one more button, and a new description.
void Change(test::VaroDriver& varo, int round) {
    const std::string name = "B" + std::to_string(round + 1);
    varo.PlaceObject({20 + 30 * (round % 15), 20 + 25 * (round / 15 % 15)}, "Button", name);
    varo.TypeIntoField(IDC_SCENE_DESCRIPTION, "Round " + std::to_string(round + 1));
}

TEST(SaveKill, AKilledSaveLeavesTheOldSceneOrTheNewOne) {
    std::chrono::milliseconds saveTime{};
    {
        test::VaroDriver varo;
        varo.NewApplication(kApplication);
        varo.NewScene(kApplication, kScene);
        Change(varo, 0);
        const auto start = std::chrono::steady_clock::now();
        varo.Save();
        saveTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(varo.Exit(), 0u);
    }
    const std::string database = soak::LocalDatabasePath();
    std::optional<soak::SceneState> stored = soak::ReadScene(database, kScene);
    ASSERT_TRUE(stored);
    std::printf("A save takes %lld ms\n", static_cast<long long>(saveTime.count()));

    int kept = 0, lost = 0;
    const int rounds = soak::Rounds(kQuickRounds);
    for (int round = 1; round <= rounds; ++round) {
        soak::Trace("save", round);
        test::AllowTime(kLongestRound);
        std::mt19937_64 random = soak::Generator("save", round);
        const auto delay = std::chrono::milliseconds(random() % (saveTime.count() * 3 / 2 + 1));
        {
            test::VaroDriver varo;
            varo.OpenScene(kApplication, kScene);
            ASSERT_EQ(varo.FieldText(IDC_SCENE_DESCRIPTION), stored->description) << "round " << round;
            Change(varo, round);
            varo.Pick({"File", "Save"});
            std::this_thread::sleep_for(delay);
            KillProgramOf(varo.Manager());
        }
        const std::string integrity = soak::IntegrityOf(database);
        ASSERT_EQ(integrity, "ok") << "round " << round << ", killed after " << delay.count() << " ms";
        const std::optional<soak::SceneState> now = soak::ReadScene(database, kScene);
        ASSERT_TRUE(now) << "round " << round;
        const soak::SceneState saved{"Round " + std::to_string(round + 1), stored->objects + 1};
        ASSERT_TRUE(*now == *stored || *now == saved)
            << "round " << round << ", killed after " << delay.count() << " ms: " << now->description << " with "
            << now->objects << " objects";
        ++(*now == saved ? kept : lost);
        stored = now;
    }
    std::printf("Saves killed: %d had completed, %d had not\n", kept, lost);
}

}  // namespace
