// What a query consists of.
#pragma once

#include <map>
#include <string>

struct QueryDefinition {
    // Unique in its manager ignoring case, and without blanks.
    std::string name;
    std::string familyName;
    std::string className;
    // One expression in which a bare name is a property of the instance. Empty selects all.
    std::string condition;
    // What a file held for a text above that the code page cannot hold exactly, which shows a question mark for each
    // letter that it lacks, by that text: while the text is unchanged, it is written back in the bytes that were read.
    std::map<std::string, std::string> storedUtf8{};

    bool operator==(const QueryDefinition&) const = default;
};
