/*
 * Reads, holds and writes a page as one run of serialised object records plus a small index. Read
 * checks the sealed body, walks each record once to note where it starts and which members it has,
 * and keeps the bytes; Object parses a record in full on demand, and Add serialises one onto the
 * end. The start offsets, the bytes and the member lists must therefore change together. Read and
 * Write share the IsWellFormed check, so callers of a page that was read can index by its
 * positions and recurse into groups.
 */
#include "platform/engine/files/PageFile.h"

#include <algorithm>

#include "platform/engine/files/GOTManager.h"
#include "platform/engine/files/SealedFile.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr FileFormat kPageFormat{"VAROPAGE", 1};
// Add stores this in place of the page's own table path, and Object turns it back into the path.
constexpr char kOwnTable[] = "*";
// Far more than the shell lets an author build, and little enough for callers to recurse over.
constexpr int kDeepestNesting = 16;

}  // namespace

// The table's path is derived from where the page is now, not from anything stored, so a renamed
// page resolves its own table under the new name.
PageRecord::PageRecord(const std::string& path) : m_path(path), m_ownTable(ContentTablePathOf(path)) {}

std::optional<PageRecord> PageRecord::Read(const std::string& path) {
    std::optional<win::Bytes> body = ReadSealedFile(path, kPageFormat);
    if (!body) return std::nullopt;

    PageRecord page(path);
    win::ByteReader reader(*body);
    page.m_objects.resize(reader.Count(kSmallestObjectRecord));
    const size_t objectsBegin = body->size() - reader.Remaining();
    // Offsets count from the first record, not from the start of the body. If the first record
    // takes 16 bytes, the entries start at 0 and 16, whatever precedes the records.
    const auto offset = [&] { return body->size() - reader.Remaining() - objectsBegin; };
    for (Entry& entry : page.m_objects) {
        entry.start = offset();
        entry.members = SkipObjectRecord(reader);
    }
    const size_t objectsSize = offset();
    page.topLevel = ReadPositions(reader);
    // Leftover bytes count as damage too. The positions are checked last, since the check needs
    // the member lists of all objects.
    if (!reader.Ok() || reader.Remaining() != 0 || !page.IsWellFormed()) return std::nullopt;

    // The reader looks into the body, so the bytes may be moved and trimmed only once reading is
    // over. What remains is the records alone, to which the entries' offsets apply.
    page.m_bytes = std::move(*body);
    page.m_bytes.erase(page.m_bytes.begin(), page.m_bytes.begin() + objectsBegin);
    page.m_bytes.resize(objectsSize);
    return page;
}

// A page that Read would refuse for its positions or nesting is not written at all, so an existing
// file is left as it is.
bool PageRecord::Write() const {
    if (!IsWellFormed()) return false;
    win::ByteWriter writer;
    writer.U32(Count());
    writer.Raw(m_bytes);
    WritePositions(writer, topLevel);
    return WriteSealedFile(m_path, kPageFormat, writer.Data());
}

// Parses a fresh copy each time; changes to it do not reach the page. The position must be below
// Count(). The view runs on to the end of all records, and the record's own counts tell where to
// stop.
ObjectRecord PageRecord::Object(size_t position) const {
    win::ByteReader reader(win::ByteView(m_bytes).subspan(m_objects[position].start));
    ObjectRecord object = ReadObjectRecord(reader);
    std::string* table = object.ContentTable();
    if (table && *table == kOwnTable) *table = m_ownTable;
    return object;
}

void PageRecord::Add(ObjectRecord object) {
    if (std::string* table = object.ContentTable()) {
        *table = win::FullPath(*table);
        // Paths are compared in full and without regard to case, so another spelling of the page's
        // own table is recognised as well.
        if (!m_ownTable.empty() && win::EqualsNoCase(*table, m_ownTable)) *table = kOwnTable;
    }
    win::ByteWriter writer;
    WriteObjectRecord(writer, object);
    // The start is the size before the new bytes are appended, so this line must precede the
    // insert. The members can be moved out here because the record has already been serialised.
    m_objects.push_back({m_bytes.size(), std::move(object.members)});
    m_bytes.insert(m_bytes.end(), writer.Data().begin(), writer.Data().end());
}

std::string PageRecord::ForbiddenContentTable() const {
    for (size_t position = 0; position < Count(); ++position) {
        ObjectRecord object = Object(position);
        const std::string* table = object.ContentTable();
        if (table && !IsContentTablePath(*table)) return *table;
    }
    return {};
}

// Whether all positions exist and no chain of members is too long, which also rules out a group inside itself.
bool PageRecord::IsWellFormed() const {
    const auto allExist = [&](const std::vector<uint32_t>& positions) {
        return std::ranges::all_of(positions, [&](uint32_t position) { return position < Count(); });
    };
    // This has to come first: the loop below uses members as indexes without checking them.
    if (!allExist(topLevel) || !std::ranges::all_of(m_objects, allExist, &Entry::members)) return false;

    std::vector<bool> atDepth(Count(), true);
    // Each pass moves one step down from the objects reached so far. With A holding B, the first
    // pass marks B and the second finds nothing and returns true. Sixteen steps are still
    // accepted; a group inside itself marks something in each pass and so ends in false.
    for (int depth = 0; depth <= kDeepestNesting; ++depth) {
        std::vector<bool> below(Count(), false);
        bool any = false;
        for (size_t i = 0; i < Count(); ++i) {
            if (!atDepth[i]) continue;
            for (const uint32_t member : MembersOf(i)) any = below[member] = true;
        }
        if (!any) return true;
        atDepth = std::move(below);
    }
    return false;
}
