#include "tests/editorsupport/FileDrop.h"

#include <shlobj.h>

#include "platform/win/Handles.h"

namespace test {

void SendFileDrop(HWND window, POINT screenPoint, const Texts& paths) {
    DROPFILES header{sizeof header, screenPoint, FALSE, FALSE};
    ::ScreenToClient(window, &header.pt);
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::string& path : paths) block += path + '\0';
    const HGLOBAL drop = win::CopyToGlobal(block.c_str(), block.size() + 1).Release();
    ::SendMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

}  // namespace test
