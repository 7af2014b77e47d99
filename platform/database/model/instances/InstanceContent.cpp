// The content of a multimedia instance. It is read only when it is asked for, and never cached.
#include "platform/database/DbSchema.h"
#include "platform/database/Multimedia.h"
#include "platform/database/model/instances/ContentFormats.h"
#include "platform/database/model/instances/InstanceImpl.h"
#include "platform/database/model/members/PropertyImpl.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace odb {
namespace {

void WriteContentFile(const std::string& path, const Bytes& bytes) {
    if (win::WriteWholeFile(path, bytes)) return;
    const std::string reason = win::SystemErrorText(GetLastError());
    throw ErrorInfo("The file \"" + path + "\" cannot be written. " + reason);
}

}  // namespace

const char* InstanceImpl::GetMMMajorType() {
    return MMExtGetMajorType(GetMultimediaType());
}

const char* InstanceImpl::GetMMMinorType() {
    const char* minorType = m_db.Read([&]() -> const char* {
        if (!IsMultimedia()) return nullptr;
        const PropertyEntry* property = FindByName(m_class->Entry().properties, schema::kMinorType);
        if (property && !ValueOf(*property).empty())
            return Keep(m_db.Texts().Format(ValueOf(*property), property->type));
        const std::string extension = win::ExtensionOf(ContentFileName());
        return MMExtGetMinorType(GetMMMajorType(), extension.empty() ? "" : extension.c_str() + 1);
    });
    return minorType ? minorType : "";
}

const char* InstanceImpl::GetMMFileName() {
    const char* name = m_db.Read([&] { return Keep(ContentFileName()); });
    return name ? name : "";
}

bool InstanceImpl::GetMMContentToFile(const char* path) {
    return m_db.Read([&] { WriteContentFile(std::string(TextOf(path)), RequiredContent().bytes); });
}

std::string InstanceImpl::GetMMContentToCacheFile() {
    return m_db.Read([&] {
        const Content content = RequiredContent();
        const std::string folder = HLI_GetCacheFolder();
        // Without it the file would land in the current folder.
        if (folder.empty()) throw ErrorInfo(win::TemporaryFolderProblem());
        const std::string_view name = GetName();
        const std::string_view wanted = name.empty() ? std::string_view(content.fileName) : name;
        // A question mark stands for a letter that the code page lacks, and as '_' would name another's file.
        if (wanted.find('?') != std::string_view::npos) {
            throw ErrorInfo("The content " + Quoted(std::string(wanted)) +
                            " has letters that the system's code page for non-Unicode programs lacks, and is not "
                            "written into the cache.");
        }
        const std::string fileName = win::SafeFileName(wanted);
        // Programs started from the cache search it, so a name from a database must not put one there.
        if (win::IsProgramFileName(fileName))
            throw ErrorInfo("The content " + Quoted(fileName) + " is a program and is not written into the cache.");
        std::string path = win::JoinPath(folder, fileName);
        win::MakeFolders(folder);
        WriteContentFile(path, content.bytes);
        return path;
    });
}

HGLOBAL InstanceImpl::GetMMhDIB() {
    return m_db.Read([&] { return BlockOf(PackedDibOf(RequiredContent().bytes)); });
}

HGLOBAL InstanceImpl::GetMMContentInMem(std::size_t* size) {
    if (size) *size = 0;
    return m_db.Read([&] {
        Bytes bytes = RequiredContent().bytes;
        bytes.push_back(0);
        const HGLOBAL block = BlockOf(bytes);
        if (size) *size = bytes.size() - 1;
        return block;
    });
}

bool InstanceImpl::ReplaceMMContent(const char* path) {
    return ChangeContent([&] { return ContentOfFile(path); });
}

bool InstanceImpl::ReplaceMMContentFromhDIB(HGLOBAL dib, std::size_t size) {
    return ChangeContent([&] {
        return Content{win::WithExtension(ContentFileName(), kBitmapExtension), BitmapFileOf(BytesOf(dib, size))};
    });
}

bool InstanceImpl::ReplaceMMContentFromMem(HGLOBAL block, std::size_t size) {
    return ChangeContent([&] { return Content{ContentFileName(), BytesOf(block, size)}; });
}

void InstanceImpl::SetContent(Content content) {
    if (!IsMultimedia()) throw ErrorInfo("The class " + Quoted(GetClassName()) + " is not a multimedia class.");
    if (!IsDraft()) return StoreContent(std::move(content));
    if (m_db.Scopes().InSavepoint()) {
        m_db.Scopes().OnOutcome([self = SmartRef(this), before = m_content](bool kept) {
            if (!kept) self->m_content = before;
        });
    }
    m_content = std::move(content);
    m_db.Events().Raise(*this, DbEvent::ContentReplaced);
}

std::optional<Content> InstanceImpl::ReadContent() {
    return IsDraft() ? m_content : m_db.Storage().ReadContent(m_id);
}

Content InstanceImpl::RequiredContent() {
    std::optional<Content> content = ReadContent();
    if (!content) throw ErrorInfo("The object " + Quoted(GetName()) + " has no content.");
    return std::move(*content);
}

std::string InstanceImpl::ContentFileName() {
    const std::string name = !IsDraft()  ? m_db.Storage().ReadContentFileName(m_id)
                             : m_content ? m_content->fileName
                                         : "";
    // Content that never was a file goes by the instance's name.
    return name.empty() && IsMultimedia() ? GetName() : name;
}

bool InstanceImpl::ChangeContent(const std::function<Content()>& make) {
    return m_db.Read([&] {
        const auto change = [&] { SetContent(make()); };
        IsDraft() ? change() : m_db.Atomically(change);
    });
}

void InstanceImpl::StoreContent(const std::optional<Content>& content) {
    RequireExists();
    if (content) {
        m_db.Storage().WriteContent(m_id, *content);
    } else {
        m_db.Storage().DeleteContent(m_id);
    }
    m_db.Events().Raise(*this, DbEvent::ContentReplaced);
    RaiseOnSlots(m_db, m_db.Storage().ReferencesTo(m_id), DbEvent::ContentReplaced);
}

}  // namespace odb
