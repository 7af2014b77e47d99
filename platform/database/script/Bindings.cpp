/*
 * Connects Lua scripts to the objects of the database. An instance or class appears in Lua as a
 * userdata that holds a Receiver, its id and a class mark, and the shared metatable sends field
 * reads, field writes and tostring to the Bindings object found through the Lua state. Call runs a
 * method: it pushes the compiled function, the receiver and the arguments, then turns the result
 * back into cells. Push and ToCells are the two directions of conversion, and the second charges
 * the sandbox for what it takes out of Lua. Since scripts hold ids, objects are looked up again on
 * use and may turn out to be deleted.
 */
#include "platform/database/script/Bindings.h"

#include <charconv>
#include <cmath>
#include <set>

#include "platform/database/model/members/PropertyImpl.h"

namespace odb::script {
namespace {

// Keys of the Lua registry.
constexpr char kMetatable[] = "Varo object";
// Maps ids to userdata with weak values, so the table alone does not keep a userdata alive.
constexpr char kReceivers[] = "Varo receivers";
// Maps method ids to compiled functions, so that a method is compiled once per Lua state.
constexpr char kFunctions[] = "Varo functions";

// What leaves the sandbox is paid for by size, since the limit on memory does not see it.
constexpr std::int64_t kStepsPerValue = 20;
constexpr std::size_t kBytesPerStep = 4;

// A write leaves notifications and undo records behind until the run ends; one to a class property, a whole catalog.
constexpr std::int64_t kStepsPerWrite = 100;
constexpr std::int64_t kStepsPerClassWrite = 20'000;

// Stack room beyond the arguments, for the function, the registry tables and values in passing.
constexpr int kWorkingSlots = 8;

// The name must not be empty, since its first character is read; LoadMethod tests for that first.
bool IsIdentifier(const std::string& name) {
    return std::ranges::all_of(name, IsNameCharacter) && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           !IsKeyword(name);
}

// Without an exponent.
std::string FixedText(double number) {
    // Without a precision, to_chars writes the shortest digits that read back as the same number.
    // The largest double has 309 digits before the point, so the buffer is long enough.
    char text[512];
    return {text, std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed).ptr};
}

}  // namespace

// Puts the parameters in front of the source as locals: with the parameters a and one without a
// name, the chunk starts with "local self, a, _ = ...; ". Names become part of the code, so they
// must be identifiers, and a repeated one would hide the earlier parameter. Entry 0 is the
// receiver, which is why the loop starts at 1 and self is taken from the start.
void LoadMethod(lua_State* state, const MethodRecord& method) {
    // On the body's first line, so that line numbers stay the author's.
    std::string header = "local self";
    std::set<std::string> names{"self"};
    for (std::size_t index = 1; index < method.parameters.size(); ++index) {
        const std::string& name = method.parameters[index].name;
        if (!name.empty() && (!IsIdentifier(name) || !names.insert(name).second)) {
            throw ErrorInfo("Parameter " + std::to_string(index) +
                            " needs a name of its own, made of letters, digits and '_'.");
        }
        header += ", " + (name.empty() ? "_" : name);
    }
    LoadChunk(state, header + " = ...; " + method.source, method.name, kMethodErrorLineOffset);
}

// Makes a plain C function of a member function. The object comes from the extra space of the Lua
// state, where the constructor puts its address, so the object must stay in place while scripts
// can run.
template <Bindings::Member member>
int Bindings::Dispatch(lua_State* state) {
    return AsLuaCall(state, [&] { return ((*static_cast<Bindings**>(lua_getextraspace(state)))->*member)(); });
}

Bindings::Bindings(lua_State* state, DatabaseImpl& database, Access access, InstanceImpl* draft)
    : m_state(state), m_db(database), m_access(access), m_draft(draft) {
    *static_cast<Bindings**>(lua_getextraspace(state)) = this;
    const luaL_Reg metamethods[] = {{"__index", &Dispatch<&Bindings::GetField>},
                                    {"__newindex", &Dispatch<&Bindings::SetField>},
                                    {"__tostring", &Dispatch<&Bindings::Describe>},
                                    {nullptr, nullptr}};
    luaL_newmetatable(state, kMetatable);
    luaL_setfuncs(state, metamethods, 0);

    // One userdata for an instance while the script has it, so that == and table keys work.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, kReceivers);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    lua_pop(state, 2);
}

// The first entry of the parameters is the receiver, while the first of the types is the result,
// so from index 1 on both describe the same argument. The savepoint is committed after the result
// has been converted; a method that fails, or whose result does not fit its type, does not get
// that far.
Cells Bindings::Call(const MethodEntry& method, Receiver receiver, const std::map<int, Cells>& arguments) {
    if (!ClassOf(receiver).IsA(method.classId) || (method.TakesInstance() && receiver.isClass)) {
        throw ErrorInfo("The method " + Quoted(method.name) + " needs an object of the class " +
                        Quoted(method.owner->name) + ".");
    }
    SavepointScope savepoint(m_db.Scopes());
    const int count = static_cast<int>(method.parameters.size());
    luaL_checkstack(m_state, count + kWorkingSlots, nullptr);
    PushFunction(method);
    if (method.kind == kInstanceCollectionMethod) {
        // Such a method expects a sequence, so a single receiver is wrapped as one with a single
        // member.
        Push({{0, Reference{receiver.id}}}, {.code = DbType::Object, .isCollection = true});
    } else {
        // A method that takes no instance gets the class as self, even when it was called on an
        // instance.
        PushReceiver(method.TakesInstance() ? receiver : Receiver{ClassOf(receiver).id, /*isClass=*/true});
    }
    for (int index = 1; index < count; ++index) {
        const Type& type = method.types[index];
        const auto given = arguments.find(index);
        // The default is for arguments that were left out. A nil that was passed is in the map as
        // empty cells and stays nil.
        Push(given != arguments.end()
                 ? given->second
                 : m_db.Texts().Parse(method.parameters[index].defaultText, type, Dialect::Definition),
             type);
    }
    // Asking for one result makes Lua supply nil when the method returns nothing, so there is a
    // value to convert and pop.
    lua_call(m_state, count, 1);
    Cells result = ToCells(lua_gettop(m_state), method.types.front());
    lua_pop(m_state, 1);
    savepoint.Commit();
    return result;
}

// An empty single value becomes nil, but an empty collection becomes an empty table. Members are
// numbered from 1 whatever their positions: cells at 4 and 7 become entries 1 and 2.
void Bindings::Push(const Cells& cells, const Type& type) {
    if (!type.isCollection) return cells.empty() ? lua_pushnil(m_state) : PushScalar(cells.front().value, type.code);
    lua_createtable(m_state, static_cast<int>(cells.size()), 0);
    lua_Integer index = 0;
    for (const Cell& cell : cells) {
        PushScalar(cell.value, type.code);
        lua_rawseti(m_state, -2, ++index);
    }
}

// A property hides a method of the same name. On a class, an instance property does not count, so
// the search goes on to the methods.
int Bindings::GetField() {
    const Receiver receiver = ToReceiver(1);
    const char* name = luaL_checkstring(m_state, 2);
    const SmartRef<InstanceImpl> instance = InstanceOf(receiver);
    const ClassEntry& cls = ClassOf(receiver);
    const PropertyEntry* property = FindByName(cls.properties, name);
    if (property && (property->isClassProperty || instance)) {
        Push(property->isClassProperty ? property->value : instance->ValueOf(*property), property->type);
    } else if (const MethodEntry* method = FindByName(cls.methods, name)) {
        // The closure carries the id and not the entry, because a script may keep it until after
        // the method was deleted; CallMethod looks it up again.
        lua_pushinteger(m_state, method->id);
        lua_pushcclosure(m_state, &Dispatch<&Bindings::CallMethod>, 1);
    } else {
        throw ErrorInfo(Quoted(cls.name) + " has no " + (instance ? "" : "class ") + "property or method " +
                        Quoted(name) + ".");
    }
    return 1;
}

int Bindings::SetField() {
    if (m_access == Access::ReadOnly) throw ErrorInfo("A query condition cannot change the database.");
    const Receiver receiver = ToReceiver(1);
    const char* name = luaL_checkstring(m_state, 2);
    const SmartRef<InstanceImpl> instance = InstanceOf(receiver);
    const ClassEntry& cls = ClassOf(receiver);
    const PropertyEntry* entry = FindByName(cls.properties, name);
    if (!entry || !(entry->isClassProperty || instance)) {
        throw ErrorInfo(Quoted(cls.name) + " has no " + (instance ? "" : "class ") + "property " + Quoted(name) + ".");
    }
    // Charged before the write, so a script that has used up its steps is stopped first.
    Sandbox::Of(m_state).Charge(entry->isClassProperty ? kStepsPerClassWrite : kStepsPerWrite);
    const SmartRef<PropertyImpl> property = instance ? instance->PropertyFor(*entry) : m_db.ObjectFor(*entry);
    // The new value is the third argument of __newindex. It is converted inside the callback, and
    // nil clears the property.
    property->Assign([&] { return ToCells(3, property->ValueType()); });
    return 0;
}

int Bindings::CallMethod() {
    const MethodEntry* method = m_db.Schema()->Find<MethodEntry>(lua_tointeger(m_state, lua_upvalueindex(1)));
    if (!method) throw ErrorInfo("The method has been deleted.");
    // With '.' in place of ':' the first argument is not the object, so this is tested before the
    // arguments are converted.
    if (!luaL_testudata(m_state, 1, kMetatable))
        throw ErrorInfo("Call the method " + Quoted(method->name) + " with ':'.");
    std::map<int, Cells> arguments;
    // Lua argument 1 is the object, so parameter 1 is at 2: for obj:m(5, 6) the top is 3, and the
    // loop takes the arguments at 2 and 3. Arguments beyond the declared ones are ignored.
    for (int index = 1; index < std::ssize(method->types) && index < lua_gettop(m_state); ++index) {
        arguments[index] = ToCells(index + 1, method->types[index]);
    }
    Push(Call(*method, ToReceiver(1), arguments), method->types.front());
    return 1;
}

int Bindings::Describe() {
    const Receiver receiver = ToReceiver(1);
    const SmartRef<InstanceImpl> instance = InstanceOf(receiver);
    lua_pushstring(m_state, instance ? instance->GetName() : ClassOf(receiver).name.c_str());
    return 1;
}

// Leaves exactly one value on the stack. Texts and bytes go with their length, so zero bytes
// inside them survive.
void Bindings::PushScalar(const Scalar& value, DbType type) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        type == DbType::Boolean ? lua_pushboolean(m_state, *integer != 0) : lua_pushinteger(m_state, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        lua_pushnumber(m_state, *real);
    } else if (const auto* bytes = std::get_if<Bytes>(&value)) {
        lua_pushlstring(m_state, reinterpret_cast<const char*>(bytes->data()), bytes->size());
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        // A decimal is kept as text and becomes a Lua number: "12.50" arrives as 12.5. If Lua
        // cannot read the text as a number it pushes nothing, and the text itself is pushed
        // instead.
        if (type != DbType::Decimal || lua_stringtonumber(m_state, text->c_str()) == 0) {
            lua_pushlstring(m_state, text->data(), text->size());
        }
    } else {
        PushReceiver({std::get<Reference>(value).id, /*isClass=*/false});
    }
}

void Bindings::PushReceiver(Receiver receiver) {
    lua_getfield(m_state, LUA_REGISTRYINDEX, kReceivers);
    if (lua_rawgeti(m_state, -1, receiver.id) == LUA_TNIL) {
        lua_pop(m_state, 1);
        // The Receiver is built in memory that Lua owns, and the metatable has no __gc, so its
        // type must need no destructor.
        new (lua_newuserdatauv(m_state, sizeof receiver, 0)) Receiver(receiver);
        luaL_setmetatable(m_state, kMetatable);
        lua_pushvalue(m_state, -1);
        // Stores the copy pushed above, so the userdata stays on top; removing the table below
        // leaves it as the result.
        lua_rawseti(m_state, -3, receiver.id);
    }
    lua_remove(m_state, -2);
}

void Bindings::PushFunction(const MethodEntry& method) {
    luaL_getsubtable(m_state, LUA_REGISTRYINDEX, kFunctions);
    if (lua_rawgeti(m_state, -1, method.id) == LUA_TNIL) {
        lua_pop(m_state, 1);
        // If this throws, nothing has been entered in the table, and the next call tries to
        // compile again.
        LoadMethod(m_state, method);
        lua_pushvalue(m_state, -1);
        lua_rawseti(m_state, -3, method.id);
    }
    lua_remove(m_state, -2);
}

Cells Bindings::ToCells(int index, const Type& type) {
    Cells cells;
    // A method declared without a result has the type None, so whatever it returns is dropped.
    if (type.code == DbType::None || lua_isnil(m_state, index)) return cells;
    if (!type.isCollection) {
        Scalar value = ToScalar(index, type);
        // An empty byte string counts as NIL, as it does in PropertyImpl.
        if (value != Scalar(Bytes())) cells.push_back({0, std::move(value)});
        return cells;
    }
    if (!lua_istable(m_state, index)) throw ErrorInfo("A collection must be given as a sequence.");
    // Stops at the first nil, so {a, nil, c} gives one member. The raw read passes by metamethods.
    // When the cells are assigned to a property, these positions are replaced.
    for (lua_Integer position = 1; lua_rawgeti(m_state, index, position) != LUA_TNIL; ++position) {
        cells.push_back({position, ToScalar(lua_gettop(m_state), type)});
        lua_pop(m_state, 1);
    }
    lua_pop(m_state, 1);
    return cells;
}

Scalar Bindings::ToScalar(int index, const Type& type) {
    const int given = lua_type(m_state, index);
    const std::size_t size = given == LUA_TSTRING ? static_cast<std::size_t>(lua_rawlen(m_state, index)) : 0;
    // Paid before the text is copied: a string of 400 bytes costs 20 + 100 = 120 steps.
    Sandbox::Of(m_state).Charge(kStepsPerValue + static_cast<std::int64_t>(size / kBytesPerStep));

    if (type.IsReference()) {
        const Receiver receiver = ToReceiver(index);
        if (receiver.isClass || !type.cls || !ClassOf(receiver).IsA(type.cls->id))
            throw ErrorInfo("The object is of the wrong class.");
        return Reference{receiver.id};
    }
    std::string text;
    // Lua's own text for a large float has an exponent and fewer digits, so other types than
    // String get fixed notation. For an Integer the fraction is cut off towards zero: 2.9 becomes
    // "2" and -2.9 becomes "-2".
    if (given == LUA_TNUMBER && !lua_isinteger(m_state, index) && type.code != DbType::String) {
        const double number = lua_tonumber(m_state, index);
        text = FixedText(type.code == DbType::Integer ? std::trunc(number) : number);
    } else if (given == LUA_TNUMBER || given == LUA_TSTRING || given == LUA_TBOOLEAN) {
        std::size_t length = 0;
        // Pushes a converted copy, which leaves the value at the index unchanged. The copy owns
        // the characters, so it is popped after they have been taken.
        const char* data = luaL_tolstring(m_state, index, &length);
        text.assign(data, length);
        lua_pop(m_state, 1);
    } else {
        throw ErrorInfo(std::string("A ") + lua_typename(m_state, given) + " cannot be converted to " +
                        Quoted(type.cls ? type.cls->name : "") + ".");
    }
    // A Lua string is taken byte for byte here, without going through the parser.
    if (type.code == DbType::ByteSequence) return Bytes(text.begin(), text.end());
    return m_db.Texts().ParseScalar(text, type);
}

Bindings::Receiver Bindings::ToReceiver(int index) {
    const auto* receiver = static_cast<const Receiver*>(luaL_testudata(m_state, index, kMetatable));
    if (!receiver)
        throw ErrorInfo(std::string("An object is needed here, not a ") + luaL_typename(m_state, index) + ".");
    return *receiver;
}

// Null means that the receiver is a class; an instance that cannot be found throws. Callers rely
// on this to tell the two apart. The id for unstored objects stands for the draft given to the
// constructor.
SmartRef<InstanceImpl> Bindings::InstanceOf(Receiver receiver) {
    if (receiver.isClass) return nullptr;
    SmartRef<InstanceImpl> instance = receiver.id == InstanceImpl::kUnstored ? m_draft : m_db.InstanceFor(receiver.id);
    if (instance == nullptr) throw ErrorInfo("The object has been deleted.");
    return instance;
}

// For an instance this goes through InstanceOf, so a deleted one throws here as well.
const ClassEntry& Bindings::ClassOf(Receiver receiver) {
    if (!receiver.isClass) return InstanceOf(receiver)->Class().Entry();
    const ClassEntry* cls = m_db.Schema()->Find<ClassEntry>(receiver.id);
    if (!cls) throw ErrorInfo("The class has been deleted.");
    return *cls;
}

}  // namespace odb::script
