#include "platform/engine/files/PageFile.h"

#include <algorithm>

#include "platform/engine/files/GOTManager.h"
#include "platform/engine/files/SealedFile.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr FileFormat kPageFormat{"VAROPAGE", 1};
constexpr char kOwnTable[] = "*";
// Far more than the shell lets an author build, and little enough for callers to recurse over.
constexpr int kDeepestNesting = 16;

// Whether all positions exist and no chain of members is too long, which also rules out a group inside itself.
bool IsWellFormed(const PageRecord& page) {
    const auto allExist = [&](const std::vector<uint32_t>& positions) {
        return std::ranges::all_of(positions, [&](uint32_t position) { return position < page.objects.size(); });
    };
    if (!allExist(page.topLevel) || !std::ranges::all_of(page.objects, allExist, &ObjectRecord::members)) return false;

    std::vector<bool> atDepth(page.objects.size(), true);
    for (int depth = 0; depth <= kDeepestNesting; ++depth) {
        std::vector<bool> below(page.objects.size(), false);
        bool any = false;
        for (size_t i = 0; i < page.objects.size(); ++i) {
            if (!atDepth[i]) continue;
            for (const uint32_t member : page.objects[i].members) any = below[member] = true;
        }
        if (!any) return true;
        atDepth = std::move(below);
    }
    return false;
}

}  // namespace

bool WritePageFile(const std::string& path, PageRecord page) {
    if (!IsWellFormed(page)) return false;
    const std::string ownTable = ContentTablePathOf(path);
    win::ByteWriter writer;
    writer.U32(page.objects.size());
    for (ObjectRecord& object : page.objects) {
        if (std::string* table = object.ContentTable()) {
            *table = win::FullPath(*table);
            if (win::EqualsNoCase(*table, ownTable)) *table = kOwnTable;
        }
        WriteObjectRecord(writer, object);
    }
    WritePositions(writer, page.topLevel);
    return WriteSealedFile(path, kPageFormat, writer.Data());
}

std::optional<PageRecord> ReadPageFile(const std::string& path) {
    const std::optional<win::Bytes> body = ReadSealedFile(path, kPageFormat);
    if (!body) return std::nullopt;
    const std::string ownTable = ContentTablePathOf(path);
    win::ByteReader reader(*body);
    PageRecord page;
    page.objects.resize(reader.Count(kSmallestObjectRecord));
    for (ObjectRecord& object : page.objects) {
        object = ReadObjectRecord(reader);
        std::string* table = object.ContentTable();
        if (table && *table == kOwnTable) *table = ownTable;
    }
    page.topLevel = ReadPositions(reader);
    if (!reader.Ok() || reader.Remaining() != 0 || !IsWellFormed(page)) return std::nullopt;
    return page;
}
