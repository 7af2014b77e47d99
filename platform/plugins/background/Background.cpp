// The Background plug-in: the colour, and perhaps the picture, behind everything else on a page.
#include "platform/engine/drawing/ContentPicture.h"
#include "platform/engine/objects/Categories.h"
#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/objects/ObjectPlugin.h"
#include "platform/win/Handles.h"

namespace {

constexpr KFPropertyDefinition kProperties[] = {
    {prop::kBackgroundColor, PropertyType::Color, category::kBackground, "Color", 0, RGB(255, 255, 255)},
    {prop::kShowPicture, PropertyType::Boolean, category::kBackground, "Show Picture"},
    {prop::kCenterPicture, PropertyType::Boolean, category::kBackground, "Center Picture"},
};

class Background : public KFGraphical {
public:
    explicit Background(KFScrnmgr& screen) : KFGraphical(screen, plugin::kBackground) { DefineProperties(kProperties); }

    KFPropertyList EnumerateProperties() const override {
        KFPropertyList list = KFGraphical::EnumerateProperties();
        AppendProperties(list, kProperties);
        return list;
    }

    void Paint(HDC dc) override {
        const RECT bounds = Bounds();
        const win::UniqueBrush brush(CreateSolidBrush(GetInteger(prop::kBackgroundColor)));
        FillRect(dc, &bounds, brush.Get());
        if (!GetInteger(prop::kShowPicture) || !m_picture.IsSet()) return;
        m_picture.Paint(dc, bounds,
                        GetInteger(prop::kCenterPicture) ? ContentPicture::Fit::Center : ContentPicture::Fit::Stretch);
    }

private:
    void OnPropertyStored(PropertyId id) override {
        KFGraphical::OnPropertyStored(id);
        m_picture.OnPropertyStored(id);
    }

    ContentPicture m_picture{*this, prop::kContentId};
};

constexpr ObjectPlugin kPlugin{.name = "Background",
                               .make = MakeObject<Background>,
                               .width = plugin::kClientSizeWish,
                               .height = plugin::kClientSizeWish,
                               .z = 0};

}  // namespace

extern "C" const plugin::Description* DescribePlugin() {
    static constexpr plugin::Description description{plugin::Kind::Object, plugin::kBackground, ObjectEntry<kPlugin>};
    return &description;
}
