/*
 * Keeps the open transactions and a stack of savepoints over one transaction of the store.
 * PrepareWrite begins that transaction and opens the waiting savepoints in it; FinishIfOutermost
 * commits it once neither a savepoint nor a write transaction is open. Outcome actions then run
 * with true, or with false, newest first, when their writes are undone. After a failure Abandon
 * undoes everything, and m_lost makes writes and commits throw until the outermost scope has
 * ended.
 */
#include "platform/database/model/Transactions.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace odb {
namespace {

int NextToken(int& last) {
    // Runs from 1 to the largest int and then starts at 1 again, so 0 is free to mean "no token".
    return last = last % std::numeric_limits<int>::max() + 1;
}

}  // namespace

Transactions::Transactions(Store& store, Notifier& notifier, std::function<void()> dropCaches)
    : m_store(store), m_notifier(notifier), m_dropCaches(std::move(dropCaches)) {}

int Transactions::Start(TransactionLevel level, bool isUser) {
    m_transactions.push_back({NextToken(m_lastToken), level, isUser});
    return m_lastToken;
}

void Transactions::End(int token) {
    const auto found = std::ranges::find(m_transactions, token, &Transaction::token);
    if (found == m_transactions.end()) throw ErrorInfo("That transaction is not open.");
    // Read before the erase, which invalidates the iterator. Ending a read transaction commits
    // nothing, as it never held a commit back.
    const bool writes = found->level == TransactionLevel::Write;
    m_transactions.erase(found);
    if (writes) FinishIfOutermost();
}

void Transactions::EndLastUser() {
    const auto newestFirst = m_transactions | std::views::reverse;
    const auto found = std::ranges::find(newestFirst, true, &Transaction::isUser);
    End(found == newestFirst.end() ? 0 : found->token);
}

void Transactions::EndAll() {
    // The transactions are cleared only after this, because RollBack swallows the error of a
    // failed commit. With a write transaction still listed, the commit is left to the call below,
    // which throws.
    if (InSavepoint()) RollBack(m_savepoints.front().token);
    m_transactions.clear();
    FinishIfOutermost();
}

int Transactions::OpenSavepoint() {
    // The two counts mark where a rollback cuts the outcomes and the held events.
    m_savepoints.push_back({NextToken(m_lastToken), m_outcomes.size(), m_notifier.Held().size()});
    return m_lastToken;
}

void Transactions::Commit(int token) {
    if (std::ranges::count(m_savepoints, token, &Savepoint::token) == 0) throw ErrorInfo("That savepoint is not open.");
    for (bool done = false; !done;) {
        const Savepoint savepoint = m_savepoints.back();
        m_savepoints.pop_back();
        done = savepoint.token == token;
        try {
            if (savepoint.inStore) m_store.ReleaseSavepoint();
        } catch (const ErrorInfo& error) {
            // The loop goes on to pop the remaining savepoints, which Abandon has marked as not in
            // the store. FinishIfOutermost then throws the kept error.
            Abandon(error);
        }
    }
    FinishIfOutermost();
}

void Transactions::RollBack(int token) noexcept {
    if (std::ranges::count(m_savepoints, token, &Savepoint::token) == 0) return;
    for (bool done = false; !done;) {
        const Savepoint savepoint = m_savepoints.back();
        m_savepoints.pop_back();
        done = savepoint.token == token;
        if (savepoint.inStore) {
            m_dropCaches();
            try {
                // Without its transaction the store has no savepoint to go back to, so the failure
                // goes to Abandon.
                if (!m_store.InTransaction()) throw m_store.LastFailure();
                m_store.RollBackSavepoint();
            } catch (const ErrorInfo& error) {
                Abandon(error);
            }
        }
        // After Abandon both lists are empty, and these two calls do nothing.
        Undo(savepoint.outcomes);
        m_notifier.DropHeld(savepoint.events);
    }
    if (IsEnclosed()) return;
    try {
        // Usually empty by now, but a transaction that ended inside the savepoint may have left writes from before it.
        FinishIfOutermost();
    } catch (const ErrorInfo&) {
        // Everything has been undone, which is what the caller asked for; its own error stays the last one.
    }
}

void Transactions::PrepareWrite() {
    CheckNotLost();
    if (!m_begun) {
        m_store.Begin();
        m_begun = true;
        // A write must be checked against what is in the file now.
        if (m_store.ChangedByOthers()) m_dropCaches();
    }
    // Outermost first, so that the store nests them as this list does. A savepoint without a write
    // never reaches the store.
    for (Savepoint& savepoint : m_savepoints) {
        if (savepoint.inStore) continue;
        m_store.OpenSavepoint();
        savepoint.inStore = true;
    }
}

bool Transactions::IsEnclosed() const {
    return InSavepoint() || std::ranges::count(m_transactions, TransactionLevel::Write, &Transaction::level) > 0;
}

void Transactions::CheckNotLost() {
    // The store may have ended its transaction by itself after an error, which m_begun does not
    // show.
    if (m_begun && !m_store.InTransaction()) Abandon(m_store.LastFailure());
    if (m_lost) throw *m_lost;
}

void Transactions::FinishIfOutermost() {
    if (IsEnclosed()) return CheckNotLost();
    try {
        CheckNotLost();
        if (m_begun) m_store.Commit();
    } catch (const ErrorInfo& error) {
        Abandon(error);
        // The outermost scope ends here, so the next one starts without the old error.
        m_lost.reset();
        throw;
    }
    m_begun = false;
    // The list is emptied first, so an action that adds another does not disturb the loop.
    for (const auto& action : std::exchange(m_outcomes, {})) action(/*kept=*/true);
}

void Transactions::Abandon(const ErrorInfo& reason) noexcept {
    m_store.RollBack();
    m_begun = false;
    m_lost = reason;
    // The store's savepoints went with its transaction, so each is marked as not in the store and
    // would be opened anew. The counts fall to 0 with the lists emptied below.
    for (Savepoint& savepoint : m_savepoints) savepoint = {savepoint.token, 0, 0};
    m_dropCaches();
    Undo(0);
    m_notifier.DropHeld(0);
}

void Transactions::Undo(std::size_t keep) noexcept {
    for (; m_outcomes.size() > keep; m_outcomes.pop_back()) m_outcomes.back()(/*kept=*/false);
}

}  // namespace odb
