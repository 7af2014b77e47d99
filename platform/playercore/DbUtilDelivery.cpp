// The members of CDbUtil that get an application ready to leave the author's desk.
#include "platform/database/Database.h"
#include "platform/playercore/DbUtil.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/store/Archives.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/playercore/store/StoredApplication.h"
#include "platform/playercore/store/StoredScene.h"
#include "platform/playercore/store/WebPage.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

// Loads the application's queries once for all the scenes and stores the results under one
// savepoint. If the third of five scenes throws, Commit is not reached, so the first two are not
// committed either.
void Compile(const SmartRef<DataInstance>& application, const std::vector<SmartRef<DataInstance>>& scenes) {
    CQueryManager queries;
    core::LoadStoredQueries(application, queries);
    DbSavepoint savepoint(application->GetObjectDatabase());
    for (const SmartRef<DataInstance>& scene : scenes) core::CompileStoredScene(scene, queries);
    ThrowIfFailed(savepoint.Commit());
}

// An application without a stored page gets the default one, made from its name.
std::string StoredWebPage(const SmartRef<DataInstance>& application) {
    const std::optional<win::Bytes> page = core::StoredFile(application, schema::kHtmlPage);
    return page ? std::string(win::AsText(*page)) : core::DefaultWebPage(application->GetName());
}

}  // namespace

std::string CDbUtil::CompileScene(SmartRef<ObjectDatabase> database, const char* oid) {
    std::string name;
    core::ShowingErrors([&] {
        const SmartRef<DataInstance> scene = core::FindScene(database, oid);
        if (!scene) return;
        Compile(core::ApplicationOf(scene), {scene});
        // Set only after Compile has returned, so an error on the way leaves the name empty, which
        // is how the caller learns of it. An unknown id ends the same way.
        name = scene->GetName();
    });
    return name;
}

bool CDbUtil::CompileApplication(SmartRef<ObjectDatabase> database, const char* oid) {
    bool compiled = false;
    core::ShowingErrors([&] {
        const SmartRef<DataInstance> application = core::FindApplication(database, oid);
        if (!application) return;
        Compile(application, core::ScenesOf(application));
        // Reached only when the whole batch is committed. An application without scenes gets here
        // too and counts as compiled.
        compiled = true;
    });
    return compiled;
}

std::string CDbUtil::PublishScene(SmartRef<ObjectDatabase> database, const char* applicationOid, const char* sceneOid,
                                  const char* htmlPath, const char* connectionFilePath, const char* server,
                                  unsigned connectionId) {
    const SmartRef<DataInstance> application = core::FindApplication(database, applicationOid);
    // The scene is looked up only to make sure that it exists; the page refers to it by its oid.
    if (!application || !core::FindScene(database, sceneOid)) return {};
    // The page gets the bare name of the connection file, without its folder.
    const std::string page =
        core::EmbedScene(StoredWebPage(application), server, win::FileNameOf(connectionFilePath), sceneOid);
    // The connection is gathered in memory first, so when that fails neither file has been
    // touched.
    const std::optional<win::Bytes> connection = core::WriteArchive([&](CArchive& archive) {
        return GetQuildoc()->GetConnectionManager()->SerializeConnection(connectionId, archive);
    });
    // The connection file goes first, so that no page is written whose connection file could not
    // be.
    if (!connection || !win::WriteWholeFile(connectionFilePath, *connection)) return {};
    return win::WriteWholeFile(htmlPath, page) ? htmlPath : "";
}

bool CDbUtil::PrepareToMoveApplication(SmartRef<ObjectDatabase> database, SmartRef<DataInstance> application) {
    if (!database || !application) return false;
    // One savepoint spans all the scenes, so an exception at one of them keeps the forms dropped
    // before it from being committed.
    DbSavepoint savepoint(database);
    for (const SmartRef<DataInstance>& scene : core::ScenesOf(application)) core::DropCompiledForm(scene);
    return ThrowIfFailed(savepoint.Commit());
}

bool CDbUtil::PrepareToExportApplication(SmartRef<ObjectDatabase> database, SmartRef<DataInstance> application,
                                         const char* folder) {
    if (!database || !application || !folder) return false;
    // A question mark stays, so that a name with a letter that the code page lacks takes no other export's folder.
    const std::string target = win::JoinPath(folder, core::CacheFileName(application->GetName()));
    // A folder with files in it already exists, so the answer alone decides and MakeFolders is not
    // needed. Nothing is deleted here, even after a yes.
    if (!win::ListFiles(target).empty()) {
        const std::string question =
            "The folder " + target + " is not empty.\nDo you want to replace the export in it?";
        return core::ShowMessage(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    if (win::MakeFolders(target)) return true;
    // The error code is read before any other work, since a later system call could overwrite it.
    const std::string reason = win::SystemErrorText(GetLastError());
    core::ShowError("The folder " + target + " could not be made: " + reason);
    return false;
}
