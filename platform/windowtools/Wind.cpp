/*
 * Keeps the link from window to object in a window property that is set and removed along with
 * m_hWnd, so each object has at most one window.
 */
#include "platform/windowtools/Wind.h"

namespace {

constexpr char kObjectProperty[] = "Kitbench.Object";

}  // namespace

CWind::~CWind() {
    RemoveObjectInstance();
}

void CWind::SetObjectInstance(HWND window) {
    RemoveObjectInstance();
    m_hWnd = window;
    if (m_hWnd) SetPropA(m_hWnd, kObjectProperty, this);
}

void CWind::RemoveObjectInstance() {
    if (m_hWnd) RemovePropA(m_hWnd, kObjectProperty);
    m_hWnd = nullptr;
}

CWind* CWind::GetObjectInstance(HWND window) {
    return static_cast<CWind*>(GetPropA(window, kObjectProperty));
}
