/*
 * Copies a saved page, the content files it uses and its palette into a publishing folder.
 * Publication settles the target paths when it is made; Write then reads the page, copies the
 * contents of each object, changes their ids and table path to the published ones, and writes the
 * new page at the end. Failures travel as exceptions that carry the text for the user, and Publish
 * shows that text and returns FALSE. Files copied before a failure stay in the folder.
 */
#include "platform/publisher/Publish.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/engine/files/PageFile.h"
#include "platform/engine/stage/KFInstanceManager.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr char kCaption[] = "Publish";
constexpr char kPaletteExtension[] = ".act";
constexpr char kDamagedPage[] = "This file is damaged, or is not a page.";

[[noreturn]] void Fail(const std::string& path, const char* reason) {
    throw std::runtime_error(path + "\n" + reason);
}

[[noreturn]] void FailToWrite(const std::string& path) {
    Fail(path, "This file could not be written.");
}

// Gives the path or throws the refusal. The refusal has to be a reference: callers fill it in the
// same expression that makes the path, and a copy might be taken before that.
std::string Reached(const std::optional<std::string>& path, const std::string& refusal) {
    if (!path) throw std::runtime_error(refusal);
    return *path;
}

std::optional<std::string> PaletteOf(const std::string& page, std::string& refusal) {
    return win::NameAfter(
        page, [](const std::wstring& own) { return win::WithExtension(own, win::ToWide(kPaletteExtension)); }, refusal);
}

// The files of one publication. The folder may hold an author's work or other publications, even under the same
// names: so its content table is only ever added to, and no content file is replaced.
class Publication {
public:
    // An empty folder is the page's own.
    Publication(std::string page, const std::string& folder)
        : m_page(std::move(page)),
          m_folder(folder.empty() ? win::FolderOf(m_page) : folder),
          m_target(Reached(PublishedPagePath(m_page, folder, m_refusal), m_refusal)),
          m_tablePath(ContentTablePathOf(m_target, &m_refusal)) {}

    void Write() {
        // The page is read from its file, so changes that were not saved are not published.
        if (!win::IsFile(m_page)) Fail(m_page, "The page has not been saved. Save it, and then publish it.");
        const std::optional<PageRecord> page = PageRecord::Read(m_page);
        if (!page) Fail(m_page, kDamagedPage);
        if (!win::MakeFolders(m_folder)) Fail(m_folder, "The publishing folder could not be created.");
        PageRecord published(m_target);
        published.topLevel = page->topLevel;
        for (size_t position = 0; position < page->Count(); ++position) {
            // A copy, so the new ids and table path go into the published page only.
            ObjectRecord object = page->Object(position);
            PublishContents(object);
            published.Add(std::move(object));
        }
        CopyPalette();
        // Last, so that there is never a published page without its content.
        if (!published.Write()) FailToWrite(m_target);
    }

private:
    void PublishContents(ObjectRecord& object) {
        std::string* table = object.ContentTable();
        if (!table) return;
        // A missing table path matters only from here on, so a page whose objects have no content
        // table can be published without one.
        if (m_tablePath.empty()) throw std::runtime_error(m_refusal);
        // The object's table path is replaced only after this loop, because each id is looked up
        // in the source table that the path still names.
        for (PropertyRecord& property : object.properties) {
            auto* id = property.type == PropertyType::Content ? std::get_if<int64_t>(&property.value) : nullptr;
            // An id of 0 means that no content is set, and it stays 0.
            if (!id || *id == 0) continue;
            // Cut to 32 bits, a wider id would name another file.
            if (*id < 0 || *id > UINT32_MAX) Fail(m_page, kDamagedPage);
            const auto sourceId = static_cast<uint32_t>(*id);
            // A new key starts at 0, which marks a content not yet published, and PublishContent
            // does not return 0. When two objects use id 7 of the same table, the file is copied
            // once and both get the same new id.
            uint32_t& published = m_publishedIds[{*table, sourceId}];
            if (published == 0) published = PublishContent(*table, sourceId);
            *id = published;
        }
        *table = m_tablePath;
    }

    uint32_t PublishContent(const std::string& tablePath, uint32_t id) const {
        ContentManager& manager = GetInstanceManager().contentManager;
        // A missing source table must be reported, so it is not created here, unlike the target
        // table below.
        const GOTManager* source = manager.open(tablePath, ContentManager::kExistingOnly);
        if (!source || !source->getHeaderAt(id)) Fail(tablePath, "This content table is missing or damaged.");
        const std::string file = source->locateFile(id, m_page);
        if (file.empty()) Fail(source->getHeaderAt(id)->name, "This content file was not found.");
        const uint32_t priority = source->getContentPriority(id)->priority;

        // The file is copied before it is entered, so a failed copy leaves no entry in the table.
        const std::string name = CopyContentFile(file);
        GOTManager* target = manager.open(m_tablePath, ContentManager::kCreateIfMissing);
        // The target table gives the content an id of its own. A 0 here covers both a table that
        // could not be opened and a file that could not be entered.
        const uint32_t published = target ? target->enterFile(name) : 0;
        if (published == 0 || !target->setContentPriority(published, priority)) FailToWrite(m_tablePath);
        return published;
    }

    // The copy in the folder under the file's own name, with "_<number>" before its extension after the first.
    std::string CopyPath(const std::string& file, int number) const {
        std::string refusal;
        const std::optional<std::string> copy = win::NameAfter(
            file,
            [&](const std::wstring& own) {
                // Without a backslash find_last_of gives npos, and adding 1 wraps that to 0, so
                // the whole string is taken as the name.
                const std::wstring name = own.substr(own.find_last_of(L'\\') + 1);
                // The length without the extension is where the number goes in: for "door.wav" it
                // is 4, so number 2 gives "door_2.wav".
                const size_t base = win::WithExtension(name, L"").size();
                const std::wstring numbered =
                    number == 1 ? name : name.substr(0, base) + L"_" + std::to_wstring(number) + name.substr(base);
                return win::ToWide(win::JoinPath(m_folder, "")) + numbered;
            },
            refusal);
        return Reached(copy, refusal);
    }

    // Gives the name of the copy: the file's own, or a numbered one when another file has that.
    std::string CopyContentFile(const std::string& file) const {
        // Tests the name that the copy would get in the folder, which may differ from the source's
        // name, and does so before anything is read or written.
        if (win::IsProgramFileName(win::FileNameOf(CopyPath(file, 1)))) {
            Fail(file, "A program cannot be published as content.");
        }
        const std::optional<win::Bytes> bytes = win::ReadWholeFile(file);
        if (!bytes) Fail(file, "This content file could not be read.");

        int number = 1;
        std::string copy = CopyPath(file, number);
        // Ends at a free name or at a file with the same bytes. If door.wav differs and door_2.wav
        // is equal, door_2.wav is used again, so publishing twice does not pile up copies.
        for (; win::IsFile(copy); copy = CopyPath(file, ++number)) {
            // An existing file that cannot be read counts as different, and the next number is
            // tried.
            if (win::ReadWholeFile(copy) == bytes) return win::FileNameOf(copy);
        }
        if (!win::WriteWholeFile(copy, *bytes)) FailToWrite(copy);
        return win::FileNameOf(copy);
    }

    void CopyPalette() const {
        std::string refusal;
        const std::string source = PaletteOf(m_page, refusal).value_or("");
        // A palette is optional: having none, or no usable path for it, is no error. Once there is
        // one, a failure to copy it stops the publication.
        if (source.empty() || !win::IsFile(source)) return;
        const std::string target = Reached(PaletteOf(m_target, refusal), refusal);
        // When the page is published onto its own name, both paths are the same file, which must
        // not be copied onto itself.
        if (win::EqualsNoCase(source, target)) return;
        if (!win::CopyWholeFile(source, target)) FailToWrite(target);
    }

    // Members are initialised in this order, and the constructor relies on it: the folder needs
    // the page, the target writes to the refusal, and the table path needs the target.
    std::string m_page;
    std::string m_folder;
    std::string m_refusal;  // why the published page or its table has no narrow path
    std::string m_target;
    std::string m_tablePath;
    std::map<std::pair<std::string, uint32_t>, uint32_t> m_publishedIds;  // by source table and id
};

}  // namespace

// Exceptions must not leave through this C interface, so those of the standard kind end here as a
// message and FALSE.
extern "C" BOOL Publish(HWND owner, const char* pagePath, const char* folder) {
    try {
        // Declared inside the try block, so it is destroyed before the handler shows the message.
        const win::WaitCursor wait;
        const std::string page = win::FullPath(pagePath ? pagePath : "");
        // A null folder and an empty one mean the same: publish into the page's own folder.
        Publication(page, folder && *folder ? win::FullPath(folder) : "").Write();
        return TRUE;
    } catch (const std::exception& error) {
        MessageBoxA(owner, error.what(), kCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
}
