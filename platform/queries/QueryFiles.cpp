// Queries in archives and in .qry files. A query is its four texts in UTF-8, each after a 32-bit length; a .qry file
// holds one, after a signature and a version.
#include <algorithm>
#include <optional>

#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/database/Database.h"
#include "platform/queries/QueryManager.h"
#include "platform/queries/QueryRules.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr uint32_t kSignature = 0x59525156;  // "VQRY"
// ReadQueryFile takes no other number, so raising this shuts out the files written before unless
// the reader learns to take both.
constexpr uint32_t kVersion = 1;
constexpr char kExtension[] = ".qry";
constexpr char kFilter[] = "Queries (*.qry)|*.qry|All Files (*.*)|*.*||";

// This order is the order in the file as well as the index into storedUtf8, so changing it breaks
// existing files and archives.
constexpr std::string QueryDefinition::*kTexts[] = {&QueryDefinition::name, &QueryDefinition::familyName,
                                                    &QueryDefinition::className, &QueryDefinition::condition};

// A text added to only one of the two lists stops the build here.
static_assert(std::size(kTexts) == std::tuple_size_v<decltype(QueryDefinition::storedUtf8)>);

void WriteQuery(CArchive& archive, const QueryDefinition& query) {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const std::string& shown = query.*kTexts[i];
        const QueryDefinition::StoredText& stored = query.storedUtf8[i];
        // The stored bytes count only while the text still reads as it did. A name read with a
        // letter that the code page lacks shows as "Caf?" and goes back in its own bytes; renamed
        // to "Cafe", it no longer matches and is converted afresh.
        const std::string text = !stored.utf8.empty() && stored.shown == shown ? stored.utf8 : win::ToUtf8(shown);
        const auto length = static_cast<uint32_t>(text.size());
        archive << length;
        archive.Write(text.data(), length);
    }
}

uint32_t ReadNumber(CArchive& archive) {
    uint32_t number = 0;
    archive >> number;
    return number;
}

QueryDefinition ReadQuery(CArchive& archive) {
    QueryDefinition query;
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        const uint32_t length = ReadNumber(archive);
        // Comes before the string is made, since the length is whatever the data says, up to 4 GB.
        archive.Require(length);
        std::string text(length, '\0');
        archive.ReadExactly(text.data(), length);
        // Never a look-alike: a fullwidth quote in a condition would become a real one.
        std::string& shown = query.*kTexts[i];
        shown = win::DisplayedUtf8(text);
        // Bytes are kept only for a text that the code page cannot hold exactly; an empty slot
        // tells WriteQuery to convert the shown text. The text is moved from last, after both
        // conversions have read it.
        if (!win::NameFromUtf8(text)) query.storedUtf8[i] = {shown, std::move(text)};
    }
    // Only the name is checked here, as no database is at hand to compile the condition with;
    // LoadQuery does that later.
    if (!queries::IsValidName(query.name)) throw CFileException(ERROR_INVALID_DATA);
    return query;
}

// Archives report damage and failure by throwing.
template <typename Work>
bool Succeeds(Work work) {
    try {
        work();
        return true;
    } catch (const CException&) {
        return false;
    }
}

win::Bytes FormatQueryFile(const QueryDefinition& query) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive << kSignature << kVersion;
    WriteQuery(archive, query);
    // Closing comes before Detach, so that what the archive still buffers is in the file's bytes.
    archive.Close();
    return file.Detach();
}

// Nothing for a file that cannot be opened, has another signature or version, or breaks off early.
// The result is set only after ReadQuery has returned, so a half-read query never gets out.
std::optional<QueryDefinition> ReadQueryFile(const std::string& path) {
    std::optional<QueryDefinition> query;
    Succeeds([&] {
        CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
        CArchive archive(&file, CArchive::load);
        if (ReadNumber(archive) == kSignature && ReadNumber(archive) == kVersion) query = ReadQuery(archive);
    });
    return query;
}

// Empty on Cancel.
std::string AskForPath(bool open, const std::string& fileName) {
    ModuleStateGuard moduleState;
    // OFN_NOCHANGEDIR keeps the process's current folder, on which relative paths elsewhere
    // depend, from following the user's browsing.
    const DWORD flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    CFileDialog dialog(open, kExtension, fileName.c_str(), flags, kFilter, CWnd::GetActiveWindow());
    dialog.m_ofn.lpstrTitle = open ? "Import Query" : "Export Query";
    return dialog.DoModal() == IDOK ? dialog.GetPathName().Str() : "";
}

}  // namespace

bool CQueryManager::SerializeQuery(unsigned id, CArchive& archive) const {
    const QueryDefinition* query = GetQuery(id);
    return query && Succeeds([&] { WriteQuery(archive, *query); });
}

unsigned CQueryManager::CreateQuery(CArchive& archive) {
    QueryDefinition query;
    if (!Succeeds([&] { query = ReadQuery(archive); })) return 0;
    // The result is not needed: when the name is taken nothing is added, and the lookup below
    // gives the id of the query that holds it. With "BIG" held as 3, reading "Big" gives 3.
    AddQuery(query);
    return GetQueryIDOf(query.name.c_str());
}

bool CQueryManager::SerializeQueries(const char* /*applicationName*/, CArchive& archive) {
    if (archive.IsStoring()) {
        return Succeeds([&] {
            archive << static_cast<uint32_t>(m_queries.size());
            // The map runs by rising id, so queries are stored in the order in which they were
            // added.
            for (const auto& [id, query] : m_queries) WriteQuery(archive, query);
        });
    }
    // Everything is read before anything is added, so damage in the third of five queries leaves
    // the manager as it was.
    std::vector<QueryDefinition> loaded;
    if (!Succeeds([&] {
            for (uint32_t count = ReadNumber(archive); count > 0; --count) loaded.push_back(ReadQuery(archive));
        })) {
        return false;
    }
    std::string notLoaded;
    for (auto query = loaded.begin(); query != loaded.end(); ++query) {
        // Looks only at the queries before this one, so finding none gives back the query itself.
        // For "Big", "Small", "BIG" the third finds the first and is reported.
        const auto namesake = std::find_if(loaded.begin(), query, [&](const QueryDefinition& earlier) {
            return win::EqualsNoCase(earlier.name, query->name);
        });
        if (namesake == query) {
            // Adds nothing, without a word, when a query held before the load has the name.
            AddQuery(*query);
        } else {
            const bool sameCase = namesake->name == query->name;
            notLoaded +=
                "\n\n\"" + query->name + "\" was not loaded: it has the name of the query \"" + namesake->name +
                (sameCase ? "\" read before it." : "\", since names that differ only in case are the same name.");
        }
    }
    if (!notLoaded.empty()) queries::ShowError("Not every query that was read has been loaded." + notLoaded);
    return true;
}

bool CQueryManager::SaveQuery(unsigned id) const {
    if (!GetQuery(id)) return false;
    // A copy, since the file dialog handles messages while it is open, and a pointer into the map
    // would dangle if the query were deleted meanwhile.
    const QueryDefinition query = *GetQuery(id);
    const std::string path = AskForPath(/*open=*/false, win::SafeFileName(query.name + kExtension));
    if (path.empty()) return false;
    if (win::WriteWholeFile(path, FormatQueryFile(query))) return true;
    // Fetched before anything else is done, as a later system call may replace the last error.
    const std::string reason = win::SystemErrorText(GetLastError());
    return queries::ShowError("\"" + path + "\" cannot be written.\n\n" + reason);
}

unsigned CQueryManager::LoadQuery(SmartRef<ObjectDatabase> database) {
    const std::string path = AskForPath(/*open=*/true, "");
    if (path.empty()) return 0;
    const std::optional<QueryDefinition> query = ReadQueryFile(path);
    if (!query) return queries::ShowError("\"" + path + "\" is not a query file, or is damaged.");

    // Queries are listed by class, so one without its class could never be seen or deleted.
    const SmartRef<ClassData> queryClass = queries::FindClass(database, *query);
    // The false that ShowError gives becomes 0 here, the id of no query.
    if (!queryClass)
        return queries::ShowError("This database has no class \"" + query->className + "\" in the family \"" +
                                  query->familyName + "\".");
    if (!queries::Compile(*query, queryClass)) return queries::ShowMisfit(*query);
    // A taken name does not stop the import: with "Big" held, the query comes in as "Big_1".
    return AddUnderFreeName(*query);
}
