// The editor's string table, and the item texts that trees and lists recognise.
#pragma once

#include <windows.h>

#include "platform/classlib/core/String.h"

// Works on any thread and under any module state. Empty when there is no such string.
CString LoadText(UINT id);

// The string as a printf format.
template <class... Arguments>
CString FormatText(UINT id, const Arguments&... arguments) {
    CString text;
    text.Format(LoadText(id).GetString(), arguments...);
    return text;
}

// "name - value", the label of a property's item.
CString PropertyLabel(const CString& name, const CString& value);
// "<< text >>", shown from the moment an edit is committed until the database reports the change.
CString PendingLabel(const CString& text);

// These are loaded when the editor starts.
extern CString MoreItemText;         // "More...": stands for the next page of a long fetch
extern CString DotMarkerText;        // "."
extern CString LazyPlaceholderText;  // "!": the only child of an item whose children have not been fetched

void LoadItemTexts();
