// The record that the editor was given, and the method in it as plain values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/methodeditor/MethodEditor.h"

namespace methodeditor {

struct TypeName {
    std::string family;
    std::string name;
    bool isCollection = false;

    bool operator==(const TypeName&) const = default;
};

struct Parameter {
    std::string name;
    TypeName type;
    // These only pass through.
    MethodTypeCode typeCode = MethodTypeCode::String;
    int32_t valueB = 0;
    int32_t valueC = 0;
    int32_t valueD = 0;

    bool operator==(const Parameter&) const = default;
};

struct MethodDraft {
    std::string name;
    MethodKindCode kind = MethodKindCode::Unknown;
    TypeName returnType;
    std::vector<Parameter> parameters;
    std::string description;
    std::string source;

    bool operator==(const MethodDraft&) const = default;
};

// Frees the record with its description, parameters and method text.
struct FreeMethodRecord {
    void operator()(MethodEditorInfo* info) const;
};
using MethodRecord = std::unique_ptr<MethodEditorInfo, FreeMethodRecord>;

MethodDraft ReadDraft(const MethodEditorInfo& info);
// The record's source then points into the draft.
void WriteDraft(const MethodDraft& draft, MethodEditorInfo& info);

}  // namespace methodeditor
