#include "platform/collections/RWCString.h"

#include "platform/win/Text.h"

RWCString& RWCString::append(const RWCString& tail) {
    m_text += tail.m_text;
    return *this;
}

RWCString RWCString::operator()(size_t start, size_t count) const {
    return start < length() ? m_text.substr(start, count) : std::string();
}

int RWCString::compareTo(const RWCString& other, caseCompare mode) const {
    return mode == exact ? m_text.compare(other.m_text) : win::ToLower(m_text).compare(win::ToLower(other.m_text));
}
