// Objects as plain values, and their stored form (docs/formats.md). Readers report damage through the ByteReader.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/objects/KFBehavior.h"
#include "platform/engine/objects/KFProperty.h"
#include "platform/win/Bytes.h"

struct PropertyRecord {
    PropertyId id = 0;
    PropertyType type = PropertyType::None;
    PropertyValue value;
};

struct ObjectRecord {
    uint16_t type = 0;
    uint16_t displayFlags = 0;
    std::vector<PropertyRecord> properties;
    std::vector<KFBehavior> behaviors;
    std::vector<uint32_t> members;  // of a group object: positions among the page's objects

    // The path of the object's content table; null when it has none.
    std::string* ContentTable();
};

// An object record with no properties, behaviours or members.
inline constexpr size_t kSmallestObjectRecord = 16;

void WriteObjectRecord(win::ByteWriter& writer, const ObjectRecord& record);
ObjectRecord ReadObjectRecord(win::ByteReader& reader);
// Reads past an object record, refusing what ReadObjectRecord refuses, and gives only its members. A page is read
// this way first, and each record again in full when its object is made.
std::vector<uint32_t> SkipObjectRecord(win::ByteReader& reader);

void WriteBehaviors(win::ByteWriter& writer, const std::vector<KFBehavior>& behaviors);
std::vector<KFBehavior> ReadBehaviors(win::ByteReader& reader);

void WritePositions(win::ByteWriter& writer, const std::vector<uint32_t>& positions);
std::vector<uint32_t> ReadPositions(win::ByteReader& reader);
