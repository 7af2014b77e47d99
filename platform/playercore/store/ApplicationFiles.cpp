/*
 * Converts an application's queries and preferences to the bytes of their files and back. Queries
 * go through an archive, with a version header ahead of what the query manager writes itself.
 * Preferences are lines of text: a section line, then one line for each default property and at
 * most one for the palette, with the fields after the key. FieldReader takes these fields apart
 * and remembers the first failure, so the parsers read straight on and test once at the end.
 * Damaged input ends in an ErrorInfo that names the application.
 */
#include "platform/playercore/store/ApplicationFiles.h"

#include <limits>

#include "platform/database/ErrorInfo.h"
#include "platform/playercore/Preference.h"
#include "platform/playercore/store/Archives.h"
#include "platform/playercore/store/Fields.h"
#include "platform/queries/QueryManager.h"

namespace core {
namespace {

constexpr std::string_view kSection = "[Varo]";
// The keys include their equals sign, so a longer key that merely begins alike does not match.
constexpr std::string_view kPropertyKey = "DisplayProperty=";
constexpr std::string_view kPaletteKey = "Palette=";

[[noreturn]] void ThrowDamaged(const char* file, const std::string& applicationName) {
    throw ErrorInfo(std::string("The ") + file + " of the application \"" + applicationName +
                    "\" is damaged, or was written by a newer version.");
}

// Hands out the fields of a line in their order. After a missing or unfit one, Ok is false.
class FieldReader {
public:
    // A line that cannot be split counts as one without fields, so the first read from it fails.
    explicit FieldReader(std::string_view line) : m_fields(SplitFields(line).value_or(Fields())) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_next >= m_fields.size(); }

    std::string Text() {
        // Once false, m_ok stays false, and later reads give empty text without moving on.
        m_ok = m_ok && !AtEnd();
        return m_ok ? m_fields[m_next++] : "";
    }

    template <typename Type>
    Type Number(Type highest = std::numeric_limits<Type>::max()) {
        const std::optional<long long> number = ParseInteger(Text(), 0, static_cast<long long>(highest));
        m_ok = m_ok && number;
        return static_cast<Type>(number.value_or(0));
    }

private:
    Fields m_fields;
    size_t m_next = 0;
    bool m_ok = true;
};

template <typename Type>
std::string NumberField(Type number) {
    // The cast lets enumerations be written as numbers too.
    return std::to_string(static_cast<long long>(number));
}

// The order of the thirteen fields is the file format, and ReadEntry must take them in the same
// order. A field added to one has to be added to the other at the same place.
std::string FormatEntry(const CDefaultProperty& entry) {
    const WidgetRecord& widget = entry.widget;
    return JoinFields({entry.familyName, entry.className, entry.name, NumberField(entry.type),
                       NumberField(entry.memberCode), FlagField(entry.shown), NumberField(entry.storage),
                       FlagField(entry.preCache), entry.multimediaType, widget.name, NumberField(widget.widgetType),
                       NumberField(widget.code), NumberField(widget.value)});
}

// After a bad field the rest of the entry is filled with empty text and zeros, so the result
// counts only if the reader is still Ok. Fields after the thirteenth are not looked at.
CDefaultProperty ReadEntry(FieldReader& fields) {
    CDefaultProperty entry;
    entry.familyName = fields.Text();
    entry.className = fields.Text();
    entry.name = fields.Text();
    entry.type = fields.Number(DbType::Date);
    entry.memberCode = fields.Number(MemberCode::InstanceProperty);
    entry.shown = IsFlagSet(fields.Text());
    entry.storage = fields.Number(kStorageEachTime);
    entry.preCache = IsFlagSet(fields.Text());
    entry.multimediaType = fields.Text();
    entry.widget.name = fields.Text();
    entry.widget.widgetType = fields.Number<int16_t>();
    entry.widget.code = fields.Number<uint16_t>();
    entry.widget.value = fields.Number<uint32_t>();
    return entry;
}

std::string FormatPalette(const win::Bytes& palette) {
    Fields fields;
    for (const BYTE byte : palette) fields.push_back(NumberField(byte));
    return JoinFields(fields);
}

win::Bytes ReadPalette(FieldReader& fields) {
    win::Bytes palette;
    // Reads at least once, so a palette line without fields fails instead of giving an empty
    // palette. FormatPreferences leaves the line out for an empty one.
    do {
        palette.push_back(fields.Number<BYTE>());
    } while (fields.Ok() && !fields.AtEnd());
    return palette;
}

// Lines of other keys are passed over.
bool ParsePreferenceLine(std::string_view line, ApplicationPreferences& preferences) {
    // Without an equals sign, find gives npos, and adding 1 wraps to 0, so the whole line is
    // taken. This happens for "[Varo]", which matches no key and passes.
    FieldReader fields(line.substr(line.find('=') + 1));
    if (line.starts_with(kPropertyKey)) preferences.defaultProperties.push_back(ReadEntry(fields));
    // A second palette line replaces the first, whereas property lines add up.
    if (line.starts_with(kPaletteKey)) preferences.palette = ReadPalette(fields);
    // A line of another key is never read from, so its reader is still Ok even if the line could
    // not be split.
    return fields.Ok();
}

}  // namespace

win::Bytes FormatQueryFile(CQueryManager& queries, const std::string& applicationName) {
    const std::optional<win::Bytes> bytes = WriteArchive([&](CArchive& archive) {
        // The header has to precede the queries, as ParseQueryFile looks for it first.
        CPreference().SaveFileHeader(archive, kQueryFileVersion);
        return queries.SerializeQueries(applicationName.c_str(), archive);
    });
    if (!bytes) throw ErrorInfo("The queries of the application \"" + applicationName + "\" could not be written.");
    return *bytes;
}

void ParseQueryFile(win::ByteView bytes, CQueryManager& queries, const std::string& applicationName) {
    const bool sound = ReadArchive(bytes, [&](CArchive& archive) {
        DWORD version = kQueryFileVersion;
        // A file whose header cannot be read is taken from its start again.
        if (!CPreference().ReadFileHeader(archive, &version)) archive.GetFile()->SeekToBegin();
        // The version is tested first, so the queries of a newer file are not read at all.
        return version <= kQueryFileVersion && queries.SerializeQueries(applicationName.c_str(), archive);
    });
    if (!sound) ThrowDamaged("query file", applicationName);
}

win::Bytes FormatPreferences(const ApplicationPreferences& preferences) {
    std::string text;
    const auto addLine = [&text](std::string_view key, const std::string& value) {
        text.append(key).append(value).append("\r\n");
    };
    // Must be the first line, because ParsePreferences refuses a file that starts with any other.
    addLine(kSection, "");
    for (const CDefaultProperty& entry : preferences.defaultProperties) addLine(kPropertyKey, FormatEntry(entry));
    if (preferences.palette && !preferences.palette->empty()) addLine(kPaletteKey, FormatPalette(*preferences.palette));
    return {text.begin(), text.end()};
}

ApplicationPreferences ParsePreferences(win::ByteView bytes, const std::string& applicationName) {
    const std::vector<std::string_view> lines = SplitLines(win::AsText(bytes));
    ApplicationPreferences preferences;
    // An empty file is sound and gives the default preferences.
    bool sound = lines.empty() || lines.front() == kSection;
    // After the first bad line the remaining ones are skipped, and what was read so far is dropped
    // by the throw.
    for (const std::string_view line : lines) sound = sound && ParsePreferenceLine(line, preferences);
    if (!sound) ThrowDamaged("preferences file", applicationName);
    return preferences;
}

}  // namespace core
