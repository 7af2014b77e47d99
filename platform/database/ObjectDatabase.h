// One open database file, and the scopes that group its writes.
#pragma once

#include <string>

#include "platform/database/Collection.h"
#include "platform/database/ErrorInfo.h"

class ObjectDatabase : public ODBBaseClass {
public:
    // Open refuses a file that is missing, damaged, foreign or too new, and leaves it as it was. Create makes a file
    // with the standard schema and refuses one that exists. Both start the database thread. Notifications are
    // delivered on the calling thread. GetName gives `name`.
    static SmartRef<ObjectDatabase> Open(const std::string& path, const std::string& name = {});
    static SmartRef<ObjectDatabase> Create(const std::string& path, const std::string& name = {});

    // Fires DbEvent::Disconnected, drops every registration, ends the thread, commits what is open and closes the
    // file. Handles stay safe to call (they fail) and to release. A database that is never closed stays open.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual const std::string& GetPath() const = 0;

    // Lives as long as this object, also after Close.
    virtual DBThrd* GetDBThread() = 0;

    virtual SmartRef<KeyedCollection<FamilyData>> GetFamilyDataKeyedCollection() = 0;
    virtual SmartRef<FamilyData> GetFamilyData(const char* family) = 0;
    // Null for an unknown or empty name.
    virtual SmartRef<ClassData> GetClassData(const char* family, const char* className) = 0;
    SmartRef<ClassData> GetClassData(ErrorMode, const char* family, const char* className) {
        return ThrowIfFailed(GetClassData(family, className));
    }
    // The stored instance with that object id, whatever its class.
    virtual SmartRef<DataInstance> FindInstance(const char* oid) = 0;
    // Whether the class defines or inherits the property.
    virtual bool PropertyBelongsToClass(SmartRef<ClassData> cls, SmartRef<PropertyInfo> property) = 0;

    static const ErrorInfo* GetErrorInfo() { return HLI_GetErrorInfo(); }

    // Fires SceneOpened or SceneClosed on this database.
    virtual void DoNotifications(DbEvent event) = 0;

    // Transactions nest and may stay open across dialogs. Ending one keeps the writes; there is no abort. The writes
    // inside Write transactions reach the file together when the outermost ends; if that fails, the end call returns
    // false and all of them are undone. A Read transaction locks nothing and delays nothing.
    // The token is nonzero on success.
    virtual int StartLogicalTransaction(TransactionLevel level) = 0;
    virtual bool EndLogicalTransaction(int token) = 0;
    int StartLogicalTransaction(ErrorMode, TransactionLevel level) {
        return ThrowIfFailed(StartLogicalTransaction(level));
    }
    bool EndLogicalTransaction(ErrorMode, int token) { return ThrowIfFailed(EndLogicalTransaction(token)); }
    virtual bool StartUserTransaction(TransactionLevel level) = 0;
    virtual bool CommitUserTransaction() = 0;
};

// A logical transaction that ends with its scope. Call End to learn whether the writes reached the file.
class LogicalTransaction {
public:
    explicit LogicalTransaction(ObjectDatabase& database, TransactionLevel level = TransactionLevel::Write)
        : m_database(&database), m_token(database.StartLogicalTransaction(level)) {}
    LogicalTransaction(const LogicalTransaction&) = delete;
    LogicalTransaction& operator=(const LogicalTransaction&) = delete;
    ~LogicalTransaction() { End(); }

    bool End() { return m_token != 0 && m_database->EndLogicalTransaction(std::exchange(m_token, 0)); }

private:
    SmartRef<ObjectDatabase> m_database;
    int m_token;
};

// All or nothing: unless committed, it undoes the writes of its scope in the file and in the cached objects.
// Notifications are held until the outermost savepoint commits, and dropped with the writes. Savepoints nest.
class DbSavepoint {
public:
    explicit DbSavepoint(SmartRef<ObjectDatabase> database);
    DbSavepoint(const DbSavepoint&) = delete;
    DbSavepoint& operator=(const DbSavepoint&) = delete;
    ~DbSavepoint();

    // False when the writes could not be kept; they are then undone.
    bool Commit();

private:
    SmartRef<ObjectDatabase> m_database;
    int m_token = 0;
};
