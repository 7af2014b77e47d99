// A class's definition as text, for reading and printing.
#pragma once

#include <string>

#include "platform/database/model/ValueText.h"

namespace odb {

// Every line ends with LF alone.
std::string ClassDefinitionText(const ClassEntry& cls, const ValueText& texts);

}  // namespace odb
