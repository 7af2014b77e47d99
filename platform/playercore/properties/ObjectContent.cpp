#include "platform/playercore/properties/ObjectContent.h"

#include <algorithm>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace core {
namespace {

std::set<std::string> g_chosenFiles;

PropertyId PropertyOf(ContentKind kind) {
    switch (kind) {
        case ContentKind::Cursor:
            return prop::kButtonCursor;
        case ContentKind::UpBitmap:
            return prop::kButtonUpBitmap;
        case ContentKind::DownBitmap:
            return prop::kButtonDownBitmap;
        case ContentKind::ReadOnlyBitmap:
            return prop::kButtonReadOnlyBitmap;
        case ContentKind::UpSound:
            return prop::kButtonUpSound;
        case ContentKind::DownSound:
            return prop::kButtonDownSound;
    }
    return 0;
}

bool IsUnset(const ContentChoice& choice) {
    return !choice.file || !*choice.file;
}

// A scene's content travels by its bare name, so two files of one name must be the same.
bool ClashesWithTable(const GOTManager& table, const std::string& name, const win::Bytes& content) {
    for (uint32_t entry = 1; entry <= table.count(); ++entry) {
        if (!win::EqualsNoCase(win::FileNameOf(table.getHeaderAt(entry)->name), name)) continue;
        if (win::ReadWholeFile(table.locateFile(entry)) != content) return true;
    }
    return false;
}

// The file by its own name, or with "_<number>" before its extension in the folder: a short name would hide the file's
// own name from the table. Nothing where no narrow path reaches that name, and the author is told why.
std::optional<std::string> NamedAfter(const std::string& file, int number, const std::string& folder) {
    std::string refusal;
    std::optional<std::string> named = win::NameAfter(
        file,
        [&](const std::wstring& own) {
            if (number == 1) return own;
            const std::wstring name = own.substr(own.find_last_of(L'\\') + 1);
            const size_t base = win::WithExtension(name, L"").size();
            return win::ToWide(folder) + name.substr(0, base) + L"_" + std::to_wstring(number) + name.substr(base);
        },
        refusal);
    if (!named) ShowError(refusal);
    return named;
}

// The file itself, or a copy beside the page under a numbered name. Empty when that cannot be made.
std::string WithDistinctName(const std::string& chosen) {
    std::string refusal;
    const std::string tablePath = ContentTablePathOf(EditedPagePath(), &refusal);
    if (tablePath.empty()) {
        ShowError(refusal);
        return {};
    }
    const std::optional<std::string> file = NamedAfter(chosen, 1, {});
    const std::optional<win::Bytes> content = win::ReadWholeFile(chosen);
    if (!file || !content) return {};
    const GOTManager table(tablePath);
    if (!ClashesWithTable(table, win::FileNameOf(*file), *content)) return *file;

    for (int number = 2;; ++number) {
        const std::optional<std::string> copy = NamedAfter(chosen, number, win::FolderOf(table.path()));
        if (!copy) return {};
        const std::string name = win::FileNameOf(*copy);
        if (ClashesWithTable(table, name, *content)) continue;
        // A file of that name beside the page is somebody's work unless it holds these very bytes.
        if (win::IsFile(*copy) && win::ReadWholeFile(*copy) != content) continue;
        return win::WriteWholeFile(*copy, *content) ? *copy : "";
    }
}

bool Apply(KFObject& object, const ContentChoice& choice) {
    if (IsUnset(choice)) return object.SetContentFile(PropertyOf(choice.kind), "");
    const std::string file = WithDistinctName(win::FullPath(choice.file));
    if (file.empty()) return false;
    g_chosenFiles.insert(win::ToLower(file));
    return object.SetContentFile(PropertyOf(choice.kind), file);
}

}  // namespace

std::optional<std::string> GetObjectContent(DWORD id, ContentKind kind) {
    const KFObject* object = FindObject(id);
    const PropertyId property = PropertyOf(kind);
    if (!object || !object->HasProperty(property)) return std::nullopt;
    const std::string located = object->LocateContentFile(property);
    return located.empty() ? object->GetContentFile(property) : located;
}

bool SetObjectContent(DWORD id, std::initializer_list<ContentChoice> choices) {
    KFObject* object = FindObject(id);
    const auto fits = [object](const ContentChoice& choice) {
        return object->HasProperty(PropertyOf(choice.kind)) &&
               (IsUnset(choice) || (IsContentFileName(choice.file) && win::IsFile(choice.file)));
    };
    if (!object || !std::ranges::all_of(choices, fits)) return false;
    bool applied = true;
    for (const ContentChoice& choice : choices) applied &= Apply(*object, choice);
    ShowChange();
    return applied;
}

bool WasChosenByAuthor(const std::string& file) {
    return g_chosenFiles.contains(win::ToLower(file));
}

}  // namespace core
