/*
 * Converts objects, their properties, behaviours and member positions between plain values and
 * bytes. Each part has a writer and a reader that must agree field by field, and objects also have
 * a skipping reader that consumes the same bytes without building the values. PageRecord relies on
 * that agreement: where SkipObjectRecord stops is where the next record is taken to start. A
 * change of layout therefore has to be made in all three, and in the smallest sizes given to
 * Count.
 */
#include "platform/engine/files/Records.h"

#include <cstring>

#include "platform/win/Text.h"

namespace {

// An id of 4 bytes, a type of 2 and the 4-byte length of an empty text; a number takes 14 in all.
constexpr size_t kSmallestProperty = 10;
// Four ids and types and a parameter length, 2 bytes each, with no parameters.
constexpr size_t kSmallestBehavior = 10;

// The order in these two tables is the stored order. Writing, reading and skipping a font all go
// by them, so reordering or adding a field changes the format.
constexpr LONG LOGFONTA::*kFontNumbers[] = {&LOGFONTA::lfHeight, &LOGFONTA::lfWidth, &LOGFONTA::lfEscapement,
                                            &LOGFONTA::lfOrientation, &LOGFONTA::lfWeight};
constexpr BYTE LOGFONTA::*kFontBytes[] = {&LOGFONTA::lfItalic,  &LOGFONTA::lfUnderline,     &LOGFONTA::lfStrikeOut,
                                          &LOGFONTA::lfCharSet, &LOGFONTA::lfOutPrecision,  &LOGFONTA::lfClipPrecision,
                                          &LOGFONTA::lfQuality, &LOGFONTA::lfPitchAndFamily};

void WriteFont(win::ByteWriter& writer, const LOGFONTA& font) {
    for (const auto field : kFontNumbers) writer.U32(font.*field);
    for (const auto field : kFontBytes) writer.U8(font.*field);
    // The length is bounded, so a face name that fills its array without a terminator is cut to 31
    // characters, not read past its end.
    writer.Text({font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE - 1)});
}

FontValue ReadFont(win::ByteReader& reader) {
    LOGFONTA font = {};
    for (const auto field : kFontNumbers) font.*field = reader.U32();
    for (const auto field : kFontBytes) font.*field = reader.U8();
    // A name that does not fit the array marks the whole read as failed. SkipProperty has to
    // refuse the same names.
    if (!win::CopyText(font.lfFaceName, reader.Text())) reader.Fail();
    return {font};
}

// The layout follows the kind of value held, while ReadProperty goes by the stored type. The two
// must match: a Text property holds a string, a Font property a FontValue, and the others an
// integer.
void WriteProperty(win::ByteWriter& writer, const PropertyRecord& property) {
    writer.U32(property.id);
    writer.U16(static_cast<uint16_t>(property.type));
    if (const auto* text = std::get_if<std::string>(&property.value)) {
        writer.Text(*text);
    } else if (const auto* font = std::get_if<FontValue>(&property.value)) {
        WriteFont(writer, font->font);
    } else {
        // Going through an unsigned number keeps the bit pattern of negative values: -1 becomes
        // two words of 0xFFFFFFFF, low word first, and ReadProperty joins them to -1 again.
        const uint64_t number = std::get<int64_t>(property.value);
        writer.U32(static_cast<uint32_t>(number));
        writer.U32(number >> 32);
    }
}

PropertyRecord ReadProperty(win::ByteReader& reader) {
    // Braces evaluate their contents from left to right, so the id is read before the type.
    // Parentheses would not promise that order.
    PropertyRecord property{reader.U32(), static_cast<PropertyType>(reader.U16())};
    if (property.type == PropertyType::Text) {
        property.value = reader.Text();
    } else if (property.type == PropertyType::Font) {
        property.value = ReadFont(reader);
    } else {
        // Read in a statement of its own because the operands of | may be evaluated in either
        // order, which could swap the halves.
        const uint64_t low = reader.U32();
        property.value = static_cast<int64_t>(uint64_t{reader.U32()} << 32 | low);
    }
    return property;
}

// Reads past a property as ReadProperty would, failing where it fails.
void SkipProperty(win::ByteReader& reader) {
    reader.U32();
    const auto type = static_cast<PropertyType>(reader.U16());
    if (type == PropertyType::Text) {
        reader.Block();
    } else if (type == PropertyType::Font) {
        // Five numbers of 4 bytes and eight single bytes, 28 in all.
        reader.Raw(std::size(kFontNumbers) * sizeof(uint32_t) + std::size(kFontBytes));
        // The stored name has no terminator, so 31 characters fit the array of 32 and 32 do not.
        if (reader.Block().size() >= LF_FACESIZE) reader.Fail();
    } else {
        reader.Raw(2 * sizeof(uint32_t));
    }
}

}  // namespace

// Gives a pointer into the record itself, through which PageRecord swaps the path for its short
// form and back. It holds only while the properties are not added to or removed. An empty text
// counts as no table.
std::string* ObjectRecord::ContentTable() {
    for (PropertyRecord& property : properties) {
        auto* path = property.id == prop::kContentTable ? std::get_if<std::string>(&property.value) : nullptr;
        if (path && !path->empty()) return path;
    }
    return nullptr;
}

void WriteObjectRecord(win::ByteWriter& writer, const ObjectRecord& record) {
    writer.U16(record.type);
    writer.U16(record.displayFlags);
    writer.U32(record.properties.size());
    for (const PropertyRecord& property : record.properties) WriteProperty(writer, property);
    WriteBehaviors(writer, record.behaviors);
    WritePositions(writer, record.members);
}

ObjectRecord ReadObjectRecord(win::ByteReader& reader) {
    ObjectRecord record{reader.U16(), reader.U16()};
    record.properties.resize(reader.Count(kSmallestProperty));
    for (PropertyRecord& property : record.properties) property = ReadProperty(reader);
    record.behaviors = ReadBehaviors(reader);
    record.members = ReadPositions(reader);
    return record;
}

// Steps through the fields in the order of ReadObjectRecord. The texts, fonts and parameters are
// passed over without being copied, and only the member positions are kept.
std::vector<uint32_t> SkipObjectRecord(win::ByteReader& reader) {
    reader.Raw(2 * sizeof(uint16_t));
    for (uint32_t count = reader.Count(kSmallestProperty); count > 0; --count) SkipProperty(reader);
    for (uint32_t count = reader.Count(kSmallestBehavior); count > 0; --count) {
        reader.Raw(4 * sizeof(uint16_t));
        // The inner call reads the parameter length, the outer one passes over that many bytes.
        reader.Raw(reader.U16());
    }
    return ReadPositions(reader);
}

void WriteBehaviors(win::ByteWriter& writer, const std::vector<KFBehavior>& behaviors) {
    writer.U32(behaviors.size());
    for (const KFBehavior& behavior : behaviors) {
        writer.U16(behavior.messageId);
        writer.U16(behavior.messageType);
        writer.U16(behavior.actionId);
        writer.U16(behavior.actionType);
        // The length is stored in 16 bits, so parameters may not exceed
        // KFBehavior::kMaxParameterLength.
        writer.U16(behavior.parameters.size());
        writer.Raw(behavior.parameters);
    }
}

std::vector<KFBehavior> ReadBehaviors(win::ByteReader& reader) {
    std::vector<KFBehavior> behaviors(reader.Count(kSmallestBehavior));
    for (KFBehavior& behavior : behaviors) {
        behavior.messageId = reader.U16();
        behavior.messageType = reader.U16();
        behavior.actionId = reader.U16();
        behavior.actionType = reader.U16();
        const win::ByteView parameters = reader.Raw(reader.U16());
        // Copied, because the view belongs to the reader's bytes while the behaviour outlives
        // them.
        behavior.parameters.assign(parameters.begin(), parameters.end());
    }
    return behaviors;
}

void WritePositions(win::ByteWriter& writer, const std::vector<uint32_t>& positions) {
    writer.U32(positions.size());
    for (const uint32_t position : positions) writer.U32(position);
}

// Whether the positions exist cannot be told here; PageRecord checks that once it knows how many
// objects there are.
std::vector<uint32_t> ReadPositions(win::ByteReader& reader) {
    std::vector<uint32_t> positions(reader.Count(sizeof(uint32_t)));
    for (uint32_t& position : positions) position = reader.U32();
    return positions;
}
