/*
 * Answers questions about names, classes and properties for other parts of the editor. Most
 * functions that take a handle first convert it to the kind they need, and a handle of another
 * kind then gives a plain "no" rather than an error. The image lookup instead switches on the
 * object's kind and goes into detail only for properties. Names are handled as multibyte text, so
 * bytes are read as unsigned and double-byte characters are kept whole.
 */
#include "editor/foundation/shared/ObjectChecks.h"

#include <mbstring.h>

#include <cctype>

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/Messages.h"
#include "platform/database/Database.h"
#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"

namespace {

// The <cctype> functions are undefined for negative values, which a plain char above 127 can have.
const unsigned char* AsUnsigned(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

// "a_1" passes and "1a" fails on its first character. The caller has ruled out empty text.
bool HasOnlyIdentifierCharacters(const unsigned char* text) {
    if (!std::isalpha(*text) && !::IsDBCSLeadByte(*text)) return false;
    for (; *text; ++text) {
        if (::IsDBCSLeadByte(*text)) {
            // The second byte is skipped unchecked, because it may have the value of an ASCII
            // punctuation mark. A lead byte at the very end has no second byte and makes the name
            // invalid.
            if (!*++text) return false;
        } else if (!std::isalnum(*text) && *text != '_') {
            return false;
        }
    }
    return true;
}

int ImageOfContent(MMType type) {
    switch (type) {
        case MMType::Image:
            return ItemImage::Picture;
        case MMType::Video:
            return ItemImage::Video;
        case MMType::Text:
            return ItemImage::Text;
        case MMType::Audio:
            return ItemImage::Audio;
        case MMType::OleObject:
            return ItemImage::OleObject;
        default:
            return ItemImage::Instance;
    }
}

// Object references and multimedia depend on `asValue`; the simple types in the table have one
// image either way. A type that is not listed gets the Unknown image.
int ImageOfProperty(PropertyInfo& property, bool asValue) {
    const DbType type = property.GetType();
    if (type == DbType::Object) return asValue ? ItemImage::Instance : ItemImage::Class;
    if (type == DbType::MultimediaObject) {
        return asValue ? ImageOfContent(property.GetMultimediaType()) : ItemImage::MultimediaClass;
    }
    static constexpr std::pair<DbType, int> kImages[] = {
        {DbType::Boolean, ItemImage::Boolean}, {DbType::Integer, ItemImage::Integer},
        {DbType::Decimal, ItemImage::Decimal}, {DbType::Real, ItemImage::Real},
        {DbType::String, ItemImage::String},   {DbType::ByteSequence, ItemImage::ByteSequence},
        {DbType::Date, ItemImage::Date}};
    for (const auto& [listedType, image] : kImages) {
        if (listedType == type) return image;
    }
    return ItemImage::Unknown;
}

}  // namespace

bool IsValidIdentifier(const char* text, bool showMessage) {
    if (!text || !*text) return false;
    if (HasOnlyIdentifierCharacters(AsUnsigned(text))) return true;
    if (showMessage) AppMessageBox(IDS_INVALID_NAME);
    return false;
}

std::optional<CString> TypedLabel(HWND tree, const char* reported) {
    const HWND editor = TreeView_GetEditControl(tree);
    // No edit control is open, so there is no wide text to read and the reported name is taken
    // unchecked.
    if (!editor) return CString(reported);
    std::string refusal;
    const std::optional<std::string> name = win::TypedName(editor, "the name", refusal);
    if (!name) {
        win::TaskModalMessageBox(refusal.c_str(), LoadText(IDS_MESSAGE_CAPTION), MB_OK | MB_ICONWARNING);
        return std::nullopt;
    }
    return CString(name->c_str());
}

// A null handle, or an object that is not a class, counts as not built. CanEditClassDefinition
// therefore lets such an object through if it is not null and both flags allow editing.
bool IsClassBuilt(const ODBBaseClassPtr& object) {
    const auto cls = object.As<ClassData>();
    return cls && cls->isBuilt() == BuildState::Built;
}

bool CanEditClassDefinition(const ODBBaseClassPtr& object) {
    return InstanceDataEditable && ClassDefinitionsEditable && object && !IsClassBuilt(object);
}

bool PropertyTypeMatchesDatabase(const ODBBaseClassPtr& object) {
    const auto property = object.As<PropertyInfo>();
    return property && property->propType() == MemberCode::ClassProperty;
}

int SafeStrCmp(const char* a, const char* b) {
    // Two nulls give 0, null against a text gives 0 - 1 = -1, and a text against null gives 1. An
    // empty text is still a text, so null sorts before it.
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    return _mbscmp(AsUnsigned(a), AsUnsigned(b));
}

int GetObjectImageIndex(const ODBBaseClassPtr& object, bool asValue) {
    if (!object) return ItemImage::Folder;
    switch (object.Kind()) {
        case ObjectKind::Class:
            return ItemImage::Class;
        case ObjectKind::DataInstance:
            return ItemImage::Instance;
        case ObjectKind::Method:
            return ItemImage::Method;
        case ObjectKind::Property:
            // The kind has just been found to be Property, which is what allows the conversion to
            // be dereferenced without a test.
            return ImageOfProperty(*object.As<PropertyInfo>(), asValue);
        default:
            return ItemImage::Unknown;
    }
}

// If a class has the superclasses A and B, and A derives from C, the path grows by "<-A<-C<-B".
// The class's own name is not added, and a superclass reached by two routes appears twice. The
// results of the inner calls are ignored; only the outermost class decides the return value.
bool BuildSuperClassChain(const SmartRef<ClassData>& cls, CString& path) {
    const auto superClasses = cls ? cls->GetSuperClasses() : nullptr;
    for (const auto& superClass : superClasses) {
        path += CString("<-") + superClass->GetName();
        BuildSuperClassChain(superClass, path);
    }
    return superClasses.IsLive();
}

SmartRef<ClassData> FindSuperClass(const SmartRef<ClassData>& cls, const char* name) {
    const auto superClasses = cls ? cls->GetSuperClasses() : nullptr;
    return superClasses ? superClasses->Find(name) : nullptr;
}
