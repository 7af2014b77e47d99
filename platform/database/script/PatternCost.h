// The interpreter cannot interrupt a pattern match, and a short pattern can backtrack for years. So each search is
// first rehearsed here, with its steps counted, and only then handed to the library.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace odb::script {

// Which library function is to run.
enum class Search { Plain, Find, Match, GMatch, GSub };

// Reports the steps in portions to `charge`, which ends a search that is too long by throwing. It ends quietly where
// the library will raise an error for the pattern.
void ChargeSearch(std::string_view subject, std::string_view pattern, std::size_t start, Search search,
                  const std::function<void(std::int64_t)>& charge);

}  // namespace odb::script
