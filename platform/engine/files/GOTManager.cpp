/*
 * Keeps content tables in memory, reads and writes them as sealed files, and finds the files that
 * their entries name. Every GOTManager for a path shares one ContentTable, so an addition through
 * one is seen by all. Additions stay in memory, marked as unwritten, until update writes the whole
 * table. ContentManager opens tables on top of this, creating missing ones, and on closing writes
 * or drops what is pending.
 */
#include "platform/engine/files/GOTManager.h"

#include <algorithm>
#include <map>

#include "platform/engine/files/ContentManager.h"
#include "platform/engine/files/FileStamp.h"
#include "platform/engine/files/SealedFile.h"
#include "platform/pluginmanager/ContentProtocol.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

struct ContentTable {
    struct Entry {
        CONTENTINFOBLK header;
        ContentPriority priority;
    };

    // Entry numbers start at 1, so 0 and numbers past the end give null. The pointer goes into the
    // vector and is lost when that grows or is replaced.
    Entry* Find(uint32_t idOrEntry) {
        const size_t number = plugin::ContentEntryOf(idOrEntry);
        return number >= 1 && number <= entries.size() ? &entries[number - 1] : nullptr;
    }

    std::string path;
    std::vector<Entry> entries;
    std::optional<FileStamp> stamp;  // of the file that the entries came from or went to
    bool unwritten = false;
};

namespace {

constexpr FileFormat kTableFormat{"VAROCTAB", 1};
constexpr char kTableExtension[] = ".GOT";
// The table of a page whose name has no extension.
constexpr char kBareTableName[] = "GOT";
constexpr size_t kSmallestEntry = 10;
constexpr size_t kMostEntries = UINT16_MAX;

std::shared_ptr<ContentTable> SharedTable(const std::string& path) {
    // The map is never emptied, so a table lasts as long as the program, and ContentManager can
    // use its address as a key.
    static std::map<std::string, std::shared_ptr<ContentTable>> tables;
    const std::string fullPath = win::FullPath(path);
    std::shared_ptr<ContentTable>& table = tables[win::ToLower(fullPath)];
    if (!table) table = std::make_shared<ContentTable>(ContentTable{fullPath});
    return table;
}

std::optional<std::vector<ContentTable::Entry>> ReadEntries(const std::string& path) {
    const std::optional<win::Bytes> body = ReadSealedFile(path, kTableFormat);
    if (!body) return std::nullopt;
    win::ByteReader reader(*body);
    std::vector<ContentTable::Entry> entries(reader.Count(kSmallestEntry));
    for (ContentTable::Entry& entry : entries) {
        entry.header.type = reader.U16();
        entry.priority.priority = reader.U32();
        entry.header.name = reader.Text();
    }
    // A file with bytes left over is refused as a whole, as is one that ends early, so a table is
    // never half read.
    if (!reader.Ok() || reader.Remaining() != 0 || entries.size() > kMostEntries) return std::nullopt;
    return entries;
}

}  // namespace

std::string ContentTablePathOf(const std::string& pagePath, std::string* refusal) {
    std::string reason;
    const std::optional<std::string> table = win::NameAfter(
        pagePath, [](const std::wstring& page) { return win::WithExtension(page, win::ToWide(kTableExtension)); },
        reason);
    if (refusal) *refusal = reason;
    return table.value_or("");
}

bool IsContentTablePath(std::string_view path) {
    const bool namesTable = win::EqualsNoCase(win::ExtensionOf(path), kTableExtension) ||
                            win::EqualsNoCase(win::FileNameOf(path), kBareTableName);
    // Neither a device nor a path such as \\.\ or \\?\, which the system takes as it stands.
    return win::IsFullPath(path) && !win::NamesDevice(path) && namesTable;
}

GOTManager::GOTManager(const std::string& path) : m_table(SharedTable(path)) {}

bool GOTManager::load() {
    // The stamp is taken before the file is read. Should the file change in between, the stored
    // stamp is the older one and the next load reads it again.
    const std::optional<FileStamp> stamp = StampOf(path());
    if (!stamp) return false;
    // With an unchanged file the entries stay as they are, unwritten additions included. A changed
    // file replaces them all, and those additions are lost.
    if (stamp == m_table->stamp) return true;
    std::optional<std::vector<ContentTable::Entry>> entries = ReadEntries(path());
    if (entries) *m_table = {path(), std::move(*entries), stamp};
    return entries.has_value();
}

bool GOTManager::update() {
    win::ByteWriter writer;
    // The count and then type, priority and name: ReadEntries expects exactly this order.
    writer.U32(count());
    for (const ContentTable::Entry& entry : m_table->entries) {
        writer.U16(entry.header.type);
        writer.U32(entry.priority.priority);
        writer.Text(entry.header.name);
    }
    if (!WriteSealedFile(path(), kTableFormat, writer.Data())) return false;
    // Taking the stamp of the new file spares the next load from reading back what was just
    // written.
    m_table->stamp = StampOf(path());
    m_table->unwritten = false;
    return true;
}

const std::string& GOTManager::path() const {
    return m_table->path;
}

size_t GOTManager::count() const {
    return m_table->entries.size();
}

const CONTENTINFOBLK* GOTManager::getHeaderAt(uint32_t idOrEntry) const {
    const ContentTable::Entry* entry = m_table->Find(idOrEntry);
    return entry ? &entry->header : nullptr;
}

uint32_t GOTManager::addFileContent(const std::string& file, uint16_t type) {
    std::vector<ContentTable::Entry>& entries = m_table->entries;
    const auto found = std::ranges::find_if(entries, [&](const ContentTable::Entry& entry) {
        return entry.header.type == type && win::EqualsNoCase(entry.header.name, file);
    });
    // The entry at index 0 has number 1. Finding an existing entry leaves the unwritten mark as it
    // was.
    if (found != entries.end()) return plugin::MakeContentId(type, found - entries.begin() + 1);
    if (entries.size() == kMostEntries) return 0;
    entries.push_back({{type, file}});
    m_table->unwritten = true;
    return plugin::MakeContentId(type, entries.size());
}

uint32_t GOTManager::enterFile(const std::string& file) {
    const size_t before = count();
    const uint32_t id = addFileContent(file, plugin::kFileContent);
    // A file that was already listed needs no writing unless earlier additions are pending, which
    // then go out with it. After a failure the resize takes off just the entry added here.
    if (!m_table->unwritten || update()) return id;
    m_table->entries.resize(before);
    return 0;
}

const ContentPriority* GOTManager::getContentPriority(uint32_t id) const {
    const ContentTable::Entry* entry = m_table->Find(id);
    return entry ? &entry->priority : nullptr;
}

bool GOTManager::setContentPriority(uint32_t id, uint32_t priority, int) {
    ContentTable::Entry* entry = m_table->Find(id);
    if (!entry) return false;
    const uint32_t before = std::exchange(entry->priority.priority, priority);
    // An equal priority costs no write unless additions are pending. A failed write brings the old
    // priority back, so that memory does not run ahead of the file.
    if ((before == priority && !m_table->unwritten) || update()) return true;
    entry->priority.priority = before;
    return false;
}

ContentDescription GOTManager::describe(uint32_t id, const KFObject*) const {
    const CONTENTINFOBLK* header = getHeaderAt(id);
    const bool isFile = header && header->type == plugin::kFileContent;
    return {isFile ? ContentDescription::Kind::NamedByHeader : ContentDescription::Kind::None};
}

std::string GOTManager::locateFile(uint32_t id, const std::string& pagePath) const {
    const CONTENTINFOBLK* header = getHeaderAt(id);
    if (!header) return {};
    const std::string& stored = header->name;
    if (win::IsFileAtFullPath(stored)) return stored;
    // The stored folder is dropped here: for C:\Old\pic.bmp, if that is gone, pic.bmp is looked
    // for in each folder in turn, and the first hit wins.
    const std::string name = win::SafeFileName(win::FileNameOf(header->name));
    for (const std::string& folder : {win::FolderOf(path()), win::FolderOf(pagePath), win::ProgramFolder()}) {
        const std::string file = win::JoinPath(folder, name);
        // The page path may be empty, and a bare name would then be looked up in the current
        // folder.
        if (!folder.empty() && win::IsFile(file)) return file;
    }
    return {};
}

GOTManager* ContentManager::open(const std::string& path, OpenMode mode) {
    if (!IsContentTablePath(path)) return nullptr;
    GOTManager table(path);
    if (!table.load()) {
        // A damaged table is left for its owner to recover.
        if (mode == kExistingOnly || StampOf(table.path())) return nullptr;
        // The shared table may still hold entries from a file that has since been deleted. Without
        // this they would be written into the new one.
        table.m_table->entries.clear();
        if (!table.update()) return nullptr;
    }
    // Opening a table again gives the same manager, and map nodes do not move, so pointers handed
    // out earlier stay good.
    return &m_open.try_emplace(table.m_table.get(), table).first->second;
}

bool ContentManager::close(const std::string& path, bool save) {
    GOTManager table(path);
    if (!table.m_table->unwritten) return true;
    // If this fails, the additions stay pending and closing can be tried again.
    if (save) return table.update();
    *table.m_table = {table.path()};
    // The reset above has cleared the stamp too, so this really reads the file. If there is none,
    // the table is simply left empty.
    table.load();
    return true;
}
