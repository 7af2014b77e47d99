/*
 * Checks win::Sha256 against known digests of the empty input, a short text and a million bytes,
 * compared as lowercase hex.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win/Digest.h"
#include "platform/win/Text.h"

namespace {

std::string Hex(const win::Digest& digest) {
    std::string hex;
    // Each byte gives two digits, so that 0x05 becomes "05" and the text always has twice as many
    // characters as the digest has bytes.
    for (const BYTE byte : digest) hex += win::Format("%02x", byte);
    return hex;
}

TEST(Digest, IsTheSha256OfTheBytes) {
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        const std::optional<win::Digest> digest = win::Sha256(win::AsBytes(c.bytes));
        ASSERT_TRUE(digest) << c.bytes.size();
        EXPECT_EQ(Hex(*digest), c.digest) << c.bytes.size();
    }
}

}  // namespace
