// A content table (.GOT): the numbered list of the files that a page's objects use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/files/ContentInterface.h"

class KFObject;
struct ContentTable;

struct CONTENTINFOBLK {
    uint16_t type = 0;  // of the content plug-in
    std::string name;
};

struct ContentPriority {
    uint32_t priority = 0;  // 0 is required content
};

struct ContentDescription {
    enum class Kind { None = 0, TextBlock = 1, NamedByHeader = 2, IdList = 4 };
    Kind kind = Kind::None;
    std::string text;           // of TextBlock
    std::vector<uint32_t> ids;  // of IdList
};

// All managers of one path see the same table. Pointers into it last until it is next loaded or added to.
class GOTManager : public ContentInterface {
public:
    explicit GOTManager(const std::string& path);

    bool load() override;
    bool update() override;

    // The full path.
    const std::string& path() const;
    size_t count() const;
    // By content id or by 1-based entry; null when there is no such entry.
    const CONTENTINFOBLK* getHeaderAt(uint32_t idOrEntry) const;
    // The id of the file's entry, which is added, with priority 0, unless the table has that name in any case.
    // 0 when the table is full. Call update to write it.
    uint32_t addFileContent(const std::string& file, uint16_t type);
    // Adds the file as file content and writes the table. 0, with the table unchanged, when that fails.
    uint32_t enterFile(const std::string& file);

    const ContentPriority* getContentPriority(uint32_t id) const;
    // Writes the file at once.
    bool setContentPriority(uint32_t id, uint32_t priority, int reserved = 0);

    ContentDescription describe(uint32_t id, const KFObject* object) const;
    // Where the content's file is now: under its stored path where that is full, else by its bare name beside the
    // table, beside the page if one is given, or beside the program. Empty when it is nowhere.
    std::string locateFile(uint32_t id, const std::string& pagePath = {}) const;

private:
    friend class ContentManager;
    std::shared_ptr<ContentTable> m_table;
};

// The content table that belongs to a page: the page's own name with the extension .GOT, in full. Empty where no narrow
// path reaches a table of that name, and `refusal` then says why.
std::string ContentTablePathOf(const std::string& pagePath, std::string* refusal = nullptr);

// Whether a page may name this content table: a full path, on a drive or a share, to a .GOT file or to a file named
// GOT. Any other name would be looked for, and a table made, relative to whatever folder is current.
bool IsContentTablePath(std::string_view path);
