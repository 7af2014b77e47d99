// Scopes of the commands that work on the database for a long time.
#pragma once

#include "editor/foundation/dialogs/DbWaitDialog.h"
#include "platform/database/ObjectDatabase.h"
#include "platform/win/Handles.h"

// A user transaction that is committed however its scope ends.
class UserTransaction : win::Pinned {
public:
    explicit UserTransaction(SmartRef<ObjectDatabase> database)
        : m_database(std::move(database)), m_open(m_database->StartUserTransaction(TransactionLevel::Write)) {}
    ~UserTransaction() { Commit(); }

    // Whether the writes reached the file.
    bool Commit() { return std::exchange(m_open, false) && m_database->CommitUserTransaction(); }

private:
    SmartRef<ObjectDatabase> m_database;
    bool m_open;
};

// For work that may ask questions, which a visible wait dialog would stand in front of.
struct HiddenWaitDialog : DbWaitDialog {
    HiddenWaitDialog() { Hide(); }
};
