/*
 * Packs file names into the memory block of a WM_DROPFILES message and sends it, or reads the
 * names back out of such a block. The two senders share one template, whose character type decides
 * between narrow and wide names.
 */
#include "tests/editorsupport/FileDrop.h"

#include <shlobj.h>

#include "platform/win/Handles.h"

namespace test {
namespace {

// A DROPFILES block: the header, then each name with its terminator, and one more.
template <typename Character>
void SendDropBlock(HWND window, POINT screenPoint, const std::vector<std::basic_string<Character>>& paths) {
    // The FALSE says that the point is in client coordinates, which is why it is converted next.
    // The last field marks wide names: false for char, true for wchar_t.
    DROPFILES header{sizeof header, screenPoint, FALSE, sizeof(Character) > 1};
    ::ScreenToClient(window, &header.pt);
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::basic_string<Character>& path : paths) {
        block.append(reinterpret_cast<const char*>(path.c_str()), (path.size() + 1) * sizeof(Character));
    }
    // The empty name that ends the list. Without it a reader would run on past the last path.
    block.append(sizeof(Character), '\0');
    // Release gives up ownership, since the receiver of WM_DROPFILES frees the block with
    // DragFinish.
    const HGLOBAL drop = win::CopyToGlobal(block.data(), block.size()).Release();
    ::SendMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

}  // namespace

void SendFileDrop(HWND window, POINT screenPoint, const Texts& paths) {
    SendDropBlock(window, screenPoint, paths);
}

void SendFileDrop(HWND window, POINT screenPoint, const std::vector<std::wstring>& paths) {
    SendDropBlock(window, screenPoint, paths);
}

Texts DroppedPaths(HDROP drop) {
    // The index 0xFFFFFFFF asks for the number of files.
    Texts paths(::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0));
    for (UINT index = 0; index < paths.size(); ++index) {
        // The length comes without the terminator, which still needs room. For "C:\a.bmp" the
        // buffer gets 9 characters, and the next line cuts it back to the 8 that were copied.
        paths[index].resize(::DragQueryFileA(drop, index, nullptr, 0) + 1);
        paths[index].resize(::DragQueryFileA(drop, index, paths[index].data(), static_cast<UINT>(paths[index].size())));
    }
    return paths;
}

}  // namespace test
