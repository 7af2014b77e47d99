/*
 * Measures work with a steady clock and gathers the reported figures as finished rows of text.
 * Report adds each row to one table for the whole program, and GoogleTest has the table written
 * after the last test has run.
 */
#include "bench/Figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/win/Text.h"

namespace bench {
namespace {

class Table : public testing::Environment {
public:
    void Add(const std::string& row) { m_rows += row; }

    // With VARO_BENCH_ROWS naming a file, the rows go to its end instead, below a heading when it is empty, so that
    // scripts/bench shows the figures of all its programs in one table.
    void TearDown() override {
        std::FILE* file = nullptr;
        if (const char* gathered = std::getenv("VARO_BENCH_ROWS")) {
            file = std::fopen(gathered, "ab");
            if (!file) std::fprintf(stderr, "Cannot add the figures to %s\n", gathered);
        }
        std::FILE* out = file ? file : stdout;
        // The position after opening for append is not dependable until a seek. A size above zero
        // means that a heading is already there; standard output always gets one.
        const bool continued = file && std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) > 0;
        if (!continued) {
            std::fprintf(out, "\n%-60s %13s %13s %7s %6s\n", "figure", "measured", "floor", "ratio", "limit");
        }
        std::fputs(m_rows.c_str(), out);
        if (file) {
            std::fclose(file);
        } else {
            std::fputs("\n", stdout);
        }
    }

private:
    std::string m_rows;
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object and
// deletes it.
Table* const table = static_cast<Table*>(testing::AddGlobalTestEnvironment(new Table));

}  // namespace

double Milliseconds(const std::function<void()>& work, int runs) {
    // Any real time is shorter than this start value, which is what comes back when there are no
    // runs.
    double shortest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        shortest = std::min(shortest, taken.count());
    }
    return shortest;
}

double MillisecondsEach(const std::function<void()>& work, int repeats, int runs) {
    // The shortest whole run is divided, not the shortest single call.
    return Milliseconds(
               [&] {
                   for (int i = 0; i < repeats; ++i) work();
               },
               runs) /
           repeats;
}

void Report(const std::string& figure, double value, double floor, double limit, const char* unit) {
    // 12 over a floor of 4 is 3.00, which still meets a limit of 3; only a larger ratio is marked.
    const double ratio = value / floor;
    table->Add(win::Format("%-60s %10.2f %-2s %10.2f %-2s %7.2f %6.2f%s\n", figure.c_str(), value, unit, floor, unit,
                           ratio, limit, ratio > limit ? "  MISSED" : ""));
}

}  // namespace bench
