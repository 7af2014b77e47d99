#include "dnd/DndApi.h"

#include <memory>
#include <optional>

#include "dnd/DndDataObject.h"
#include "dnd/DndDropTarget.h"

namespace {

class DndDropSource : public win::ComObject<IDropSource> {
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) override {
        if (escapePressed) return DRAGDROP_S_CANCEL;
        return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

struct DndWindowRecord {
    win::ComPtr<IDropSource> source;
    win::ComPtr<IDropTarget> target;
    DWORD flags = 0;
};

namespace {

int oleUseCount = 0;
bool startedOle = false;

// None when the class reserves too little: a negative offset would address the window's own fields.
std::optional<int> RecordSlot(HWND window) {
    const int slot = static_cast<int>(::GetClassLongPtrA(window, GCL_CBWNDEXTRA)) - static_cast<int>(sizeof(void*));
    return slot >= 0 ? std::optional(slot) : std::nullopt;
}

DndWindowRecord* RecordOf(HWND window, DndMode mode, DndWindowRecord* given) {
    if (mode != kDndWindowMode) return given;
    const std::optional<int> slot = RecordSlot(window);
    return slot ? reinterpret_cast<DndWindowRecord*>(::GetWindowLongPtrA(window, *slot)) : nullptr;
}

DndWindowRecord* DndCreateWindowRecord(HWND window, const _DndInitInfo& info, DndMode mode) {
    const std::optional<int> slot = RecordSlot(window);
    if (mode == kDndWindowMode && !slot) return nullptr;

    auto* record = new DndWindowRecord{.flags = info.flags};
    if (mode == kDndWindowMode) ::SetWindowLongPtrA(window, *slot, reinterpret_cast<LONG_PTR>(record));
    if (info.flags & _DndInitInfo::kSource) record->source = win::ComPtr<IDropSource>(new DndDropSource);
    if (info.flags & _DndInitInfo::kTarget) {
        record->target = win::ComPtr<IDropTarget>(new DndDropTarget(window, info.callback));
        ::CoLockObjectExternal(record->target.Get(), TRUE, TRUE);
        ::RegisterDragDrop(window, record->target.Get());
    }
    return record;
}

}  // namespace

HRESULT DnDInit(HWND window, const _DndInitInfo* info, DndMode mode, DndWindowRecord** record) {
    HRESULT result = S_OK;
    if (oleUseCount == 0) {
        result = ::OleInitialize(nullptr);
        if (result != S_OK && result != S_FALSE) return result;
        startedOle = result == S_OK;
    }
    ++oleUseCount;
    if (info && info->flags != 0) {
        DndWindowRecord* created = DndCreateWindowRecord(window, *info, mode);
        if (mode == kDndClassMode && record) *record = created;
    }
    return result;
}

int DnDTerminate(HWND window, DndMode mode, DndWindowRecord* given) {
    if (const std::unique_ptr<DndWindowRecord> record{RecordOf(window, mode, given)}) {
        if (record->target) {
            ::RevokeDragDrop(window);
            ::CoLockObjectExternal(record->target.Get(), FALSE, TRUE);
        }
        if (mode == kDndWindowMode) ::SetWindowLongPtrA(window, *RecordSlot(window), 0);
    }
    if (oleUseCount > 0 && --oleUseCount == 0 && startedOle) ::OleUninitialize();
    return 0;
}

int DnDLButtonDown(HWND window, DndMode mode, const _DndSrcDataInfo* data, DndWindowRecord* given) {
    const DndWindowRecord* record = RecordOf(window, mode, given);
    if (!record || !record->source || !data || data->flags == 0) return 0;

    // The window may be closed, and its record freed, while the drag runs.
    record->source->AddRef();
    const win::ComPtr<IDropSource> source(record->source.Get());
    const win::ComPtr<IDataObject> object(new DndDataObject(*data));
    DWORD effect = DROPEFFECT_NONE;
    ::DoDragDrop(object.Get(), source.Get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    return 1;
}

DWORD DnDgetVersion() {
    return MAKELONG(0, 1);
}

void InitDND(HWND window, const _DndInitInfo* info) {
    (new DNDClass)->InitClass(window, info);
}

DNDClass::DNDClass() = default;

DNDClass::~DNDClass() {
    if (m_record && ::IsWindow(m_window)) {
        DnDTerminate(m_window, kDndClassMode, m_record);
    } else {
        delete m_record;
    }
}

HRESULT DNDClass::InitClass(HWND window, const _DndInitInfo* info) {
    m_window = window;
    return DnDInit(window, info, kDndClassMode, &m_record);
}

HRESULT DNDClass::TerminateClass(HWND window) {
    if (window != m_window) return E_INVALIDARG;
    return DnDTerminate(window, kDndClassMode, std::exchange(m_record, nullptr));
}

int DNDClass::LButtonDown(HWND window, const _DndSrcDataInfo* data) {
    return window == m_window ? DnDLButtonDown(window, kDndClassMode, data, m_record) : 0;
}
