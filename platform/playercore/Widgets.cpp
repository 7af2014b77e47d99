/*
 * Holds the fixed set of widgets and picks from it by one question, whether the value is an image.
 * The order within a list matters, because the front entry serves as the default when a drop has
 * no better choice.
 */
#include "platform/playercore/Widgets.h"

#include "platform/pluginmanager/Plugin.h"
#include "platform/win/Text.h"

namespace {

const WidgetRecord kPictureWidget = {"Picture", plugin::kPicture};
const WidgetRecord kBackgroundWidget = {"Background", plugin::kBackground};
const WidgetRecord kTextWidget = {"Text", plugin::kText};
const WidgetRecord kButtonWidget = {"Button", plugin::kButton};

}  // namespace

std::vector<WidgetRecord> CKfObUtl::GetWidgetList(DbType, bool /*isCollection*/, const char* multimediaType) const {
    const std::string_view majorAndMinor = multimediaType ? multimediaType : "";
    // Compares the major part: "image/png" gives "image". Without a slash the whole text is
    // compared, and null, now "", gets the text widgets.
    return core::WidgetsFor(win::EqualsNoCase(majorAndMinor.substr(0, majorAndMinor.find('/')), "IMAGE"));
}

std::vector<WidgetRecord> CKfObUtl::GetStaticWidgetList() const {
    return {kPictureWidget, kTextWidget, kButtonWidget};
}

namespace core {

std::vector<WidgetRecord> WidgetsFor(bool image) {
    return image ? std::vector{kPictureWidget, kBackgroundWidget} : std::vector{kTextWidget, kButtonWidget};
}

bool IsPlaceableWidget(uint16_t type) {
    return type == plugin::kPicture || type == plugin::kText || type == plugin::kButton;
}

}  // namespace core
