// What belongs to a scene or an application, and is therefore copied, renamed and deleted with it.
//
// A file object belongs to the owner whose name is its own up to the first ".", whatever the case: Intro.sdt to the
// scene Intro. Others that the owner refers to, such as a common palette, are shared.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/database/Database.h"

// A property that refers to one file object.
struct FileProperty {
    const char* name;
    const char* extension;  // with its dot
};

// A collection of instances, and the class of those.
struct MemberProperty {
    const char* name;
    const char* family;
    const char* memberClass;
};

inline constexpr MemberProperty kScenesProperty{schema::kScenes, schema::kLibraryFamily, schema::kSceneClass};
inline constexpr MemberProperty kMapsProperty{schema::kMaps, schema::kLibraryFamily, schema::kMapClass};
inline constexpr MemberProperty kContentProperty{schema::kSceneContent, schema::kMediaFamily, schema::kMMFileClass};

bool IsScene(DataInstance& instance);
bool IsApplication(DataInstance& instance);

// Empty for an instance that is neither.
std::span<const FileProperty> FilePropertiesOf(DataInstance& owner);

// Null when the owner has no such collection.
SmartRef<PropertyInfo> OpenCollection(DataInstance& owner, const MemberProperty& property);
// A snapshot, so that the collection may change during a walk. Empty for null.
std::vector<SmartRef<DataInstance>> InstancesIn(const SmartRef<PropertyInfo>& collection);

// Null when the property is missing or NIL.
SmartRef<DataInstance> ReferencedObject(DataInstance& owner, const char* property);

// Whether the file belongs to the owner of that name. `extension` then gets the rest of its name, from the dot on.
bool SplitFileExtension(DataInstance& file, const char* ownerName, std::string* extension = nullptr);

// Null when the class has none.
SmartRef<PropertyInfo> NamingPropertyOf(DataInstance& instance);
