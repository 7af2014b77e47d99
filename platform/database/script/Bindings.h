// Instances, classes and values as a script sees them.
#pragma once

#include <map>

#include "platform/database/model/instances/InstanceImpl.h"
#include "platform/database/script/Sandbox.h"

namespace odb::script {

// An instance is a userdata with its id and nothing else, so a script holds on to no object.
class Bindings {
public:
    enum class Access { ReadOnly, ReadWrite };

    // Inside Sandbox::Run, and for as long as that lasts. `draft` is the one unstored instance a script can reach.
    Bindings(lua_State* state, DatabaseImpl& database, Access access, InstanceImpl* draft = nullptr);
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;

    struct Receiver {
        Id id;
        bool isClass;
    };

    // All or nothing.
    Cells Call(const MethodEntry& method, Receiver receiver, const std::map<int, Cells>& arguments);

    // NIL as nil, a collection as a sequence.
    void Push(const Cells& cells, const Type& type);

private:
    using Member = int (Bindings::*)();
    template <Member member>
    static int Dispatch(lua_State* state);

    int GetField();
    int SetField();
    int CallMethod();
    int Describe();

    void PushScalar(const Scalar& value, DbType type);
    void PushReceiver(Receiver receiver);
    void PushFunction(const MethodEntry& method);
    Cells ToCells(int index, const Type& type);
    Scalar ToScalar(int index, const Type& type);
    Receiver ToReceiver(int index);
    SmartRef<InstanceImpl> InstanceOf(Receiver receiver);
    const ClassEntry& ClassOf(Receiver receiver);

    lua_State* m_state;
    DatabaseImpl& m_db;
    Access m_access;
    InstanceImpl* m_draft;
};

// Pushes the method's body as a function of self and its parameters.
void LoadMethod(lua_State* state, const MethodRecord& method);

}  // namespace odb::script
