// Compiling a query condition and running it over a class.
#include "platform/database/script/Bindings.h"
#include "platform/database/script/Script.h"
#include "platform/win/Text.h"

namespace odb::script {
namespace {

// On top of the limit for one run, so that a big class can be searched.
constexpr std::int64_t kStepsPerInstance = 500;

constexpr char kChunkName[] = "condition";
constexpr auto npos = std::string_view::npos;

// These give the length of what `text` begins with. The text has compiled, so everything in it is closed.
std::size_t LongBracketLength(std::string_view text) {
    const std::size_t level = text.find_first_not_of('=', 1);
    if (!text.starts_with('[') || level == npos || text[level] != '[') return 0;
    const std::string close = ']' + std::string(level - 1, '=') + ']';
    return std::min(text.find(close), text.size()) + close.size();
}

std::size_t QuotedLength(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && text[length] != text.front()) length += text[length] == '\\' ? 2 : 1;
    return length + 1;
}

std::size_t TokenLength(std::string_view text) {
    const auto run = [&](auto belongs) {
        return static_cast<std::size_t>(std::ranges::find_if_not(text, belongs) - text.begin());
    };
    if (text.starts_with("--")) {
        const std::size_t bracket = LongBracketLength(text.substr(2));
        return bracket > 0 ? 2 + bracket : text.find_first_of("\r\n");
    }
    if (text.front() == '"' || text.front() == '\'') return QuotedLength(text);
    if (text.front() >= '0' && text.front() <= '9') return run([](char c) { return IsNameCharacter(c) || c == '.'; });
    if (IsNameCharacter(text.front())) return run(IsNameCharacter);
    return text.starts_with("..") ? 2 : std::max<std::size_t>(LongBracketLength(text), 1);
}

// The names that follow no '.' or ':', each once.
std::vector<std::string> BareNames(std::string_view text) {
    std::vector<std::string> names;
    for (bool isField = false; !(text = win::Trim(text)).empty();) {
        const std::string_view token = text.substr(0, TokenLength(text));
        text.remove_prefix(token.size());
        if (token.starts_with("--")) continue;
        const bool isName = IsNameCharacter(token.front()) && token.front() > '9' && !IsKeyword(token);
        if (isName && !isField && std::ranges::count(names, token) == 0) names.emplace_back(token);
        isField = token == "." || token == ":";
    }
    return names;
}

std::vector<const PropertyEntry*> PropertiesNamed(const std::vector<std::string>& names, const ClassEntry& cls) {
    std::vector<const PropertyEntry*> properties;
    for (const std::string& name : names) {
        properties.push_back(FindByName(cls.properties, name));
        if (!properties.back())
            throw ErrorInfo("The class " + Quoted(cls.name) + " has no property " + Quoted(name) + ".");
    }
    return properties;
}

// Pushes the condition as a function of its bare names, and returns them.
std::vector<std::string> LoadCondition(lua_State* state, const std::string& condition) {
    const std::string expression = win::Trim(condition).empty() ? "true" : condition;
    // This must compile as well as the form in brackets: either alone lets more than one expression through.
    LoadChunk(state, "return " + expression, kChunkName, 0);
    lua_pop(state, 1);
    const std::vector<std::string> names = BareNames(expression);
    std::string header;
    for (const std::string& name : names) header += (header.empty() ? "local " : ", ") + name;
    LoadChunk(state, header + (names.empty() ? "" : " = ... ") + "return (" + expression + "\n)", kChunkName, 0);
    return names;
}

// Calls the function on top of the stack, under `count` arguments.
bool Holds(lua_State* state, int count) {
    const int status = lua_pcall(state, count, 1, 0);
    if (status != LUA_OK) {
        // Computing with a NIL value is no error of the query: that instance just does not match.
        const std::string_view message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "";
        const bool fromNil =
            message.find("attempt to") != npos && message.find(" nil") != npos && message.find("to call") == npos;
        if (!fromNil) lua_error(state);
    }
    const bool holds = status == LUA_OK && lua_toboolean(state, -1);
    lua_pop(state, 1);
    return holds;
}

}  // namespace

void CheckCondition(const std::string& condition, const ClassEntry& cls) {
    Sandbox().Run([&](lua_State* state) { PropertiesNamed(LoadCondition(state, condition), cls); });
}

std::vector<Id> Select(DatabaseImpl& database, const ClassEntry& cls, const std::string& condition) {
    std::vector<Id> selected;
    Sandbox sandbox;
    sandbox.Run([&](lua_State* state) {
        Bindings bindings(state, database, Bindings::Access::ReadOnly);
        const std::vector<std::string> names = LoadCondition(state, condition);
        const int function = lua_gettop(state);
        const int count = static_cast<int>(names.size());
        luaL_checkstack(state, count + LUA_MINSTACK, nullptr);

        for (const ClassEntry* each : cls.branch) {
            // A subclass may have refined some of them.
            const auto properties = PropertiesNamed(names, *each);
            std::vector<Id> ids;
            std::ranges::transform(properties, std::back_inserter(ids), &PropertyEntry::id);
            database.Storage().ScanInstances(each->id, ids, [&](Id id, const Values& values) {
                sandbox.Allow(kStepsPerInstance);
                lua_pushvalue(state, function);
                for (const PropertyEntry* property : properties) {
                    bindings.Push(property->isClassProperty ? property->value : values.Of(property->id),
                                  property->type);
                }
                if (Holds(state, count)) selected.push_back(id);
            });
        }
    });
    std::ranges::sort(selected);
    return selected;
}

}  // namespace odb::script
