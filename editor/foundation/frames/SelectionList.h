// The scene objects that an inspector shows, and the ways to apply one change to all of them.
#pragma once

#include <windows.h>

#include "platform/classlib/core/Collections.h"
#include "platform/classlib/core/String.h"

class CApplicationProperty;

// Their ids, in the order in which they were given.
class SelectionList : public CList<DWORD> {
public:
    bool IsMultiple() const { return size() > 1; }
    // 0 when the list is empty.
    DWORD GetFirst() const { return empty() ? 0 : front(); }
    // The object's name, "Multiple Selection", or nothing.
    CString GetCaption(const CApplicationProperty& store) const;

    // Calls callback(id, arguments...) for every id, also after a failure. True when there are ids and all succeeded:
    //     selection.ForEach(SetPropertyCallback, "Size.Width - 80", *GetQuildoc()->GetAppProp())
    template <class Callback, class... Arguments>
    bool ForEach(Callback callback, Arguments&&... arguments) const {
        bool all = !empty();
        // A change on the stage may come back to the window and rebuild this list.
        for (const DWORD id : CList<DWORD>(*this)) all &= callback(id, arguments...);
        return all;
    }
};

// `text` is "path - value".
bool SetPropertyCallback(DWORD id, const char* text, CApplicationProperty& store);
bool SetFontCallback(DWORD id, const char* path, const LOGFONT& font, CApplicationProperty& store);
bool IsReadOnlyCallback(DWORD id, const char* path, const CApplicationProperty& store);

inline bool IdDiffers(DWORD id, DWORD other) {
    return id != other;
}
