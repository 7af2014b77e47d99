// What a query consists of.
#pragma once

#include <string>

struct QueryDefinition {
    // Unique in its manager ignoring case, and without blanks.
    std::string name;
    std::string familyName;
    std::string className;
    // One expression in which a bare name is a property of the instance. Empty selects all.
    std::string condition;

    bool operator==(const QueryDefinition&) const = default;
};
