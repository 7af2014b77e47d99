// What a test may count on. Its program runs beside a copy of the product in a throw-away Wine prefix, and before
// each test the product's registry key, its application data, its cache and Varo.ini are gone.
#pragma once

#include <string>
#include <string_view>

namespace test {

// An empty folder of this test's own, ending in a backslash; with a name, a path in it.
std::string TempPath(std::string_view name = {});

// Writes a file into that folder, and returns its path.
std::string WriteTempFile(std::string_view name, std::string_view content);

// A file's bytes; aborts the test when it cannot be read.
std::string FileContent(const std::string& path);

// A file of the repository, such as "tests/pictures/data/ramp.gif".
std::string SourcePath(std::string_view path);

// Empty when the variable is not set.
std::string Environment(const char* name);

// Where the programs under test lie, ending in a backslash: the folder that VARO_PROGRAMS names, such as an unpacked
// package, and otherwise the test program's own.
std::string ProductFolder();

// Removes what the last test left, and makes a new TempPath.
void ResetSandbox();

}  // namespace test
