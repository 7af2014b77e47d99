// The Picture plug-in: one picture file, stretched over the object.
#include "platform/engine/drawing/ContentPicture.h"
#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/objects/ObjectPlugin.h"

namespace {

// Leaves the picture itself to ContentPicture and adds only the link to the object: its bounds for
// painting, and the news of stored properties.
class Picture : public KFGraphical {
public:
    explicit Picture(KFScrnmgr& screen) : KFGraphical(screen, plugin::kPicture) { SetResizable(true); }

    void Paint(HDC dc) override { m_picture.Paint(dc, Bounds()); }

private:
    void OnPropertyStored(PropertyId id) override {
        KFGraphical::OnPropertyStored(id);
        // Without this call the picture would not hear from this class that its content id has
        // changed.
        m_picture.OnPropertyStored(id);
    }

    ContentPicture m_picture{*this, prop::kContentId};
};

// No size is given here, unlike for objects that name a width and height, so the defaults of
// ObjectPlugin hold.
constexpr ObjectPlugin kPlugin{"Picture", MakeObject<Picture>};

}  // namespace

extern "C" const plugin::Description* DescribePlugin() {
    static constexpr plugin::Description description{plugin::Kind::Object, plugin::kPicture, ObjectEntry<kPlugin>};
    return &description;
}
