/*
 * Exercises the plugin manager through its public functions: listing types, calling a plugin by
 * type and code, registering plugins of other modules, and reading behaviour lists. Registered
 * plugins belong to the process, so a type that one test takes stays taken.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/pluginmanager/Answering.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Paths.h"

using namespace plugin;
using Types = std::vector<uint16_t>;

namespace {

Types List(int (*list)(uint16_t*, int), int capacity = 256) {
    Types types(capacity);
    // The vector is first as large as the capacity handed over, then cut to the count returned.
    types.resize(list(types.data(), capacity));
    return types;
}

std::vector<std::string> Take(PluginItemList* list) {
    std::vector<std::string> names;
    for (const PluginItem& item : *list) names.push_back(item.Name());
    // The names are copied before the list is deleted; the caller's pointer is invalid afterwards.
    DeleteItemList(list);
    return names;
}

}  // namespace

TEST(PluginManager, FindsThePluginsBesideTheProgramAtFirstUse) {
    EXPECT_EQ(List(GetObjectPluginTypes), (Types{kPicture, kText, kBackground, kButton, kGroup}));
    // Five types exist, so a result of 2 shows that the count stops at the capacity.
    EXPECT_EQ(List(GetObjectPluginTypes, 2).size(), 2u);
    EXPECT_EQ(List(GetBehaviorPluginTypes), Types{kStandardBehaviors});
    EXPECT_EQ(win::FileNameOf(GetPluginFileName(kFileContent)), "Files.dll");
    EXPECT_GT(GetFileVersionInfoSizeA(GetPluginFileName(kText), nullptr), 0u);
}

TEST(PluginManager, LeavesTheAnswerAloneUnlessThePluginHandlesTheCode) {
    NameAnswer answer{{}, "untouched"};
    EXPECT_NE(ObjectPluginEntry(0, object_code::kName, nullptr, &answer), MPI_SUCCESS);
    EXPECT_NE(ObjectPluginEntry(kText, 12345, nullptr, &answer), MPI_SUCCESS);
    EXPECT_NE(BehaviorPluginEntry(kText, object_code::kName, nullptr, &answer), MPI_SUCCESS);
    EXPECT_STREQ(answer.name, "untouched");

    // The type is taken from the low 16 bits, so the set upper bits do not matter.
    EXPECT_EQ(ObjectPluginEntry(0xFFFF0000 | kText, object_code::kName, nullptr, &answer), MPI_SUCCESS);
    EXPECT_STREQ(answer.name, "Text");
}

TEST(PluginManager, TakesPluginsOfOtherModulesUnderFreeTypes) {
    constexpr uint16_t kFree = 77;
    const Entry entry = [](uint32_t code, void*, void* out) {
        return code == content_code::kName ? ReplyName(out, "Guest") : throw std::runtime_error("unknown");
    };
    EXPECT_FALSE(RegisterPlugin(Kind::Content, kText, entry, "guest.dll"));
    ASSERT_TRUE(RegisterPlugin(Kind::Content, kFree, entry, "guest.dll"));

    NameAnswer answer;
    EXPECT_EQ(ContentPluginEntry(kFree, content_code::kName, nullptr, &answer), MPI_SUCCESS);
    EXPECT_STREQ(answer.name, "Guest");
    // The guest throws for this code; the caller must receive MPI_FAILED and not the exception.
    EXPECT_EQ(ContentPluginEntry(kFree, content_code::kContentName, nullptr, &answer), MPI_FAILED);
}

TEST(PluginManager, ListsBehavioursByCategory) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Take(GetBehaviorCategories(kText, ItemKind::Message, nullptr)), Names{"Events"});
    EXPECT_EQ(Take(GetBehaviorMessages("Events", kText, nullptr)), (Names{"Scene Start", "Click"}));
    EXPECT_EQ(Take(GetBehaviorActions("Commands", kText, nullptr)).size(), 4u);
    // A category of messages holds no actions, which gives an empty list.
    EXPECT_EQ(Take(GetBehaviorActions("Events", kText, nullptr)), Names{});
}
