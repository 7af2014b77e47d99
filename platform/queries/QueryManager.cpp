/*
 * Keeps an application's queries in a map by id and carries out what is done to them. Additions
 * end in AddQuery and changes in Replace, which with DeleteQuery are the places that set the
 * changed flag here. Whatever needs a condition checked or run compiles it against a class of the
 * database, as the map itself holds only text. The viewer and the database source are shared by
 * all managers of the process.
 */
#include "platform/queries/QueryManager.h"

#include "platform/database/Database.h"
#include "platform/queries/QueryDialog.h"
#include "platform/queries/QueryIds.h"
#include "platform/queries/QueryRules.h"
#include "platform/win/Text.h"

namespace {

constexpr char kNewQueryName[] = "NewQuery";
constexpr int kSmallImageSize = 16;

ObjectInstanceViewer g_viewer = nullptr;
DatabaseSource g_currentDatabase = nullptr;

// Works on its own copy and leaves the name and the condition alone. The stored bytes of the old
// family and class may stay, as WriteQuery passes over them once the shown names differ.
QueryDefinition MovedTo(QueryDefinition query, ClassData& queryClass) {
    query.familyName = queryClass.GetFamilyName();
    query.className = queryClass.GetName();
    return query;
}

}  // namespace

int CQueryManager::FindQueries(const char* familyName, const char* className, std::vector<unsigned>& ids) const {
    ids.clear();
    for (const auto& [id, query] : m_queries) {
        // Family and class must match in case too, unlike the names of queries.
        if (familyName && className && query.familyName == familyName && query.className == className)
            ids.push_back(id);
    }
    return static_cast<int>(ids.size());
}

int CQueryManager::GetQueryCount() const {
    return static_cast<int>(m_queries.size());
}

unsigned CQueryManager::GetQueryIDOf(const char* name) const {
    for (const auto& [id, query] : m_queries) {
        if (name && win::EqualsNoCase(query.name, name)) return id;
    }
    return 0;
}

// Points into the map: adding other queries leaves it valid, deleting this one does not, and
// Replace changes what it points to.
const QueryDefinition* CQueryManager::GetQuery(unsigned id) const {
    const auto found = m_queries.find(id);
    return found == m_queries.end() ? nullptr : &found->second;
}

std::string CQueryManager::GetQueryName(unsigned id) const {
    const QueryDefinition* query = GetQuery(id);
    return query ? query->name : "";
}

const char* CQueryManager::GetQueryBrevix(unsigned id) const {
    const QueryDefinition* query = GetQuery(id);
    return query ? query->condition.c_str() : nullptr;
}

HBITMAP CQueryManager::GetQueryImage(unsigned id, int size) const {
    if (!GetQuery(id)) return nullptr;
    return LoadBitmap(win::ThisModule(), MAKEINTRESOURCE(size > kSmallImageSize ? IDB_QUERY_LARGE : IDB_QUERY_SMALL));
}

std::string CQueryManager::FreeName(const std::string& name) const {
    std::string freeName = name;
    // With "Big" and "Big_1" held, "Big" becomes "Big_2". The number is added to the name as
    // given, so a copy of "Big_1" becomes "Big_1_1".
    for (int number = 1; GetQueryIDOf(freeName.c_str()); ++number) freeName = name + "_" + std::to_string(number);
    return freeName;
}

// The query `ownId` may keep its name or change only its case; 0 stands for a query not yet added,
// for which any holder of the name is a clash.
std::string CQueryManager::NameProblem(const std::string& name, unsigned ownId) const {
    if (!queries::IsValidName(name)) return "A query needs a name, and the name cannot contain blanks.";
    const unsigned holder = GetQueryIDOf(name.c_str());
    return holder == 0 || holder == ownId ? "" : "There is already a query named \"" + name + "\".";
}

unsigned CQueryManager::AddQuery(const QueryDefinition& query) {
    if (!NameProblem(query.name, 0).empty()) return 0;
    // Counting up first makes 1 the first id and leaves 0 for no query. The counter never goes
    // back, not even on deletion, so an old id cannot come to mean another query.
    m_queries.emplace(++m_lastId, query);
    m_changed = true;
    return m_lastId;
}

// Still gives 0 for a name that is not valid, since a number at the end does not remove a blank.
unsigned CQueryManager::AddUnderFreeName(QueryDefinition query) {
    query.name = FreeName(query.name);
    return AddQuery(query);
}

bool CQueryManager::Replace(unsigned id, const QueryDefinition& query) {
    const auto found = m_queries.find(id);
    if (found == m_queries.end()) return false;
    // The exchange hands back the old query for comparison, so replacing a query with an equal one
    // does not count as a change.
    if (std::exchange(found->second, query) != query) m_changed = true;
    return true;
}

bool CQueryManager::SetQueryName(unsigned id, const char* name) {
    if (!GetQuery(id) || !name) return false;
    if (const std::string problem = NameProblem(name, id); !problem.empty()) return queries::ShowError(problem);
    // Changing a copy and handing it to Replace leaves the setting of the changed flag to one
    // place.
    QueryDefinition renamed = *GetQuery(id);
    renamed.name = name;
    return Replace(id, renamed);
}

bool CQueryManager::DeleteQuery(unsigned id) {
    if (m_queries.erase(id) == 0) return false;
    m_changed = true;
    return true;
}

unsigned CQueryManager::CopyQuery(unsigned id) {
    const QueryDefinition* query = GetQuery(id);
    return query ? AddUnderFreeName(*query) : 0;
}

bool CQueryManager::MutateQuery(unsigned id, ODBBaseClassPtr targetClass) {
    const QueryDefinition* query = GetQuery(id);
    const SmartRef<ClassData> target = targetClass.As<ClassData>();
    if (!query || !target) return false;
    const QueryDefinition moved = MovedTo(*query, *target);
    // A query that already belongs to the class is not compiled again, so moving it there succeeds
    // even if its condition no longer fits.
    if (moved != *query && !queries::Compile(moved, target)) return queries::ShowMisfit(moved);
    return Replace(id, moved);
}

bool CQueryManager::IsDroppable(unsigned id, ODBBaseClassPtr targetClass, unsigned targetId) const {
    const QueryDefinition* query = GetQuery(id);
    SmartRef<ClassData> target = targetClass.As<ClassData>();
    // The target query counts only when no class is given. If neither leads to a class, the target
    // stays null, Compile gives null and the answer is no.
    if (const QueryDefinition* targetQuery = GetQuery(targetId); !target && targetQuery && g_currentDatabase)
        target = queries::FindClass(g_currentDatabase(), *targetQuery);
    return query && queries::Compile(*query, target);
}

bool CQueryManager::RunDialog(QueryDefinition& query, unsigned id, const SmartRef<ClassData>& queryClass,
                              const char* connectionName, HWND owner) const {
    ModuleStateGuard moduleState;
    // The dialog checks names through this manager while it is open. The id lets an edited query
    // keep its own name.
    const auto nameProblem = [this, id](const std::string& name) { return NameProblem(name, id); };
    queries::QueryDialog dialog({queryClass, connectionName ? connectionName : "", nameProblem, g_viewer}, query,
                                owner);
    return dialog.DoModal() == IDOK;
}

unsigned CQueryManager::CreateQuery(SmartRef<ObjectDatabase> database, ODBBaseClassPtr queryClass,
                                    const char* connectionName, HWND owner) {
    const SmartRef<ClassData> cls = queryClass.As<ClassData>();
    if (!database || !cls) return 0;
    // Only the name is given; MovedTo fills in the family and the class, and the empty condition
    // selects all instances.
    QueryDefinition query = MovedTo({FreeName(kNewQueryName), {}, {}, {}}, *cls);
    return RunDialog(query, 0, cls, connectionName, owner) ? AddQuery(query) : 0;
}

bool CQueryManager::EditQuery(SmartRef<ObjectDatabase> database, unsigned id, ODBBaseClassPtr queryClass, HWND owner) {
    const SmartRef<ClassData> cls = queryClass.As<ClassData>();
    if (!database || !cls || !GetQuery(id)) return false;
    // The move to the given class is made on the copy, so it too takes effect only after OK.
    QueryDefinition query = MovedTo(*GetQuery(id), *cls);
    // Replace looks the id up again and gives false if the query was deleted while the dialog was
    // open.
    return RunDialog(query, id, cls, database->GetName(), owner) && Replace(id, query);
}

SmartRef<Collection<DataInstance>> CQueryManager::RunQuery(SmartRef<ObjectDatabase> database, unsigned id) const {
    const QueryDefinition* query = GetQuery(id);
    if (!query) return nullptr;
    // An unknown class needs no check of its own, as Compile passes the null on.
    const SmartRef<Query> compiled = queries::Compile(*query, queries::FindClass(database, *query));
    return compiled ? compiled->GetInstances() : nullptr;
}

void CQueryManager::RegisterObjectInstanceViewer(ObjectInstanceViewer viewer) {
    g_viewer = viewer;
}

void CQueryManager::RegisterDatabaseSource(DatabaseSource source) {
    g_currentDatabase = source;
}
