// The Button plug-in: a push button, plain or made of pictures, with sounds and a cursor of its own.
#include <algorithm>
#include <optional>

#include "platform/engine/drawing/ContentPicture.h"
#include "platform/engine/objects/Categories.h"
#include "platform/engine/objects/ObjectPlugin.h"
#include "platform/engine/objects/PLWGizmo.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Handles.h"

namespace {

using property_flag::kHidden;

constexpr KFPropertyDefinition kProperties[] = {
    {prop::kButtonCaption, PropertyType::Text, category::kButton, "Caption"},
    {prop::kButtonReadOnly, PropertyType::Boolean, category::kButton, "Read Only"},
    {prop::kButtonContent, PropertyType::ContentSet, category::kContent, "Button Content"},
    {prop::kButtonDownBitmap, PropertyType::Content, category::kContent, "Down Bitmap", kHidden},
    {prop::kButtonReadOnlyBitmap, PropertyType::Content, category::kContent, "Read Only Bitmap", kHidden},
    {prop::kButtonUpSound, PropertyType::Content, category::kContent, "Up Sound", kHidden},
    {prop::kButtonDownSound, PropertyType::Content, category::kContent, "Down Sound", kHidden},
    {prop::kButtonCursor, PropertyType::Content, category::kContent, "Flyover Cursor"},
};

// The contents that make kButtonContent true. The cursor is not among them.
constexpr PropertyId kButtonContents[] = {prop::kButtonUpBitmap, prop::kButtonDownBitmap, prop::kButtonReadOnlyBitmap,
                                          prop::kButtonUpSound, prop::kButtonDownSound};

// OnPress and the stored properties set the state, and Face and PaintFace only read it. Files are
// not opened here: pictures go through ContentPicture, sounds and the cursor through the content
// plug-in.
class Button : public PLWGizmo {
public:
    explicit Button(KFScrnmgr& screen) : PLWGizmo(screen, plugin::kButton) {
        DefineProperties(kProperties);
        SetText(prop::kButtonCaption, "Button");
        SetResizable(true);
    }

    KFPropertyList EnumerateProperties() const override {
        KFPropertyList list = PLWGizmo::EnumerateProperties();
        AppendProperties(list, kProperties);
        return list;
    }

    bool SetValue(PropertyId id, const PropertyValue& value) override {
        // kButtonContent is derived from the contents, so setting it from outside is refused. The
        // call to the base class below goes round this refusal.
        if (id == prop::kButtonContent || !PLWGizmo::SetValue(id, value)) return false;
        // Worked out anew after each successful change: with an up picture and a down sound set,
        // clearing the picture leaves it true, and clearing the sound as well makes it false.
        const bool any = std::ranges::any_of(kButtonContents, [&](PropertyId content) { return GetInteger(content); });
        return PLWGizmo::SetValue(prop::kButtonContent, int64_t{any});
    }

    bool AcceptsClicks() const override { return !GetInteger(prop::kButtonReadOnly); }

    void OnPress(bool down) override {
        m_down = down;
        // The face is drawn before the test for run mode, so a press shows in the editor too,
        // while the sounds are kept for the running scene.
        Draw();
        if (!Screen().IsRunMode()) return;
        AskContentPlugin(down ? prop::kButtonDownSound : prop::kButtonUpSound, plugin::content_code::kPlaySound,
                         nullptr);
    }

    HCURSOR Cursor() override {
        // The optional is filled even when no cursor was found, with whatever handle the answer
        // holds. A missing or broken file is thus tried once, and not again at each call, until
        // OnPropertyStored resets it.
        if (!m_cursor) {
            plugin::CursorAnswer answer;
            AskContentPlugin(prop::kButtonCursor, plugin::content_code::kLoadCursor, &answer);
            m_cursor.emplace(HCURSOR{answer.cursor});
        }
        return m_cursor->Get();
    }

private:
    void AskContentPlugin(PropertyId content, uint32_t code, void* answer) const {
        // The request holds a bare pointer into this string, so the string must live until the
        // plug-in has returned.
        const std::string file = LocateContentFile(content);
        plugin::FileRequest request{file.c_str()};
        // The id of the content also tells its type, which selects the plug-in to ask. Without a
        // file nobody is asked, and the answer stays as the caller made it.
        if (!file.empty()) ContentPluginEntry(plugin::ContentTypeOf(GetInteger(content)), code, &request, answer);
    }

    void OnPropertyStored(PropertyId id) override {
        PLWGizmo::OnPropertyStored(id);
        for (ContentPicture* picture : {&m_upPicture, &m_downPicture, &m_readOnlyPicture})
            picture->OnPropertyStored(id);
        // The id of the cursor means something only within its content table, so a change of
        // either one makes the loaded cursor stale.
        if (id == prop::kButtonCursor || id == prop::kContentTable) m_cursor.reset();
    }

    // The picture of the present state, else the up picture.
    ContentPicture& Face() {
        // Read Only goes before the pressed state. A read-only button without a picture for it
        // falls through to the down or up picture.
        if (!AcceptsClicks() && m_readOnlyPicture.IsSet()) return m_readOnlyPicture;
        return m_down && m_downPicture.IsSet() ? m_downPicture : m_upPicture;
    }

    void PaintFace(HDC dc, const RECT& bounds) override {
        const win::SavedDC saved(dc);
        // Keeps a caption that is longer than the button, or shifted by a press, from being drawn
        // outside the bounds.
        IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
        RECT area = bounds;
        if (Face().IsSet()) {
            Face().Paint(dc, bounds);
        } else {
            DrawFrameControl(dc, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (m_down ? DFCS_PUSHED : 0));
        }
        // While pressed, the caption moves one pixel right and down, over a picture as well as
        // over the plain frame. Only the copy of the bounds moves.
        if (m_down) OffsetRect(&area, 1, 1);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(AcceptsClicks() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        const std::string& caption = GetText(prop::kButtonCaption);
        // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX shows an ampersand as it
        // is, instead of underlining the letter after it.
        DrawTextA(dc, caption.data(), caption.size(), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    bool m_down = false;
    ContentPicture m_upPicture{*this, prop::kButtonUpBitmap};
    ContentPicture m_downPicture{*this, prop::kButtonDownBitmap};
    ContentPicture m_readOnlyPicture{*this, prop::kButtonReadOnlyBitmap};
    std::optional<win::Unique<HCURSOR, ::DestroyCursor>> m_cursor;  // set once it was looked for
};

constexpr ObjectPlugin kPlugin{.name = "Button", .make = MakeObject<Button>, .width = 96, .height = 28};

}  // namespace

extern "C" const plugin::Description* DescribePlugin() {
    // Static, because the caller gets a pointer to it that must outlive this call.
    static constexpr plugin::Description description{plugin::Kind::Object, plugin::kButton, ObjectEntry<kPlugin>};
    return &description;
}
