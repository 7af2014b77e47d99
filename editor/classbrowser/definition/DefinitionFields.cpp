/*
 * Converts a property's definition between what the database holds and what the form edits.
 * ReadDefinition fills the fields and splits a collection's text into members; GetValueToWrite
 * joins or quotes the value again. ToDefinition and IsSameAs both build on that written form. Much
 * depends on GetType, which is derived from family and className, so these two must be set before
 * sizes are reset or members are split.
 */
#include "editor/classbrowser/definition/DefinitionFields.h"

#include <string_view>
#include <tuple>

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "platform/database/DbSchema.h"

namespace {

std::string NilText() {
    return LoadText(IDS_NIL_VALUE).Str();
}

std::string EmptyCollectionText() {
    return LoadText(IDS_EMPTY_COLLECTION).Str();
}

constexpr char kQuote = '"';
constexpr int kDefaultStringLength = 0x10000;
constexpr int kDefaultPrecision = 10;
constexpr int kDefaultScale = 2;

constexpr struct {
    const char* className;
    DbType type;
} kValueTypes[] = {
    {"Boolean", DbType::Boolean}, {"Integer", DbType::Integer}, {"Decimal", DbType::Decimal},
    {"Real", DbType::Real},       {"String", DbType::String},   {"ByteSequence", DbType::ByteSequence},
    {"Date", DbType::Date},
};

bool IsEnclosed(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view Inside(std::string_view text) {
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
}

// Completes the quotes that the author has typed at either end. One inside is a part of the value.
std::string QuoteString(std::string text) {
    if (IsEnclosed(text, kQuote, kQuote)) return text;
    // abc" becomes "abc", and a lone quote becomes an empty quoted string. With a quote further
    // in, as in a"b, both ends get a new one, which gives "a"b".
    if (text.empty() || Inside(text).find(kQuote) != std::string_view::npos) return kQuote + text + kQuote;
    if (text.size() == 1 || !text.ends_with(kQuote)) text += kQuote;
    return text.starts_with(kQuote) ? text : kQuote + text;
}

std::string MemberToWrite(const std::string& member, DbType type) {
    if (type == DbType::String) return kQuote + member + kQuote;
    // The first character decides: false, F and 0 give FALSE, anything else TRUE. An empty member
    // would count as TRUE, but JoinMembers leaves those out.
    if (type == DbType::Boolean) return member.find_first_of("fF0") == 0 ? "FALSE" : "TRUE";
    return member;
}

std::string JoinMembers(const std::vector<CString>& members, DbType type) {
    std::string list;
    for (const CString& member : members) {
        // Empty members are dropped without leaving a comma: 1, an empty one and 2 give {1,2}.
        if (!member.IsEmpty()) list += (list.empty() ? "" : ",") + MemberToWrite(member.Str(), type);
    }
    return list.empty() ? EmptyCollectionText() : '{' + list + '}';
}

// Makes a single String or Boolean equal with and without its outer quotes, so "TRUE" matches
// TRUE. A collection keeps its quotes, since they belong to the members.
std::string ComparedValue(const DefinitionFields& fields) {
    const std::string text = fields.GetValueToWrite().Str();
    const bool mayBeQuoted = fields.GetType() == DbType::String || fields.GetType() == DbType::Boolean;
    return !fields.collection && mayBeQuoted && IsEnclosed(text, kQuote, kQuote) ? std::string(Inside(text)) : text;
}

}  // namespace

bool DefinitionFields::HasSystemType() const {
    return family == schema::kSystemFamily;
}

DbType DefinitionFields::GetType() const {
    if (!HasSystemType()) return DbType::Object;
    for (const auto& entry : kValueTypes) {
        if (className == entry.className) return entry.type;
    }
    return DbType::None;
}

bool DefinitionFields::HasValidSize() const {
    // With a precision of 10, a scale from 0 to 10 passes and 11 does not. Types other than
    // Decimal pass whatever their sizes hold.
    return GetType() != DbType::Decimal || (precision > 0 && scale >= 0 && scale <= precision);
}

void DefinitionFields::SetClass(const CString& chosen) {
    // The class has to be set first, because GetType below reads it. String then gets a length of
    // 65536, Decimal gets 10 and 2, and a size that does not apply becomes kNoSize.
    className = chosen;
    hasValue = FALSE;
    valueText.Empty();
    members.clear();
    length = GetType() == DbType::String ? kDefaultStringLength : kNoSize;
    precision = GetType() == DbType::Decimal ? kDefaultPrecision : kNoSize;
    scale = GetType() == DbType::Decimal ? kDefaultScale : kNoSize;
}

void DefinitionFields::SplitMembers() {
    members.clear();
    std::string_view text = valueText.Str();
    if (text.empty() || text == NilText() || text == EmptyCollectionText() || text == "{}") return;
    if (!IsEnclosed(text, '{', '}')) return members.push_back(valueText);

    const bool quoted = GetType() == DbType::String;
    // A String is split at quote, comma, quote, after its outermost quotes have gone with the
    // braces. A comma within a member therefore survives: {"a,b","c"} gives a,b and c.
    const std::string_view separator = quoted ? "\",\"" : ",";
    text = quoted ? Inside(Inside(text)) : Inside(text);
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        members.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest after the last separator, or the whole text if there was none.
    members.emplace_back(text);
}

CString DefinitionFields::GetValueToWrite() const {
    if (!hasValue) return NilText();
    // A unique collection takes the other path and is written from valueText, like a single value.
    if (collection && !unique) return JoinMembers(members, GetType());
    return GetType() == DbType::String ? QuoteString(valueText.Str()) : valueText.Str();
}

PropertyDefinition DefinitionFields::ToDefinition() const {
    return {.name = name.Str(),
            .typeFamily = family.Str(),
            .typeClass = className.Str(),
            .isClassProperty = classProperty != FALSE,
            .isCollection = collection != FALSE,
            .description = description.Str(),
            .size = GetType() == DbType::String ? length : precision,
            .scale = scale,
            .mandatory = mandatory != FALSE,
            .unique = unique != FALSE,
            .valueText = GetValueToWrite().Str()};
}

bool DefinitionFields::IsSameAs(const DefinitionFields& other) const {
    // valueText and the members are left out, because ComparedValue compares them as written.
    // Differences such as an empty member thus do not count as a change.
    const auto plainFields = [](const DefinitionFields& f) {
        return std::tie(f.name.Str(), f.description.Str(), f.family.Str(), f.className.Str(), f.collection, f.mandatory,
                        f.unique, f.classProperty, f.refined, f.length, f.precision, f.scale, f.hasValue);
    };
    return plainFields(*this) == plainFields(other) && ComparedValue(*this) == ComparedValue(other);
}

DefinitionFields ReadDefinition(PropertyInfo& property, bool inherited) {
    DefinitionFields fields;
    fields.name = property.GetName();
    fields.description = property.propDescription();
    fields.family = property.TypeFamilyName();
    fields.className = property.TypeClassName();
    fields.collection = property.IsCollection();
    fields.mandatory = property.isMandatory();
    fields.unique = property.isUnique();
    fields.classProperty = property.propType2() == kClassProperty;
    fields.refined = inherited && property.isRefined();
    // The one stored size goes into both fields, and the type decides which of them is shown and
    // written.
    fields.length = fields.precision = property.GetSize();
    fields.scale = property.GetScale();
    fields.valueText = property.defaultValue();
    fields.hasValue = fields.valueText.Str() != NilText();
    // Comes last, since splitting needs the type and valueText.
    if (fields.collection) fields.SplitMembers();
    return fields;
}
