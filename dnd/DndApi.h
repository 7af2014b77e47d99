// ZTKV7DND: OLE drag and drop for a window whose program implements no COM objects.
#pragma once

#include <windows.h>

#include <cstddef>

// The format of database items. Its block holds addresses, which mean something only in the process that made it.
inline constexpr char kQuillonObjectFormat[] = "Quillon Object";

// The places in a drop's item array. Items at or beyond the count are not set.
enum DndItem {
    kDndText,           // char*, or null
    kDndBitmap,         // HBITMAP*; the handle may be null
    kDndQuillonObject,  // the block, or null
    kDndDib,            // the packed DIB, or null
    kDndPalette,        // HPALETTE*
    kDndItemCount
};

// A drop's kind and type when a database item came along; otherwise both are 0.
inline constexpr int kDndQuillonKind = 1300;
inline constexpr int kDndQuillonType = 1000;

// The point is on the screen. The items belong to the library, and last only as long as the call.
using DndDropCallback = int (*)(HWND window, int count, void** items, int kind, int type, int x, int y);

struct _DndInitInfo {
    static constexpr DWORD kSource = 1;
    static constexpr DWORD kTarget = 2;

    DWORD reserved = 0;
    DWORD flags = 0;
    DndDropCallback callback = nullptr;
};

struct _DndSrcDataInfo {
    static constexpr DWORD kText = 1;
    static constexpr DWORD kBitmap = 2;
    static constexpr DWORD kPrivateBlock = 4;

    DWORD flags = 0;
    const char* text = nullptr;  // Cut at 255 characters.
    HBITMAP bitmap = nullptr;
    const char* privateFormat = nullptr;
    const void* privateBlock = nullptr;  // Not copied: it has to last as long as the drag.
    DWORD privateLength = 0;
};

static_assert(sizeof(void*) != 4 || (sizeof(_DndInitInfo) == 12 && offsetof(_DndInitInfo, callback) == 8));
static_assert(sizeof(void*) != 4 || (sizeof(_DndSrcDataInfo) == 24 && offsetof(_DndSrcDataInfo, privateBlock) == 16));

// Who keeps a window's record. In window mode the library does, in the last pointer of the window's extra bytes,
// which its class has to reserve. In class mode the caller does.
enum DndMode : int { kDndWindowMode = 0, kDndClassMode = 1 };

struct DndWindowRecord;

extern "C" {
HRESULT DnDInit(HWND window, const _DndInitInfo* info, DndMode mode, DndWindowRecord** record);
int DnDTerminate(HWND window, DndMode mode, DndWindowRecord* record);
// Runs a drag that starts in the window. 1 when it ran, whatever came of it.
int DnDLButtonDown(HWND window, DndMode mode, const _DndSrcDataInfo* data, DndWindowRecord* record);
DWORD DnDgetVersion();
// Registers the window for the rest of the process's life.
void InitDND(HWND window, const _DndInitInfo* info);
}

#ifdef DND_IMPLEMENTATION
#define DND_CLASS __declspec(dllexport)
#else
#define DND_CLASS
#endif

// The same service as an object.
class DND_CLASS DNDClass {
public:
    DNDClass();
    DNDClass(const DNDClass&) = delete;
    DNDClass& operator=(const DNDClass&) = delete;
    ~DNDClass();

    HRESULT InitClass(HWND window, const _DndInitInfo* info);
    HRESULT TerminateClass(HWND window);
    int LButtonDown(HWND window, const _DndSrcDataInfo* data);

private:
    HWND m_window = nullptr;
    DndWindowRecord* m_record = nullptr;
};
