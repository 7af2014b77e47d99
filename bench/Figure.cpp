#include "bench/Figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "platform/win/Text.h"

namespace bench {
namespace {

class Table : public testing::Environment {
public:
    void Add(const std::string& row) { m_rows += row; }

    void TearDown() override {
        std::printf("\n%-60s %13s %13s %7s %6s\n%s\n", "figure", "measured", "floor", "ratio", "limit", m_rows.c_str());
    }

private:
    std::string m_rows;
};

Table* const table = static_cast<Table*>(testing::AddGlobalTestEnvironment(new Table));

}  // namespace

double Milliseconds(const std::function<void()>& work, int runs) {
    double shortest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        shortest = std::min(shortest, taken.count());
    }
    return shortest;
}

void Report(const std::string& figure, double value, double floor, double limit, const char* unit) {
    const double ratio = value / floor;
    table->Add(win::Format("%-60s %10.2f %-2s %10.2f %-2s %7.2f %6.1f%s\n", figure.c_str(), value, unit, floor, unit,
                           ratio, limit, ratio > limit ? "  MISSED" : ""));
}

}  // namespace bench
