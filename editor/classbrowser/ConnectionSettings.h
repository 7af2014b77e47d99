// What the registry remembers for each connection: the two edit locks, and whether inherited items are shown.
// A value that is missing changes nothing.
#pragma once

// Into and from ClassDefinitionsEditable and InstanceDataEditable.
void ReadLockSettings(unsigned connectionId);
void WriteLockSettings(unsigned connectionId);

// True unless something else is stored.
bool ReadShowInherited(unsigned connectionId);
void WriteShowInherited(unsigned connectionId, bool shown);
