/*
 * Checks that each thread has its own last error, that later successes leave it in place, and that
 * a thrown error carries the same text.
 */
#include <thread>

#include "tests/database/DatabaseFixture.h"

namespace {

using Errors = DatabaseFixture;

TEST_F(Errors, TheLastOneBelongsToItsThreadAndOutlivesLaterSuccesses) {
    std::thread([] { EXPECT_EQ(HLI_GetErrorInfo(), nullptr); }).join();
    EXPECT_FALSE(User()->GetClassData("Missing"));
    const std::string reason = LastError();
    EXPECT_NE(reason.find("'Missing'"), std::string::npos);

    std::thread([] {
        EXPECT_EQ(HLI_GetErrorInfo(), nullptr);
        // With one slot for all threads, this would replace the reason compared after the join.
        HLI_SetErrorInfo(ErrorInfo("elsewhere"));
    }).join();
    EXPECT_TRUE(User()->NewClass());
    EXPECT_EQ(LastError(), reason);
    for (const ErrorFormat format :
         {ErrorFormat::Flagged, ErrorFormat::Detailed, ErrorFormat::Unflagged, ErrorFormat::Everything}) {
        EXPECT_STREQ(HLI_GetErrorInfo()->FormatErrMsg(format), reason.c_str());
    }
    try {
        db->GetClassData(kThrowOnError, schema::kUserFamily, "Missing");
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "no exception";
    } catch (const ErrorInfo& error) {
        EXPECT_EQ(std::string(error.what()), reason);
    }
}

}  // namespace
