#include <gtest/gtest.h>

#include "platform/collections/RWHashTable.h"

TEST(RWCString, CutsAndComparesText) {
    RWCString path = RWCString("C:\\a.b\\") + "Page.SDT";
    EXPECT_EQ(path(0, path.last('.') + 1).append("GOT").str(), "C:\\a.b\\Page.GOT");
    EXPECT_EQ(path.last('?'), RW_NPOS);
    EXPECT_TRUE(path(100, 5).isNull());
    EXPECT_TRUE(RWCString(static_cast<const char*>(nullptr)).isNull());
    EXPECT_LT(RWCString("B").compareTo("a"), 0);
    EXPECT_GT(RWCString("B").compareTo("a", RWCString::ignoreCase), 0);
    EXPECT_EQ(RWCString("Page").compareTo("pAGE", RWCString::ignoreCase), 0);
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
