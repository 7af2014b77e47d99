// The codes and flags of the object database's interface. Their values are stored or shared: never renumber.
#pragma once

#include <cstddef>

class ByteSequence;
class ClassData;
class DataInstance;
class DBThrd;
class FamilyData;
class MethodInfo;
class ObjectDatabase;
class ODBBaseClass;
class ParameterInfo;
class PropertyInfo;
class Query;
class Value;
template <class T>
class Collection;
template <class T>
class KeyedCollection;

enum class ObjectKind {
    Other = 0,  // collections, parameters and byte sequences
    Database = 1,
    Family = 2,
    Class = 3,
    DataInstance = 4,
    Query = 5,
    Reserved = 6,  // no object has it; the drop rules keep a row for it
    Method = 7,
    Property = 8,
    Value = 9,
};

enum class DbType {
    None = 0,  // the result of a method that returns nothing
    Boolean = 1,
    Integer = 2,
    Decimal = 3,
    Real = 4,
    String = 5,
    ByteSequence = 6,
    Object = 7,
    MultimediaObject = 9,
    Date = 10,
};

enum class MMType { None = 0, File = 2, Image = 3, Video = 4, Text = 5, Audio = 6, OleObject = 9 };

// What a change notification reports, on which object, and its data. "+i": also on each watched instance of the class.
enum class DbEvent {
    None = 1,                  // never fired
    Disconnected = 2,          // database, then every object still watched
    Renamed = 3,               // class, method, property, instance; data: the new name (const char*)
    FamilyAdded = 4,           // never fired
    FamilyRemoved = 5,         // never fired
    FamilyDeleted = 6,         // never fired
    FamilyInvalidated = 7,     // family
    ClassAdded = 8,            // first superclass, else the family; data: the ClassData*
    ClassDeleted = 9,          // class
    SuperClassesChanged = 10,  // class +i; data: the ClassData*
    InstanceAdded = 12,        // the instance's class; data: the DataInstance*
    InstanceDeleted = 13,      // instance; data: the DataInstance*, its class name still readable
    MethodsChanged = 14,       // class: a method was replaced or deleted, or changed its kind
    MethodAdded = 15,          // class; data: the MethodInfo*
    MethodDeleted = 16,        // method
    InstancesChanged = 18,     // class +i: unbuilt or invalidated
    PropertyAdded = 19,        // class +i
    PropertyDeleted = 20,      // property, also the instances' objects for it
    PropertyChanged = 21,      // property, also the instances' objects for it: its definition changed
    ValueChanged = 25,         // property; for a member, the collection property
    MemberChanged = 26,        // never fired; means the same as ValueChanged
    PropertyRefined = 27,      // class +i
    PropertyUnrefined = 28,    // class +i
    DescriptionChanged = 29,   // class
    ClassBuilt = 30,           // class and its own properties
    ClassUnbuilt = 31,         // class and its own properties
    InstanceInvalidated = 32,  // instance; data: a const int* to a rising counter
    ContentReplaced = 33,      // instance and the properties that refer to it
    SceneOpened = 100,         // database, through DoNotifications
    SceneClosed = 101,         // database, through DoNotifications: a scene or the project
};

// `owner` and `item` come back as they were registered. The result is ignored.
using DbNotifyCallback = int(__stdcall*)(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data);

// A leading kThrowOnError makes a call throw its ErrorInfo where the plain form reports failure.
enum class ErrorMode { Throw = 2 };
inline constexpr ErrorMode kThrowOnError = ErrorMode::Throw;

enum class TransactionLevel { Write = 0, Read = 1 };

enum class BuildState { Unbuilt = 1, Built = 2 };

enum class Readiness {
    Unusable = 0,
    Storable = 1,
    Incomplete = 2,  // a mandatory value is missing or a unique one is taken
};

enum class InvalidateScope { Instances = 4, Definition = 8 };

// What sort of member a property or method is (PropInfo::propType).
enum class MemberCode {
    None = 0,
    ClassProperty,
    InstanceProperty,
    ClassMethod,
    ClassCollectionMethod,
    InstanceMethod,
    InstanceCollectionMethod,
};

// Bits: what PropInfo::propType2 gives for a property, and the mask of GetProperties.
enum PropertyScope : unsigned { kClassProperty = 1, kInstanceProperty = 2, kAllProperties = 3 };

// Bits: what PropInfo::propType2 gives for a method, and the mask of GetMethods.
enum MethodKind : unsigned {
    kClassMethod = 1,
    kClassCollectionMethod = 2,
    kInstanceMethod = 4,
    kInstanceCollectionMethod = 8,
    kAllMethods = 15,
};

enum class PropertyChange { NameOnly = 2, All = 4094 };
enum class MethodChange { NameOnly = 2, All = 15 };

enum class ReplaceResult { NameExists = -2, Failed = 0, Done = 1 };

inline constexpr std::size_t kMaxDbNameLength = 65;

// The most bytes that one stored value may hold, the content of a multimedia instance among them. The storage sets
// SQLite's limit on the length of a value to it.
inline constexpr std::size_t kLargestStoredValue = 1'000'000'000;

// A compile error's first "line " is followed by the source line plus this.
inline constexpr int kMethodErrorLineOffset = 5;

inline constexpr char kNilText[] = "NIL";
inline constexpr char kEmptyCollectionText[] = "EMPTY";
inline constexpr char kNoParameterText[] = "<-NIL->";  // a parameter entry's missing name, type or default
