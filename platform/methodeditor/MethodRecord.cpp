#include "platform/methodeditor/MethodRecord.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/database/MethodInfo.h"
#include "platform/win/Text.h"

namespace methodeditor {
namespace {

std::string FieldText(const char (&field)[kMethodEditorNameSize]) {
    return {field, strnlen(field, kMethodEditorNameSize - 1)};
}

template <typename T>
T* Allocated(T* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

void FreeParameters(MethodEditorInfo& info) {
    while (info.parameters) std::free(std::exchange(info.parameters, info.parameters->next));
}

MethodEditorParam* NewParameterRecord(const Parameter& parameter) {
    auto* record = static_cast<MethodEditorParam*>(Allocated(std::calloc(1, sizeof(MethodEditorParam))));
    win::CopyText(record->name, parameter.name);
    win::CopyText(record->familyName, parameter.type.family);
    win::CopyText(record->typeName, parameter.type.name);
    record->isCollection = parameter.type.isCollection;
    record->typeCode = parameter.typeCode;
    record->valueB = parameter.valueB;
    record->valueC = parameter.valueC;
    record->valueD = parameter.valueD;
    return record;
}

}  // namespace

void FreeMethodRecord::operator()(MethodEditorInfo* info) const {
    FreeParameters(*info);
    std::free(info->description);
    if (info->methodText) MethodInfo::KillMethodString(info->methodText);
    std::free(info);
}

MethodDraft ReadDraft(const MethodEditorInfo& info) {
    MethodDraft draft{
        .name = FieldText(info.methodName),
        .kind = info.kindCode,
        .returnType = {FieldText(info.returnFamilyName), FieldText(info.returnTypeName), info.returnIsCollection != 0},
        .parameters = {},
        .description = info.description ? info.description : "",
        .source = info.source ? info.source : ""};
    for (const MethodEditorParam* record = info.parameters; record; record = record->next) {
        const TypeName type{FieldText(record->familyName), FieldText(record->typeName), record->isCollection != 0};
        draft.parameters.push_back(
            {FieldText(record->name), type, record->typeCode, record->valueB, record->valueC, record->valueD});
    }
    return draft;
}

void WriteDraft(const MethodDraft& draft, MethodEditorInfo& info) {
    win::CopyText(info.methodName, draft.name);
    info.kindCode = draft.kind;
    win::CopyText(info.returnFamilyName, draft.returnType.family);
    win::CopyText(info.returnTypeName, draft.returnType.name);
    info.returnIsCollection = draft.returnType.isCollection;
    std::free(std::exchange(info.description, Allocated(_strdup(draft.description.c_str()))));
    info.source = draft.source.c_str();

    FreeParameters(info);
    MethodEditorParam** link = &info.parameters;
    for (const Parameter& parameter : draft.parameters) {
        *link = NewParameterRecord(parameter);
        link = &(*link)->next;
    }
}

}  // namespace methodeditor
