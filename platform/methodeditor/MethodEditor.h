// The method source editor, and the records through which a method passes to it and back.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class MethodInfo;

// With the terminator.
inline constexpr size_t kMethodEditorNameSize = 66;

// Sent to MethodEditorInfo::treeWindow after a method has been saved.
inline constexpr UINT kMethodSavedMessage = 1128;

enum class MethodKindCode : int32_t {
    Unknown = 0,
    ClassCollection = 64,
    Class = 80,
    Instance = 96,
    InstanceCollection = 112,
};

enum class MethodTypeCode : int32_t {
    Boolean = 2,
    Integer = 3,
    Decimal = 4,
    Real = 5,
    String = 6,
    ByteSequence = 7,
    Other = 10,
    Date = 11,
};

// Taken with malloc and zero-filled. The values B, C and D pass through the editor unchanged.
struct MethodEditorParam {
    MethodTypeCode typeCode;
    char name[kMethodEditorNameSize];
    char familyName[kMethodEditorNameSize];
    char typeName[kMethodEditorNameSize];
    int32_t valueC;
    int32_t valueD;
    int32_t valueB;
    BOOL isCollection;
    char reserved[8];
    MethodEditorParam* next;
};

// Taken with malloc and zero-filled.
struct MethodEditorInfo {
    char familyName[kMethodEditorNameSize];
    char className[kMethodEditorNameSize];
    char methodName[kMethodEditorNameSize];
    MethodKindCode kindCode;
    MethodTypeCode returnTypeCode;
    int32_t returnValueC;
    int32_t returnValueD;
    char returnFamilyName[kMethodEditorNameSize];
    char returnTypeName[kMethodEditorNameSize];
    BOOL returnIsCollection;
    int32_t returnValueB;
    int32_t reserved1;
    int32_t language;
    MethodEditorParam* parameters;
    // From malloc, or null.
    char* description;
    // Not owned. The editor copies it at once, and points it at its own text before it saves.
    const char* source;
    int32_t reserved2;
    int32_t flag;
    char reserved3[88];
    HWND treeWindow;
    // Carries no reference; the editor takes one of its own.
    MethodInfo* method;
    // Gives 1 when saved, and 0 after a failure that it has reported.
    int (*saveCallback)(MethodEditorInfo* info);
    // Set by the editor. Lines count from 1.
    void (*lineCallback)(void* context, int line);
    // Set by the editor. Number 1 is the return type, and 2 the first parameter.
    void (*parameterCallback)(void* context, int number);
    void* lineContext;
    // From MethodInfo::MethodToString, or null.
    char* methodText;
    void* parameterContext;
    BOOL readOnly;
};

#ifndef _WIN64
static_assert(sizeof(MethodEditorParam) == 232 && offsetof(MethodEditorParam, valueC) == 204);
static_assert(sizeof(MethodEditorInfo) == 508 && offsetof(MethodEditorInfo, kindCode) == 200);
static_assert(offsetof(MethodEditorInfo, source) == 372);
static_assert(offsetof(MethodEditorInfo, treeWindow) == 472);
#endif

// Opens a modeless editor near `frame` (which may be null), or raises the one that already shows
// this method. Takes over the record with its description, parameters and method text.
void VMethodEditorCreate(HWND frame, MethodEditorInfo* info);

// Closes every editor without saving.
void VMethodEditorDestroy();
