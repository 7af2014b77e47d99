#include "platform/classlib/ole/OleDropTarget.h"

#include <utility>

#include "platform/classlib/ole/ComObject.h"
#include "platform/classlib/views/View.h"
#include "platform/win/Handles.h"

namespace {

constexpr char kTargetProperty[] = "AfxDropTarget";
constexpr UINT kNoScrolling = MAKEWORD(kNoScroll, kNoScroll);

// A copy stands in for an effect that the source does not allow. Nothing stands in for a copy: the source would lose
// its data.
DROPEFFECT Permitted(DROPEFFECT effect, DROPEFFECT allowed) {
    effect &= ~DROPEFFECT_SCROLL;
    if (effect == DROPEFFECT_NONE) return DROPEFFECT_NONE;
    return effect & allowed ? effect & allowed : allowed & DROPEFFECT_COPY;
}

BYTE ScrollCodeNear(int position, int extent) {
    if (position < 0 || position >= extent) return kNoScroll;
    if (position < DD_DEFSCROLLINSET) return SB_LINEUP;
    return position >= extent - DD_DEFSCROLLINSET ? SB_LINEDOWN : kNoScroll;
}

}  // namespace

class COleDropTarget::Target : public classlib::ComObject<IDropTarget> {
public:
    Target(COleDropTarget& owner, HWND window) : m_owner(&owner), m_window(window) {}

    HWND Window() const { return m_window; }
    void ForgetOwner() { m_owner = nullptr; }

    STDMETHODIMP DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override {
        data->AddRef();
        m_data = win::ComPtr<IDataObject>(data);
        return Hover(&COleDropTarget::OnDragEnter, keyState, point, effect);
    }

    STDMETHODIMP DragOver(DWORD keyState, POINTL point, DWORD* effect) override {
        return Hover(&COleDropTarget::OnDragOver, keyState, point, effect);
    }

    STDMETHODIMP DragLeave() override {
        EndDrag();
        return WithWindow([&](CWnd* window) { m_owner->OnDragLeave(window); });
    }

    STDMETHODIMP Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override {
        EndDrag();
        const DROPEFFECT allowed = std::exchange(*effect, DROPEFFECT_NONE);
        return WithWindow([&](CWnd* window) {
            COleDataObject dropped(data);
            *effect = Deliver(window, dropped, keyState, ToClient(point), allowed);
        });
    }

private:
    using HoverHandler = DROPEFFECT (COleDropTarget::*)(CWnd*, COleDataObject*, DWORD, CPoint);

    template <class Body>
    HRESULT WithWindow(Body body) {
        if (!m_owner) return S_OK;
        return Guarded([&] {
            CWnd* window = CWnd::FromHandle(m_window);
            const CallScope scope(*window, m_window);
            body(window);
            return S_OK;
        });
    }

    HRESULT Hover(HoverHandler handler, DWORD keyState, POINTL screenPoint, DWORD* effect) {
        const DROPEFFECT allowed = std::exchange(*effect, DROPEFFECT_NONE);
        return WithWindow([&](CWnd* window) {
            const CPoint point = ToClient(screenPoint);
            const DROPEFFECT scrolling = m_owner->OnDragScroll(window, keyState, point) & DROPEFFECT_SCROLL;
            COleDataObject data(m_data.Get());
            if (m_owner) *effect = Permitted((m_owner->*handler)(window, &data, keyState, point), allowed) | scrolling;
        });
    }

    // Any of the handlers may revoke the target.
    DROPEFFECT Deliver(CWnd* window, COleDataObject& data, DWORD keyState, CPoint point, DROPEFFECT allowed) {
        const DROPEFFECT effect = Permitted(m_owner->OnDragOver(window, &data, keyState, point), allowed);
        if (!m_owner) return DROPEFFECT_NONE;
        const DROPEFFECT handled = m_owner->OnDropEx(window, &data, effect, allowed, point);
        if (handled != kDropNotHandled) return handled;
        if (!m_owner) return DROPEFFECT_NONE;
        if (effect != DROPEFFECT_NONE) return m_owner->OnDrop(window, &data, effect, point) ? effect : DROPEFFECT_NONE;
        m_owner->OnDragLeave(window);
        return DROPEFFECT_NONE;
    }

    void EndDrag() {
        m_data.Reset();
        if (m_owner) m_owner->m_scrollCode = kNoScrolling;
    }

    CPoint ToClient(POINTL screenPoint) const {
        CPoint point(screenPoint.x, screenPoint.y);
        ::ScreenToClient(m_window, &point);
        return point;
    }

    COleDropTarget* m_owner;
    HWND m_window;
    win::ComPtr<IDataObject> m_data;
};

BOOL COleDropTarget::Register(CWnd* window) {
    Revoke();
    if (!CWnd::IsLive(window)) return FALSE;
    win::ComPtr<Target> target(new Target(*this, window->m_hWnd));
    if (FAILED(::RegisterDragDrop(window->m_hWnd, target.Get()))) return FALSE;
    m_target = target.Detach();
    ::SetProp(window->m_hWnd, kTargetProperty, this);
    return TRUE;
}

void COleDropTarget::Revoke() {
    const win::ComPtr<Target> target(std::exchange(m_target, nullptr));
    if (!target) return;
    target->ForgetOwner();
    ::RemoveProp(target->Window(), kTargetProperty);
    ::RevokeDragDrop(target->Window());
}

void COleDropTarget::RevokeFor(HWND window) {
    if (auto* target = static_cast<COleDropTarget*>(::GetProp(window, kTargetProperty))) target->Revoke();
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* window, DWORD, CPoint point) {
    auto* view = dynamic_cast<CView*>(window);
    const CRect client = window->GetClientRect();
    UINT code = MAKEWORD(ScrollCodeNear(point.x, client.right), ScrollCodeNear(point.y, client.bottom));
    if (!view || (code != kNoScrolling && !view->OnScroll(code, 0, /*doScroll=*/FALSE))) code = kNoScrolling;

    const DWORD now = ::GetTickCount();
    if (std::exchange(m_scrollCode, code) != code) m_nextScrollTime = now + DD_DEFSCROLLDELAY;
    if (code == kNoScrolling) return DROPEFFECT_NONE;
    if (static_cast<LONG>(now - m_nextScrollTime) >= 0) {
        m_nextScrollTime = now + DD_DEFSCROLLINTERVAL;
        view->OnScroll(code, 0);
    }
    return DROPEFFECT_SCROLL;
}
