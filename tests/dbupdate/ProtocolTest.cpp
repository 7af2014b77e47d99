/*
 * Checks the rules that updates share: how they take and give back the block on the current
 * database thread, and what they ask before changing something. One group of tests runs updates
 * with and without a block that is already there. The other queues answers through Question, or
 * drives the real dialog through ExpectedDialog, and compares the returned code and the prompt.
 */
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "platform/win/Text.h"
#include "tests/dbupdate/UpdateFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Protocol = UpdateTest;

TEST_F(Protocol, AnUpdateFailsSilentlyUnderAForeignBlockAndLeavesItStanding) {
    // This scope blocks the thread the way a running drag would. A nested update must be told
    // about that block, or it takes it for someone else's and gives up.
    const DbUpdateScope drag;
    EXPECT_FALSE(NewClass(m_family));
    EXPECT_EQ(m_family->GetAllClasses()->Count(), 0);
    EXPECT_TRUE(NewClass(m_family, /*callerHoldsBlock=*/true));
    // The nested update has ended by now, but it did not set the block and so must not lift it.
    EXPECT_TRUE(CurrentDbThread->IsThreadBlocked());
}

TEST_F(Protocol, TheActiveFrameIsBusyDuringAnUpdateUnlessAskedNotToBe) {
    test::Activate(m_frame->m_hWnd);
    for (const bool noBusyCallback : {false, true}) {
        DbUpdateScope update(/*callerHoldsBlock=*/false, noBusyCallback);
        EXPECT_EQ(m_frame->GetStatusBar().IsRunning(), !noBusyCallback);
        // Ending the update by hand lets the status bar be checked while the scope object still
        // exists.
        update.End();
        EXPECT_FALSE(m_frame->GetStatusBar().IsRunning());
    }
}

TEST_F(Protocol, NothingIsUpdatedWithoutAThread) {
    const win::ScopedValue none(CurrentDbThread, nullptr);
    EXPECT_FALSE(NewClass(m_family));
}

TEST_F(Protocol, APromptIsAFormatOnlyWithArguments) {
    // Without arguments the text is not run through the formatter, so its '%s' is shown as it
    // stands.
    const Question plain(IDCANCEL);
    EXPECT_EQ(ConfirmDbUpdate(IDS_CONFIRM_MOVE_METHOD, /*allowYesToAll=*/false), IDCANCEL);
    EXPECT_EQ(plain.Text(), "Are you sure you want to move the selected method to class '%s'?");
    EXPECT_FALSE(plain.OfferedYesToAll());

    const test::ExpectedDialog filled("Confirm Database Update", [](HWND dialog) {
        // 'R&D' must keep its ampersand, which a static control could take for a mnemonic prefix,
        // and the '%s' inside the argument '100%s' must not be expanded again.
        EXPECT_EQ(win::ItemText(dialog, IDC_CONFIRM_PROMPT),
                  "Are you sure you want to replace the selected class 'R&D' with class '100%s'?");
        test::Screenshot("confirm-update", dialog);
        test::Press(test::Button(dialog, "Yes to All"));
    });
    EXPECT_EQ(ConfirmDbUpdate(IDS_CONFIRM_REPLACE_CLASS, /*allowYesToAll=*/true, "R&D", "100%s"), kYesToAll);
}

TEST_F(Protocol, EachItemIsAskedAboutUntilYesToAllOrCancel) {
    const struct {
        int firstAnswer, secondAnswer;
        // The indexes acted on. No skips 0, then Yes to All at 1 also covers 2 without a third
        // question, giving {1, 2}. Yes performs 0, then Cancel at 1 ends the loop before 2, giving
        // {0}.
        std::vector<size_t> performed;
    } cases[] = {{IDC_CONFIRM_NO, IDC_CONFIRM_YES_TO_ALL, {1, 2}}, {IDC_CONFIRM_YES, IDCANCEL, {0}}};
    for (const auto& c : cases) {
        const Question first(c.firstAnswer);
        const Question second(c.secondAnswer);
        std::vector<size_t> performed;
        ForEachConfirmed(IDS_CONFIRM_COPY_METHODS, "Shape", 3, [&](size_t index) { performed.push_back(index); });
        EXPECT_EQ(performed, c.performed);
        EXPECT_TRUE(first.OfferedYesToAll());
    }
}

TEST_F(Protocol, APastedApplicationReplacesMergesOrIsCancelled) {
    for (const auto& [button, answer] : {std::pair{"Replace", IDYES}, {"Merge", IDNO}, {"Cancel", IDCANCEL}}) {
        const test::ExpectedDialog question("Pasting An Application", [label = button](HWND dialog) {
            EXPECT_EQ(win::ItemText(dialog, IDC_CONFIRM_PROMPT),
                      "Do you want to replace the entire application 'Old' with application 'New' or just copy and "
                      "merge the scenes in application 'New' into application 'Old'?");
            test::Screenshot("paste-application", dialog);
            test::Press(test::Button(dialog, label));
        });
        EXPECT_EQ(ConfirmPasteApplication(IDS_CONFIRM_REPLACE_OR_MERGE, "Old", "New"), answer);
    }
}

}  // namespace
