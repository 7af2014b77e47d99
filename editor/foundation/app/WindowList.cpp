#include "editor/foundation/app/WindowList.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"

namespace {

// An entry's values are named with one of these strings and the entry's number.
constexpr UINT kEntryValues[] = {IDS_REG_CONNECT_NAME,    IDS_REG_CLASS_FAMILY,   IDS_REG_CLASS_NAME, IDS_REG_OID,
                                 IDS_REG_SPLITTER_HEIGHT, IDS_REG_SPLITTER_WIDTH, IDS_REG_APP_WINDOW};

win::UniqueKey OpenListKey() {
    return win::OpenProductKey(LoadText(IDS_REG_GENERAL).Str(), win::IfMissing::Fail);
}

std::vector<std::string> ValueNames(HKEY key) {
    constexpr DWORD kLongestValueName = 16383;
    std::vector<std::string> names;
    std::vector<char> name(kLongestValueName + 1);
    for (DWORD index = 0;; ++index) {
        auto length = static_cast<DWORD>(name.size());
        if (::RegEnumValue(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            return names;
        }
        names.emplace_back(name.data(), length);
    }
}

std::optional<int> EntryNumberOf(const std::string& valueName, UINT prefixId) {
    const CString prefix = LoadText(prefixId);
    if (!win::StartsWithNoCase(valueName, prefix.Str())) return std::nullopt;
    const char* end = valueName.data() + valueName.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(valueName.data() + prefix.GetLength(), end, number);
    if (error != std::errc() || stop != end || number < 1) return std::nullopt;
    return number;
}

int NumberIn(const std::optional<std::string>& text) {
    return text ? std::atoi(text->c_str()) : 0;
}

std::string UnlessNone(const std::string& text) {
    return win::StartsWithNoCase(text, LoadText(IDS_REG_NONE).Str()) ? std::string() : text;
}

CRect ParseWindowRect(const std::string& text) {
    CRect rect;
    const bool whole =
        std::sscanf(text.c_str(), "%7ld ,%7ld ,%7ld ,%7ld", &rect.top, &rect.bottom, &rect.left, &rect.right) == 4;
    return whole ? rect : CRect();
}

// The names are read as the system keeps them. A letter that the code page lacks would make a look-alike of a name,
// which could be another connection's, family's, class's or object's: such a connection or family is none that is
// known, and an entry with such a class or object is left out.
std::optional<ListedWindow> ReadEntry(HKEY key, int number) {
    const auto valueName = [&](UINT prefixId) { return LoadText(prefixId) + std::to_string(number).c_str(); };
    const auto read = [&](UINT prefixId) { return win::ReadText(key, valueName(prefixId)); };
    const auto readName = [&](UINT prefixId) { return win::ReadWideText(key, valueName(prefixId)); };
    const auto connection = readName(IDS_REG_CONNECT_NAME);
    const auto family = readName(IDS_REG_CLASS_FAMILY);
    const auto className = readName(IDS_REG_CLASS_NAME);
    if (!connection || !family || !className || className->empty()) return std::nullopt;
    const std::optional<std::string> exactClassName = win::NameFromWide(*className);
    const std::optional<std::string> oid = win::NameFromWide(readName(IDS_REG_OID).value_or(std::wstring()));
    if (!exactClassName || !oid) return std::nullopt;

    const FramePlacement placement{ParseWindowRect(read(IDS_REG_APP_WINDOW).value_or("")),
                                   NumberIn(read(IDS_REG_SPLITTER_WIDTH)), NumberIn(read(IDS_REG_SPLITTER_HEIGHT))};
    return ListedWindow{win::NameFromWide(*connection).value_or(""), win::NameFromWide(*family).value_or(""),
                        UnlessNone(*exactClassName), UnlessNone(*oid), placement};
}

}  // namespace

std::vector<ListedWindow> ReadWindowList() {
    const win::UniqueKey key = OpenListKey();
    if (!key) return {};

    // Going by the values that exist keeps an absurd count from taking any time.
    const int count = NumberIn(win::ReadText(key.Get(), LoadText(IDS_REG_WINDOW_COUNT)));
    std::set<int> numbers;
    for (const std::string& name : ValueNames(key.Get())) {
        const auto number = EntryNumberOf(name, IDS_REG_CONNECT_NAME);
        if (number && *number <= count) numbers.insert(*number);
    }

    std::vector<ListedWindow> windows;
    for (const int number : numbers) {
        if (auto entry = ReadEntry(key.Get(), number)) windows.push_back(std::move(*entry));
    }
    return windows;
}

void DeleteWindowList() {
    const win::UniqueKey key = OpenListKey();
    if (!key) return;

    ::RegDeleteValue(key.Get(), LoadText(IDS_REG_WINDOW_COUNT));
    for (const std::string& name : ValueNames(key.Get())) {
        const auto isOfKind = [&](UINT prefixId) { return EntryNumberOf(name, prefixId).has_value(); };
        if (std::ranges::any_of(kEntryValues, isOfKind)) ::RegDeleteValue(key.Get(), name.c_str());
    }
    if (ValueNames(key.Get()).empty() && win::SubkeyNames(key.Get()).empty()) {
        ::RegDeleteKey(win::OpenProductKey().Get(), LoadText(IDS_REG_GENERAL));
    }
}
