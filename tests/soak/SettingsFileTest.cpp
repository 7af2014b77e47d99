// Varo starts, shows a scene and ends with a damaged Varo.ini. VARO_SOAK_ROUNDS sets the number of starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "tests/journeys/VaroDriver.h"
#include "tests/soak/Mutations.h"
#include "tests/soak/ShopScene.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Watchdog.h"

namespace {

constexpr int kQuickRounds = 3;
constexpr std::chrono::seconds kLongestRound{120};

std::string SettingsPath() {
    return win::ProgramFolder() + "Varo.ini";
}

// Settings that reach the most code: guides shown, palettes placed, pages to reload.
void ShowEverything(const std::string& page) {
    const std::string file = SettingsPath();
    for (const auto& [key, value] : {std::pair{"GuideShow", "1"},
                                     {"GuideStyle", "1"},
                                     {"ReloadLast", "1"},
                                     {"RestorePalettes", "1"},
                                     {"LastSDTFile", page.c_str()}}) {
        WritePrivateProfileStringA("PREFS", key, value, file.c_str());
    }
    WritePrivateProfileStringA("RECENT PAGES", "RecentProject0", page.c_str(), file.c_str());
}

// Lines keep their keys and get odd values, or the bytes are damaged.
std::string Damage(const std::string& good, std::mt19937_64& random) {
    if (random() % 3 == 0) {
        const win::Bytes bytes = soak::Mutate(win::AsBytes(good), random);
        return std::string(win::AsText(bytes));
    }
    std::istringstream lines(good);
    std::string damaged, line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos && random() % 3 == 0) {
            line.resize(equals + 1);
            line += random() % 8 == 0 ? std::string(5000, 'x') : soak::OddNumber(random);
        }
        damaged += line + '\n';
    }
    return damaged;
}

TEST(SettingsFile, VaroWorksWithADamagedVaroIni) {
    {
        test::VaroDriver varo;
        soak::MakeShop(varo);
        EXPECT_EQ(varo.Exit(), 0u);
    }
    ShowEverything(win::ProgramFolder() + "Missing.SDT");
    const std::string good = test::FileContent(SettingsPath());

    const int rounds = soak::Rounds(kQuickRounds);
    for (int round = 0; round < rounds; ++round) {
        soak::Trace("Varo.ini", round);
        test::AllowTime(kLongestRound);
        std::mt19937_64 random = soak::Generator("Varo.ini", round);
        ASSERT_TRUE(win::WriteWholeFile(SettingsPath(), Damage(good, random)));
        const test::ToleratedBoxes boxes;
        test::VaroDriver varo;
        varo.OpenScene("Shop", "Hall");
        varo.Close();
        EXPECT_EQ(varo.Exit(), 0u) << "round " << round;
    }
}

}  // namespace
