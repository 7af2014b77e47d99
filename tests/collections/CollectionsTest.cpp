#include <gtest/gtest.h>

#include "platform/collections/RWHashTable.h"

TEST(RWCString, TakesANullPointerForTheEmptyString) {
    EXPECT_TRUE(RWCString(static_cast<const char*>(nullptr)).isNull());
    EXPECT_EQ(RWCString("Page.SDT").str(), "Page.SDT");
    EXPECT_EQ(RWCString(std::string("a")), RWCString("a"));
}

TEST(RWOrdered, FindsStringsByTextAndOtherItemsByIdentity) {
    RWCollectable plain, stranger;
    RWCollectableString text("one"), sameText("one");
    RWOrdered list;
    EXPECT_EQ(list.last(), nullptr);
    list.append(&plain);
    list.append(&text);

    EXPECT_EQ(list.remove(&stranger), nullptr);
    EXPECT_EQ(list.index(&sameText), 1u);
    EXPECT_EQ(list.remove(&sameText), &text);
    EXPECT_EQ(list.last(), &plain);
    EXPECT_EQ(list.removeAt(1), nullptr);
}

TEST(RWHashTable, KeepsTheOrderOfInsertionAcrossKeys) {
    RWHashTable table;
    for (const char* text : {"1a", "2b", "1c", "1d"}) table.insert(text[0], new RWCollectableString(text));

    std::string walked;
    for (const RWSlist& list : table) {
        for (const RWCollectable* item : list) walked += static_cast<const RWCollectableString*>(item)->str();
    }
    EXPECT_EQ(walked, "1a2b1c1d");
    EXPECT_EQ(table.findAll('1').size(), 3u);
    table.clearAndDestroy();
    EXPECT_TRUE(table.findAll('1').empty());
}
