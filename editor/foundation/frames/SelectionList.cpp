#include "editor/foundation/frames/SelectionList.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "platform/playercore/ApplicationProperty.h"

CString SelectionList::GetCaption(const CApplicationProperty& store) const {
    if (empty()) return {};
    return IsMultiple() ? LoadText(IDS_MULTIPLE_SELECTION) : CString(store.GetObjectName(front()));
}

bool SetPropertyCallback(DWORD id, const char* text, CApplicationProperty& store) {
    return store.SetK7Property(id, text);
}

bool SetFontCallback(DWORD id, const char* path, const LOGFONT& font, CApplicationProperty& store) {
    return store.SetK7Font(id, path, &font);
}

bool IsReadOnlyCallback(DWORD id, const char* path, const CApplicationProperty& store) {
    return store.IsReadOnlyProp(id, path);
}
