// The values of engine properties as the inspectors write them, and back.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/objects/KFProperty.h"

namespace core {

std::string PathOf(const KFProperty& property);
// The cell of the editor's item images, by which it also picks the form that edits the value.
int ImageOf(const KFProperty& property);

std::string FormatValue(const KFProperty& property);
// Nothing when the text is no value of that property's type. The engine checks the range.
std::optional<PropertyValue> ParseValue(const KFProperty& property, std::string_view text);
// From "red,green,blue".
std::optional<COLORREF> ParseColor(std::string_view text);

}  // namespace core
