// The Text plug-in: a text in one font and colour, wrapped to the object's width.
#include <algorithm>
#include <optional>

#include "platform/engine/objects/Categories.h"
#include "platform/engine/objects/ObjectPlugin.h"
#include "platform/engine/objects/PLWGizmo.h"
#include "platform/plugins/text/TextLayout.h"
#include "platform/win/Handles.h"

namespace {

// The position in this list is also the number of halves of the spare width that go to the left of a line.
constexpr const char* kAlignments[] = {"Left", "Center", "Right"};

constexpr KFPropertyDefinition kProperties[] = {
    {prop::kText, PropertyType::Text, category::kStaticText, "Text"},
    {prop::kTextFont, PropertyType::Font, category::kStaticText, "Font"},
    {prop::kTextColor, PropertyType::Color, category::kStaticText, "Color"},
    {.id = prop::kTextAlignment,
     .type = PropertyType::List,
     .category = category::kStaticText,
     .name = "Alignment",
     .choices = kAlignments},
};

// The description is the key by which SharedFont finds a font again, and the handle is released
// with the last text that holds it.
struct Font {
    FontValue description;
    win::UniqueFont handle;
};

// Texts share their fonts: a process has only so many handles, and changing fonts is slow.
std::shared_ptr<Font> SharedFont(const FontValue& description) {
    // Weak pointers, so that this list does not keep a font alive when no text uses it any more.
    static std::vector<std::weak_ptr<Font>> fonts;
    // Must come before the search: the loop below uses the result of lock() without a test, which
    // needs a list free of expired entries.
    std::erase_if(fonts, [](const std::weak_ptr<Font>& font) { return font.expired(); });
    for (const std::weak_ptr<Font>& known : fonts) {
        if (known.lock()->description == description) return known.lock();
    }
    auto font = std::make_shared<Font>(description, win::UniqueFont(CreateFontIndirectA(&description.font)));
    fonts.push_back(font);
    return font;
}

// The font and the layout are made at the first painting that needs them. OnPropertyStored drops
// them when something they depend on changes, and the next painting makes them again.
class Text : public PLWGizmo {
public:
    explicit Text(KFScrnmgr& screen) : PLWGizmo(screen, plugin::kText) {
        DefineProperties(kProperties);
        SetText(prop::kText, "Text");
        SetResizable(true);
    }

    KFPropertyList EnumerateProperties() const override {
        KFPropertyList list = PLWGizmo::EnumerateProperties();
        AppendProperties(list, kProperties);
        return list;
    }

private:
    struct Layout {
        std::vector<TextLine> lines;
        int lineHeight;
    };

    void OnPropertyStored(PropertyId id) override {
        PLWGizmo::OnPropertyStored(id);
        if (id == prop::kTextFont) m_font.reset();
        // Lines depend on the font, the text and the width alone. Colour, alignment and height are
        // applied at each painting, so changing them keeps the layout.
        if (id == prop::kTextFont || id == prop::kText || id == prop::kWidth) m_layout.reset();
    }

    // Measures with whatever font is selected, so PaintFace must select the text's font before it
    // calls this.
    Layout LayOut(HDC dc) const {
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        return {BreakIntoLines(dc, GetText(prop::kText), Width()), static_cast<int>(metrics.tmHeight)};
    }

    void PaintFace(HDC dc, const RECT& bounds) override {
        if (!m_font) m_font = SharedFont({GetFont(prop::kTextFont)});
        // The font is left selected at the end, so the next text with the same font on this DC can
        // skip the change.
        if (GetCurrentObject(dc, OBJ_FONT) != m_font->handle.Get()) SelectObject(dc, m_font->handle.Get());
        if (!m_layout) m_layout = LayOut(dc);
        const COLORREF color = GetInteger(prop::kTextColor);
        if (GetTextColor(dc) != color) SetTextColor(dc, color);
        SetBkMode(dc, TRANSPARENT);

        const int halves = GetInteger(prop::kTextAlignment);
        int y = bounds.top;
        for (const TextLine& line : m_layout->lines) {
            // Lines that start below the object are skipped. One that is only partly inside is
            // still drawn, and ETO_CLIPPED cuts it at the bounds.
            if (y >= bounds.bottom) break;
            // With 160 pixels of room and a line of 100, the spare 60 gives an offset of 0 for
            // Left, 60 * 1 / 2 = 30 for Center and 60 * 2 / 2 = 60 for Right.
            const int x = bounds.left + (bounds.right - bounds.left - line.width) * halves / 2;
            ExtTextOutA(dc, x, y, ETO_CLIPPED, &bounds, line.text.data(), line.text.size(), nullptr);
            y += m_layout->lineHeight;
        }
    }

    std::shared_ptr<Font> m_font;
    std::optional<Layout> m_layout;
};

constexpr ObjectPlugin kPlugin{.name = "Text", .make = MakeObject<Text>, .width = 160, .height = 24};

}  // namespace

extern "C" const plugin::Description* DescribePlugin() {
    static constexpr plugin::Description description{plugin::Kind::Object, plugin::kText, ObjectEntry<kPlugin>};
    return &description;
}
