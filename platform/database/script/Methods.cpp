// Compiling and running a method.
#include "platform/database/script/Bindings.h"
#include "platform/database/script/Script.h"

namespace odb::script {

// Compiles the body and runs none of it; the compiled function goes when the sandbox does.
void CheckMethod(const MethodRecord& method) {
    Sandbox().Run([&](lua_State* state) { LoadMethod(state, method); });
}

Cells RunMethod(DatabaseImpl& database, const MethodEntry& method, InstanceImpl* self,
                const std::map<int, Cells>& arguments) {
    // Without an instance the method runs on its class, so the receiver then carries the class's
    // id.
    const Bindings::Receiver receiver{self ? self->StoredId() : method.classId, /*isClass=*/self == nullptr};
    Cells result;
    Sandbox().Run([&](lua_State* state) {
        result = Bindings(state, database, Bindings::Access::ReadWrite, self).Call(method, receiver, arguments);
    });
    return result;
}

}  // namespace odb::script
