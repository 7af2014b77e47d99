// The named queries of one application.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/queries/QueryDefinition.h"

class CArchive;

using ObjectInstanceViewer = void (*)(ODBBaseClassPtr object);
using DatabaseSource = SmartRef<ObjectDatabase> (*)();

// A query is known by an id that is never used again; 0 is no query. The manager shows its own
// errors, except where a member says that it is silent.
class CQueryManager {
public:
    // The queries of exactly this class replace what `ids` holds. Gives their number.
    int FindQueries(const char* familyName, const char* className, std::vector<unsigned>& ids) const;
    int GetQueryCount() const;
    unsigned GetQueryIDOf(const char* name) const;
    std::string GetQueryName(unsigned id) const;
    // The condition, valid until the query changes. Null only for an unknown id.
    const char* GetQueryBrevix(unsigned id) const;
    // Null for an unknown id.
    const QueryDefinition* GetQuery(unsigned id) const;
    // A new bitmap, 16 or 32 pixels square, that the caller deletes.
    HBITMAP GetQueryImage(unsigned id, int size) const;

    // Silent. Gives 0 when the name is not valid or is taken.
    unsigned AddQuery(const QueryDefinition& query);
    bool SetQueryName(unsigned id, const char* name);
    bool DeleteQuery(unsigned id);
    // The copy is called name_1, name_2 and so on.
    unsigned CopyQuery(unsigned id);
    // Moves the query to a class that its condition fits.
    bool MutateQuery(unsigned id, ODBBaseClassPtr targetClass);
    // Silent. Whether the query fits the class or, without one, the class of the target query.
    bool IsDroppable(unsigned id, ODBBaseClassPtr targetClass, unsigned targetId) const;

    // The archive calls are silent. When a name that is read is taken, the query held here stays. Only queries of
    // one archive whose names differ only in case are named in a box: the first of them is added.
    bool SerializeQuery(unsigned id, CArchive& archive) const;
    // Reads exactly one query. Gives the id that its name then has, or 0 for damaged data.
    unsigned CreateQuery(CArchive& archive);
    // Stores all queries, or appends those of the archive; damaged data adds none.
    bool SerializeQueries(const char* applicationName, CArchive& archive);

    // Both run the modal query dialog, and give 0 on Cancel.
    unsigned CreateQuery(SmartRef<ObjectDatabase> database, ODBBaseClassPtr queryClass, const char* connectionName,
                         HWND owner);
    bool EditQuery(SmartRef<ObjectDatabase> database, unsigned id, ODBBaseClassPtr queryClass, HWND owner);
    // Both ask for a .qry file.
    bool SaveQuery(unsigned id) const;
    unsigned LoadQuery(SmartRef<ObjectDatabase> database);

    // Silent. Null when the query or its class is unknown, or its condition fails.
    SmartRef<Collection<DataInstance>> RunQuery(SmartRef<ObjectDatabase> database, unsigned id) const;

    // Every change sets the flag, loading included; only its owner clears it.
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

    // Process-wide: what a double click on a result in the query dialog calls. Null removes it.
    static void RegisterObjectInstanceViewer(ObjectInstanceViewer viewer);
    // Process-wide: where IsDroppable finds the class of a target query, since it is given no database.
    static void RegisterDatabaseSource(DatabaseSource source);

private:
    std::string FreeName(const std::string& name) const;
    std::string NameProblem(const std::string& name, unsigned ownId) const;
    unsigned AddUnderFreeName(QueryDefinition query);
    bool Replace(unsigned id, const QueryDefinition& query);
    bool RunDialog(QueryDefinition& query, unsigned id, const SmartRef<ClassData>& queryClass,
                   const char* connectionName, HWND owner) const;

    std::map<unsigned, QueryDefinition> m_queries;
    unsigned m_lastId = 0;
    bool m_changed = false;
};
