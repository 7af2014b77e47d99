// Methods and query conditions (docs/methods.md). All Lua is behind these calls. They throw ErrorInfo.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/database/model/DatabaseImpl.h"

namespace odb::script {

void CheckMethod(const MethodRecord& method);

// All or nothing. `self` is null for the class kinds. A parameter without an argument gets its default.
Cells RunMethod(DatabaseImpl& database, const MethodEntry& method, InstanceImpl* self,
                const std::map<int, Cells>& arguments);

// That it is one expression, and that each bare name in it is a property of the class.
void CheckCondition(const std::string& condition, const ClassEntry& cls);

// The instances of the class and its subclasses that meet the condition, in the order they were stored.
std::vector<Id> Select(DatabaseImpl& database, const ClassEntry& cls, const std::string& condition);

}  // namespace odb::script
