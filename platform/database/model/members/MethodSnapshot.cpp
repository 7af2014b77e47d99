#include "platform/database/model/members/MethodSnapshot.h"

#include <iomanip>
#include <sstream>

#include "platform/database/model/members/MethodImpl.h"

namespace odb {

std::string MethodSnapshot(const MethodRecord& method) {
    using std::quoted;
    std::ostringstream out;
    out << quoted(method.name) << quoted(method.description) << quoted(method.source) << unsigned{method.kind} << ' '
        << method.language << ' ' << method.parameters.size();
    for (const auto& [name, type, defaultText, extras] : method.parameters) {
        out << quoted(name) << quoted(type.family) << quoted(type.cls) << quoted(defaultText) << type.isCollection
            << ' ' << extras.b << ' ' << extras.c << ' ' << extras.d;
    }
    return out.str();
}

MethodRecord ParseMethodSnapshot(std::string_view text) {
    using std::quoted;
    std::istringstream in{std::string(text)};
    MethodRecord method;
    unsigned kind = 0;
    std::size_t count = 0;
    in >> quoted(method.name) >> quoted(method.description) >> quoted(method.source) >> kind >> method.language >>
        count;
    method.kind = static_cast<MethodKind>(kind);
    while (in && method.parameters.size() < count) {
        auto& [name, type, defaultText, extras] = method.parameters.emplace_back();
        in >> quoted(name) >> quoted(type.family) >> quoted(type.cls) >> quoted(defaultText) >> type.isCollection >>
            extras.b >> extras.c >> extras.d;
    }
    if (!in || CodeOf(method.kind) == MemberCode::None) throw ErrorInfo("The text is not the snapshot of a method.");
    return method;
}

}  // namespace odb
