// A second process on a database: databasepeer FILE NAME [FATAL_WRITE].
// In one transaction it gives every scene that name and adds one more. It dies at the given write to the file.
#include <windows.h>

#include <cstdlib>

#include "platform/database/Database.h"
#include "tests/database/WriteInterceptor.h"

int main(int argc, char** argv) {
    const auto database = argc > 2 ? ObjectDatabase::Open(argv[1]) : nullptr;
    if (!database) return EXIT_FAILURE;
    const int fatalWrite = argc > 3 ? std::atoi(argv[3]) : 0;
    const WriteInterceptor interceptor([&](int write) {
        if (write == fatalWrite) TerminateProcess(GetCurrentProcess(), ERROR_PROCESS_ABORTED);
        return false;
    });

    LogicalTransaction transaction(*database);
    const auto scenes = database->GetClassData(schema::kLibraryFamily, schema::kSceneClass);
    scenes->NewDataInstance()->Add(kThrowOnError);
    for (const auto& scene : scenes->GetInstances(/*ownOnly=*/false)) {
        scene->GetPropertyInfo(schema::kName)->SetValueAsString(kThrowOnError, argv[2]);
    }
    const bool committed = transaction.End();
    database->Close();
    return committed ? EXIT_SUCCESS : EXIT_FAILURE;
}
