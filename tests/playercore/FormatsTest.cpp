/*
 * Checks the formats in which bindings, file headers and web pages are written and read. Bindings
 * and headers go through their writer and then their reader, so a change to one side alone shows
 * up here. Damaged or shortened input must be refused as a whole. The web page has no reader here
 * and is compared with the expected text.
 */
#include <gtest/gtest.h>

#include "platform/playercore/Preference.h"
#include "platform/playercore/binding/Binding.h"
#include "platform/playercore/store/Archives.h"
#include "platform/playercore/store/WebPage.h"

namespace {

TEST(BindingText, SurvivesAnyCharacterInItsNames) {
    // The names hold the field separator, the percent sign, line breaks and bytes above 0x7F.
    // 4000000000 lies above 2147483647, so it survives only when read as unsigned.
    const core::Binding binding = {kSerializePlaceholder,
                                   {"a|b", "100%", "1:2", "line\r\nbreak"},
                                   "\xE9t\xE9",
                                   4000000000u,
                                   true,
                                   kStorageOncePerProcess,
                                   true};
    const auto list = core::ParseBindingList(core::FormatBindingList({{"odd|name\n", binding}}));
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ(list->front().objectName, "odd|name\n");
    EXPECT_TRUE(list->front().binding == binding);
}

TEST(BindingText, IsRefusedWhenDamaged) {
    // This intact line of ten fields proves that the refusals below come from the damage: missing
    // fields, 2 in the first, -1 in the seventh, 4 in the ninth, or a percent sign without two
    // digits.
    EXPECT_TRUE(core::ParseBinding("0|f|c||||0|0|3|0"));
    for (const char* text : {"", "0|f|c", "2|f|c||||0|0|3|0", "0|f|c||||-1|0|3|0", "0|f|c||||0|0|4|0",
                             "0|f%|c||||0|0|3|0", "0|f|c||||0|0|3|%4"}) {
        EXPECT_FALSE(core::ParseBinding(text)) << text;
    }
    EXPECT_FALSE(core::ParseBindingList("name|0|f|c||||0|0|3|0"));
}

TEST(FileHeader, IsFoundOnlyWhenWhole) {
    const win::Bytes header = *core::WriteArchive([](CArchive& archive) {
        CPreference().SaveFileHeader(archive, 7);
        return true;
    });
    // Eight letters and a four-byte version, low byte first, make 12 bytes. The explicit length
    // keeps the zeros, at which a plain literal would end.
    EXPECT_EQ(win::AsText(header), std::string_view("VAROFILE\7\0\0\0", 12));
    // Tries each prefix from 0 to 12 bytes. A refused header must also leave version at 0.
    for (size_t length = 0; length <= header.size(); ++length) {
        DWORD version = 0;
        const bool found = core::ReadArchive(win::ByteView(header).first(length), [&](CArchive& archive) {
            return CPreference().ReadFileHeader(archive, &version);
        });
        EXPECT_EQ(found, length == header.size());
        EXPECT_EQ(version, found ? 7u : 0u);
    }
}

TEST(WebPage, GetsTheSceneAtItsMarkerElseAtTheEndOfItsBody) {
    // The file name is passed raw and must arrive escaped inside the attribute.
    const std::string embed = R"(<embed src="http://host/a&amp;&quot;b.ctn" scene="1:2">)";
    const struct {
        std::string page, published;
    } cases[] = {
        {"<body>a<!--VARO-->b</body>", "<body>a" + embed + "b</body>"},
        {"<BODY>a</BODY>", "<BODY>a" + embed + "</BODY>"},
        {"bare", "bare" + embed},
    };
    for (const auto& c : cases) EXPECT_EQ(core::EmbedScene(c.page, "host", "a&\"b.ctn", "1:2"), c.published);
    EXPECT_NE(core::DefaultWebPage("<Shop>").find("<title>&lt;Shop&gt;</title>"), std::string::npos);
}

}  // namespace
