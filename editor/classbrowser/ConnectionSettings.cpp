/*
 * Keeps per-connection flags in the registry as the texts "1" and "0", in a key named after the
 * connection. ReadFlag and WriteFlag do the work for the public pairs. The registry stores locks,
 * while the editor's variables say what is editable, so the lock functions negate in both
 * directions.
 */
#include "editor/classbrowser/ConnectionSettings.h"

#include <cstdlib>

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorState.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Registry.h"

namespace {

std::string ConnectionsKey() {
    return LoadText(IDS_REG_CONNECTIONS).Str();
}

std::string NameOfConnection(unsigned connectionId) {
    return GetQuildoc()->GetConnectionManager()->GetConnectionName(connectionId);
}

bool ReadFlag(unsigned connectionId, UINT nameId, bool whenMissing) {
    const std::string connection = NameOfConnection(connectionId);
    if (connection.empty()) return whenMissing;
    const win::UniqueKey key = win::OpenProductKey(ConnectionsKey() + "\\" + connection, win::IfMissing::Fail);
    const auto text = win::ReadText(key.Get(), LoadText(nameId));
    // Text that does not start with a number reads as 0, and so as false.
    return text ? std::atoi(text->c_str()) != 0 : whenMissing;
}

void WriteFlag(unsigned connectionId, UINT nameId, bool value) {
    const std::string connection = NameOfConnection(connectionId);
    const win::UniqueKey connections = win::OpenProductKey(ConnectionsKey(), win::IfMissing::Fail);
    // The parent key must exist already; only the connection's own key is created. Otherwise the
    // setting is silently not kept.
    if (connection.empty() || !connections) return;
    win::WriteText(win::CreateKey(connections.Get(), connection.c_str()).Get(), LoadText(nameId), value ? "1" : "0");
}

}  // namespace

void ReadLockSettings(unsigned connectionId) {
    // The two negations cancel when nothing is stored: if editable is true, whenMissing is false
    // and the result is true again. A stored "1" gives false.
    ClassDefinitionsEditable = !ReadFlag(connectionId, IDS_REG_DB_LOCK, !ClassDefinitionsEditable);
    InstanceDataEditable = !ReadFlag(connectionId, IDS_REG_INSTANCE_LOCK, !InstanceDataEditable);
}

void WriteLockSettings(unsigned connectionId) {
    WriteFlag(connectionId, IDS_REG_DB_LOCK, !ClassDefinitionsEditable);
    WriteFlag(connectionId, IDS_REG_INSTANCE_LOCK, !InstanceDataEditable);
}

bool ReadShowInherited(unsigned connectionId) {
    return ReadFlag(connectionId, IDS_REG_SHOW_INHERITED, /*whenMissing=*/true);
}

void WriteShowInherited(unsigned connectionId, bool shown) {
    WriteFlag(connectionId, IDS_REG_SHOW_INHERITED, shown);
}
