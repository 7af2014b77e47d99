// Inside the class library: reads the text of a tree or list item, whose length the control does not tell.
#pragma once

#include <cstring>
#include <vector>

#include "platform/classlib/core/String.h"

namespace classlib {

// `read(buffer, size)` returns where the text is, which need not be the buffer, or null when there is no such item.
template <class Read>
CString ReadItemText(Read read) {
    for (std::vector<char> buffer(256);; buffer.assign(buffer.size() * 4, '\0')) {
        const char* text = read(buffer.data(), static_cast<int>(buffer.size()));
        if (text != buffer.data() || strnlen(text, buffer.size()) + 1 < buffer.size()) return text;
    }
}

}  // namespace classlib
