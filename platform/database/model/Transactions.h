// Maps nested transactions and savepoints onto one transaction of the file, which begins at the first write.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/database/model/Notifier.h"
#include "platform/database/storage/Store.h"

namespace odb {

class Transactions {
public:
    // The file is the truth: whenever it may differ from what was read, `dropCaches` is called.
    Transactions(Store& store, Notifier& notifier, std::function<void()> dropCaches);

    int Start(TransactionLevel level, bool isUser);
    void End(int token);
    void EndLastUser();
    // Keeps the writes of the transactions and undoes those of the savepoints.
    void EndAll();

    int OpenSavepoint();
    // Both also end the savepoints inside. A commit that throws has rolled back.
    void Commit(int token);
    void RollBack(int token) noexcept;
    bool InSavepoint() const { return !m_savepoints.empty(); }
    bool AwaitsCommit() const { return m_begun; }

    // Before each write to the store, inside a savepoint.
    void PrepareWrite();
    // For state that is not in the file: called once, when the writes so far are finally kept or undone.
    void OnOutcome(std::function<void(bool kept)> action) { m_outcomes.push_back(std::move(action)); }

private:
    struct Transaction {
        int token;
        TransactionLevel level;
        bool isUser;
    };
    struct Savepoint {
        int token;
        std::size_t outcomes;
        std::size_t events;
        bool inStore = false;
    };

    bool IsEnclosed() const;
    void CheckNotLost();
    void FinishIfOutermost();
    void Abandon(const ErrorInfo& reason) noexcept;
    void Undo(std::size_t keep) noexcept;

    Store& m_store;
    Notifier& m_notifier;
    std::function<void()> m_dropCaches;
    std::vector<Transaction> m_transactions;
    std::vector<Savepoint> m_savepoints;
    std::vector<std::function<void(bool)>> m_outcomes;
    int m_lastToken = 0;
    bool m_begun = false;
    // Set when a failure has undone the whole file transaction. What follows inside the same scopes fails too, since
    // it would otherwise reach the file without what came before.
    std::optional<ErrorInfo> m_lost;
};

// Rolls back unless committed.
class SavepointScope {
public:
    explicit SavepointScope(Transactions& transactions)
        : m_transactions(transactions), m_token(transactions.OpenSavepoint()) {}
    SavepointScope(const SavepointScope&) = delete;
    SavepointScope& operator=(const SavepointScope&) = delete;
    ~SavepointScope() {
        if (m_token != 0) m_transactions.RollBack(m_token);
    }

    void Commit() { m_transactions.Commit(std::exchange(m_token, 0)); }

private:
    Transactions& m_transactions;
    int m_token;
};

}  // namespace odb
