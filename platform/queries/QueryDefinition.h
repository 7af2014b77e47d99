// What a query consists of.
#pragma once

#include <array>
#include <string>

struct QueryDefinition {
    // Unique in its manager ignoring case, and without blanks.
    std::string name;
    std::string familyName;
    std::string className;
    // One expression in which a bare name is a property of the instance. Empty selects all.
    std::string condition;
    // What a file held for a text that the code page cannot hold exactly, which shows a question mark for each letter
    // that it lacks, with the text as read: while the text is unchanged, it is written back in the bytes that were
    // read.
    struct StoredText {
        std::string shown;
        std::string utf8;
        bool operator==(const StoredText&) const = default;
    };
    // One for each text above, in their order; each its own, since two of them may show alike.
    std::array<StoredText, 4> storedUtf8{};

    bool operator==(const QueryDefinition&) const = default;
};
