/*
 * Reads the editor's strings from the resources of its own module and joins them into labels. The
 * three item texts are empty until LoadItemTexts has run, so nothing may be compared with them
 * before that.
 */
#include "editor/foundation/Texts.h"

#include "editor/foundation/FoundationIds.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

CString MoreItemText;
CString DotMarkerText;
CString LazyPlaceholderText;

CString LoadText(UINT id) {
    return win::ResourceString(win::ThisModule(), id);
}

CString PropertyLabel(const CString& name, const CString& value) {
    return name + LoadText(IDS_VALUE_SEPARATOR) + value;
}

CString PendingLabel(const CString& text) {
    return LoadText(IDS_PENDING_OPEN) + text + LoadText(IDS_PENDING_CLOSE);
}

void LoadItemTexts() {
    MoreItemText = LoadText(IDS_MORE_ITEM);
    DotMarkerText = LoadText(IDS_DOT_MARKER);
    LazyPlaceholderText = LoadText(IDS_LAZY_PLACEHOLDER);
}
