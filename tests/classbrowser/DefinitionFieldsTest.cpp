/*
 * Checks how DefinitionFields turns typed text into the text of an initial value, and how it
 * splits such a text back into members. The tests walk tables of cases through one helper that
 * fills the fields directly, so they need no window.
 */
#include <gtest/gtest.h>

#include "editor/classbrowser/definition/DefinitionFields.h"

namespace {

using Members = std::vector<CString>;

// The family is fixed, so the class name alone decides how the text is treated.
DefinitionFields WithValue(const char* className, const char* text) {
    DefinitionFields fields;
    fields.family = "systemCF";
    fields.SetClass(className);
    fields.hasValue = TRUE;
    fields.valueText = text;
    return fields;
}

TEST(DefinitionFields, QuotesAStringSoThatItsOwnQuotesSurvive) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"abc", R"("abc")"},
        {R"("abc")", R"("abc")"},
        {"", R"("")"},
        {R"("abc)", R"("abc")"},
        {R"(abc")", R"("abc")"},
        {R"(a"b)", R"("a"b")"},
        {R"(say "hi")", R"("say "hi"")"},
        {R"("a"b")", R"("a"b")"},
    };
    // Quotes missing at either end are added and those already there are not doubled. Inner quotes
    // stay unescaped: a"b becomes "a"b".
    for (const auto& c : cases) EXPECT_EQ(WithValue("String", c.typed).GetValueToWrite(), c.written) << c.typed;
    EXPECT_EQ(WithValue("Integer", "12").GetValueToWrite(), "12");
}

TEST(DefinitionFields, WritesTheMembersOfACollectionByTheirType) {
    const struct {
        const char* className;
        Members members;
        bool unique;
        const char* written;
    } cases[] = {
        {"Boolean", {"false", "Yes", "0", "No"}, false, "{FALSE,TRUE,FALSE,TRUE}"},
        {"String", {"a", "", "b"}, false, R"({"a","b"})"},
        {"Integer", {"", ""}, false, "EMPTY"},
        {"Integer", {"1", "2"}, true, "7"},
    };
    // Empty members are left out, and if none remain the value is EMPTY. For Boolean, "No" still
    // gives TRUE. With unique set, the members 1 and 2 give way to the value text 7.
    for (const auto& c : cases) {
        DefinitionFields fields = WithValue(c.className, "7");
        fields.collection = TRUE;
        fields.unique = c.unique;
        fields.members = c.members;
        EXPECT_EQ(fields.GetValueToWrite(), c.written);
    }
}

TEST(DefinitionFields, SplitsAValueIntoMembers) {
    const struct {
        const char* className;
        const char* text;
        Members members;
    } cases[] = {
        {"String", R"({"a,b","c"})", {"a,b", "c"}},
        {"String", "abc", {"abc"}},
        {"Integer", "{1,2}", {"1", "2"}},
        {"Integer", "{,}", {"", ""}},
        {"Integer", "EMPTY", {}},
        {"String", "NIL", {}},
    };
    // A comma inside quotes does not split, and text without braces is a single member. EMPTY and
    // NIL give no members, whereas {,} gives two empty ones.
    for (const auto& c : cases) {
        DefinitionFields fields = WithValue(c.className, c.text);
        fields.SplitMembers();
        EXPECT_EQ(fields.members, c.members) << c.text;
    }
}

}  // namespace
