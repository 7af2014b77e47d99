/*
 * Collects family names in a database job while the caller waits. The argument block lives on the
 * caller's stack, so CollectFamilyNames must not return before WaitForDbThread has.
 */
#include "editor/classbrowser/FamilyNames.h"

#include "editor/foundation/jobs/DbJobs.h"
#include "platform/database/Database.h"

namespace {

struct FamilyListArgs {
    SmartRef<ObjectDatabase> database;
    CStringList names;
};

bool IsLibraryFamilyShown() {
    // The size includes the terminator, so a variable that is set but empty counts.
    return ::GetEnvironmentVariable("SHOW_VAROLIBCF", nullptr, 0) != 0;
}

int CollectFamilyNamesJob(void* argument) {
    auto& args = *static_cast<FamilyListArgs*>(argument);
    // The database is not tested here; CollectFamilyNames submits no job without one.
    for (const auto& family : args.database->GetFamilyDataKeyedCollection()) {
        const CString name = family->GetName();
        if (name != schema::kLibraryFamily || IsLibraryFamilyShown()) args.names.AddTail(name);
    }
    return TRUE;
}

}  // namespace

CStringList CollectFamilyNames(const SmartRef<ObjectDatabase>& database) {
    if (!database) return {};
    FamilyListArgs args{database, {}};
    SubmitDbJob(nullptr, CollectFamilyNamesJob, &args, STRUCTTYPE::Other, ThreadLevel::Immediate);
    WaitForDbThread();
    // A member of a local is not moved implicitly on return, so the move is spelled out.
    return std::move(args.names);
}
