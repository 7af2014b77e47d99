/*
 * Checks how the properties of several selected objects are merged into one list: which class
 * level they share, which flags each merged property gets, and which value stands for all. The
 * helpers turn plain vectors of objects into the list type the collecting functions take, and
 * reduce a result to the flags of one property, so that a test can state its case in a line.
 */
#include <algorithm>
#include <memory>

#include "shell/properties/CommonProperties.h"
#include "tests/shell/ShellFixture.h"

namespace shell {
namespace {

using namespace property_flag;

class CommonProperties : public ShellTest {
protected:
    // Flags of zero mean a listed property with nothing special about it, so absence needs a value
    // of its own.
    static constexpr int kAbsent = -1;

    static RWOrdered ListOf(const std::vector<KFObject*>& objects) {
        RWOrdered list;
        for (KFObject* object : objects) list.append(object);
        return list;
    }

    static int FlagsOf(PropertyId id, const std::vector<KFObject*>& objects) {
        // The list is released by its own function when this returns; the flags are copied out
        // before that. It is dereferenced unchecked, so even no objects at all must yield a list.
        const std::unique_ptr<KFPropertyList, void (*)(KFPropertyList*)> list(CollectCommonProperties(ListOf(objects)),
                                                                              DeleteLocalPropertyList);
        const auto found = std::ranges::find(*list, id, &KFProperty::id);
        return found == list->end() ? kAbsent : found->flags;
    }
};

// Claims to be a text, but has none of its properties, and its border has no effect at present.
class FadedText : public PLWGizmo {
public:
    explicit FadedText(KFScrnmgr& screen) : PLWGizmo(screen, plugin::kText) {}
    std::optional<KFPropertyState> GetPropertyState(PropertyId id) const override {
        // Every property gets a state, but the flag in it is true for the border alone.
        return KFPropertyState{id == prop::kGizmoBorder};
    }
    void PaintFace(HDC, const RECT&) override {}
};

TEST_F(CommonProperties, TheLevelIsTheLowestThatHoldsEveryObject) {
    KFObject* text = Add("Text");
    KFObject* button = Add("Button", {0, 0, 9, 9}, plugin::kButton);
    KFObject* picture = Add("Picture", {0, 0, 9, 9}, plugin::kPicture);
    const struct {
        std::vector<KFObject*> objects;
        ObjectClass level;
        PropertyId lowestListed, notListed;
    } cases[] = {
        {{text, Add("Other")}, plugin::kText, prop::kText, prop::kButtonCaption},
        {{text, button}, kGizmoClass, prop::kGizmoBorder, prop::kText},
        {{text, button, picture}, kGraphicalClass, prop::kX, prop::kGizmoBorder},
        {{picture, text}, kGraphicalClass, prop::kX, prop::kGizmoBorder},
        {{text, AddNonGraphical("Plain")}, kAnyObjectClass, prop::kName, prop::kX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonObjectClass(ListOf(c.objects)), c.level);
        EXPECT_NE(FlagsOf(c.lowestListed, c.objects), kAbsent) << c.level;
        EXPECT_EQ(FlagsOf(c.notListed, c.objects), kAbsent) << c.level;
    }
}

TEST_F(CommonProperties, FlagsTellWhereTheObjectsDiffer) {
    KFObject* first = Add("First", {10, 20, 50, 50});
    KFObject* second = Add("Second", {10, 99, 50, 50});
    // Adopt takes over the object, so the screen owns it and this pointer is merely borrowed.
    KFObject* faded = Screen()->Adopt(std::make_unique<FadedText>(*Screen()));
    EXPECT_EQ(FlagsOf(prop::kX, {first, second}), 0);
    EXPECT_EQ(FlagsOf(prop::kY, {first, second}), kDiffers);
    EXPECT_EQ(FlagsOf(prop::kName, {first}) & kHidden, 0);
    // Names are hidden for more than one object, and although these two differ, that is not
    // flagged.
    EXPECT_EQ(FlagsOf(prop::kName, {first, second}) & (kHidden | kDiffers), kHidden);
    EXPECT_EQ(FlagsOf(prop::kText, {first, faded}), kHidden) << "one of them lacks it";
    EXPECT_EQ(FlagsOf(prop::kGizmoBorder, {first, faded}), kHidden) << "it has no effect on one of them";
    EXPECT_EQ(FlagsOf(prop::kName, {}), kAbsent);
}

TEST_F(CommonProperties, OneValueIsTheFirstObjectsWithTheMergedFlags) {
    const RWOrdered objects = ListOf({Add("First", {10, 20, 50, 50}), Add("Second", {10, 99, 50, 50})});
    const std::unique_ptr<KFProperty> y(CollectCommonPropertyValue(objects, prop::kY));
    // Y is 20 on the first object and 99 on the second: the first one's value is given, marked as
    // differing.
    EXPECT_EQ(std::tuple(y->name, y->value, y->flags), std::tuple("Y", PropertyValue(int64_t{20}), kDiffers));
    const std::unique_ptr<KFProperty> foreign(CollectCommonPropertyValue(objects, prop::kButtonCaption));
    // A property the objects do not share still gives a result, of type None, whereas an empty
    // selection gives null.
    EXPECT_EQ(foreign->type, PropertyType::None);
    EXPECT_EQ(CollectCommonPropertyValue(RWOrdered(), prop::kY), nullptr);
}

}  // namespace
}  // namespace shell
