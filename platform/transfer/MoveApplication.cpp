/*
 * Carries out the export and import commands: it checks the arguments, finds the application or
 * the folder, calls the transfer functions and shows a std::runtime_error as a message box. An
 * import collects its report before it changes the database, but writes it only after the
 * application is in. A report that cannot be written therefore does not undo the import.
 */
#include "platform/transfer/MoveApplication.h"

#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/transfer/Export.h"
#include "platform/transfer/Import.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace {

using transfer::TransferError;

constexpr char kExportCaption[] = "Export Application";
constexpr char kImportCaption[] = "Import Application";
constexpr char kReportFileName[] = "MoveInfo.doc";

// When the thread has no active window the box has no owner, and MB_TASKMODAL then still disables
// the thread's other top-level windows.
void ShowError(const char* caption, const std::string& text) {
    MessageBox(GetActiveWindow(), text.c_str(), caption, MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// Throws when nothing matches, so the caller can use the result without a test. The comparison is
// exact, letter case included.
SmartRef<DataInstance> FindApplication(ObjectDatabase& database, const std::string& name) {
    const auto applications = database.GetClassData(kThrowOnError, schema::kLibraryFamily, schema::kApplicationClass);
    for (const auto& application : applications->GetInstances(/*ownOnly=*/false)) {
        if (application->GetName() == name) return application;
    }
    throw TransferError("There is no application named \"" + name + "\".");
}

// As PrepareToExportApplication names it.
std::string SubfolderOf(const char* folder, const char* applicationName) {
    // Export writes to this path and import looks in it, so both have to build it here.
    return win::JoinPath(folder, core::CacheFileName(applicationName));
}

// The folder itself goes before its subfolder: for D:\Out and "Plant", a manifest directly in
// D:\Out wins over one in the subfolder for "Plant". Only the presence of the manifest file counts
// here; ReadManifest judges its content later.
std::string FindExportFolder(const char* folder, const char* applicationName) {
    const auto holdsExport = [](const std::string& path) {
        return win::IsFile(win::JoinPath(path, transfer::kManifestFileName));
    };
    if (holdsExport(folder)) return folder;
    if (applicationName && holdsExport(SubfolderOf(folder, applicationName)))
        return SubfolderOf(folder, applicationName);
    throw TransferError("The folder \"" + std::string(folder) + "\" holds no exported application.");
}

std::string WriteReport(const std::string& report) {
    const std::string cache = GetQuildoc()->GetVaroCache();
    // The path is joined without a separator, so the cache path has to end in one. With an empty
    // cache path the report would land in the current directory, hence the test.
    if (!cache.empty() && win::WriteWholeFile(cache + kReportFileName, report)) return cache + kReportFileName;
    ShowError(kImportCaption,
              "The application was imported, but the list of its direct object references could not be written to the "
              "local cache.");
    return {};
}

}  // namespace

bool CMoveApplication::OnExportApp(SmartRef<ObjectDatabase> database, const char* applicationName, const char* folder) {
    // A missing argument gives false without a message; the boxes are for failures of the export
    // itself.
    if (!database || !applicationName || !folder) return false;
    try {
        transfer::ExportApplication(FindApplication(*database, applicationName), SubfolderOf(folder, applicationName));
        return true;
    } catch (const std::runtime_error& error) {
        ShowError(kExportCaption, std::string("The application could not be exported.\n\n") + error.what());
        return false;
    }
}

std::string CMoveApplication::OnImportApp(SmartRef<ObjectDatabase> database, const char* folder,
                                          const char* applicationName) {
    if (!database || !folder) return {};
    std::string report;
    try {
        const std::string source = FindExportFolder(folder, applicationName);
        const std::optional<transfer::Manifest> manifest = transfer::ReadManifest(source);
        // ReadManifest gives nothing both for a bad checksum and for another version number, so
        // the message has to name both causes.
        if (!manifest)
            throw TransferError("The export in \"" + source + "\" is damaged, or was written by a newer version.");
        // Comes before the import, because it throws on damaged bindings, and the database is then
        // still untouched.
        report = transfer::ListDirectReferences(*manifest, source);
        transfer::ImportApplication(database, *manifest, source);
    } catch (const std::runtime_error& error) {
        ShowError(kImportCaption, std::string("The application could not be imported.\n\n") + error.what());
        return {};
    }
    // Without direct references no file is written, and the caller gets the empty text.
    return report.empty() ? report : WriteReport(report);
}
