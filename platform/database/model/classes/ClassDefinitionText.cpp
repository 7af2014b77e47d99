#include "platform/database/model/classes/ClassDefinitionText.h"

#include <sstream>

#include "platform/database/DbSchema.h"

namespace odb {
namespace {

constexpr char kMemberIndent[] = "    ";
constexpr char kSourceIndent[] = "        ";

std::string Indented(std::string text, const std::string& indent) {
    std::erase(text, '\r');
    std::istringstream lines(text);
    std::string result;
    for (std::string line; std::getline(lines, line);) result += indent + line + '\n';
    return result;
}

std::string Comment(const std::string& description, const std::string& indent) {
    return Indented(description, indent + "-- ");
}

std::string TypeText(const TypeName& type) {
    const std::string name = type.family == schema::kSystemFamily ? type.cls : type.family + "::" + type.cls;
    return type.isCollection ? "Collection of " + name : name;
}

std::string PropertyText(const PropertyEntry& property, const ValueText& texts) {
    std::string line = (property.isClassProperty ? "class property " : "property ") + property.name + ": " +
                       TypeText(property.typeName);
    if (property.size > 0) {
        line += '(' + std::to_string(property.size) +
                (property.scale >= 0 ? ", " + std::to_string(property.scale) : "") + ')';
    }
    if (property.mandatory) line += " mandatory";
    if (property.unique) line += " unique";
    if (!property.value.empty()) line += " = " + texts.Format(property.value, property.type, Dialect::Definition);
    return Comment(property.description, kMemberIndent) + Indented(line, kMemberIndent);
}

std::string MethodText(const MethodEntry& method) {
    const bool ofCollection = method.kind == kClassCollectionMethod || method.kind == kInstanceCollectionMethod;
    std::string line = std::string(method.TakesInstance() ? "" : "class ") + (ofCollection ? "collection " : "") +
                       "method " + method.name + '(';
    for (std::size_t index = 1; index < method.parameters.size(); ++index) {
        const ParameterRecord& parameter = method.parameters[index];
        line += (index > 1 ? ", " : "") + parameter.name + ": " + TypeText(parameter.typeName);
    }
    line += ')';
    if (const TypeName& result = method.parameters.front().typeName; !result.cls.empty())
        line += ": " + TypeText(result);
    return Comment(method.description, kMemberIndent) + Indented(line, kMemberIndent) +
           Indented(method.source, kSourceIndent);
}

}  // namespace

std::string ClassDefinitionText(const ClassEntry& cls, const ValueText& texts) {
    std::string text = Comment(cls.description, "") + "class " + cls.family->name + "::" + cls.name;
    for (const ClassEntry* super : cls.supers)
        text += (super == cls.supers.front() ? " inherits " : ", ") + super->name;
    text += '\n';
    for (const PropertyEntry* property : cls.ownProperties) text += PropertyText(*property, texts);
    for (const MethodEntry* method : cls.ownMethods) text += MethodText(*method);
    return text + "end\n";
}

}  // namespace odb
