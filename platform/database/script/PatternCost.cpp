/*
 * Replays a Lua pattern search to find out what it costs, and keeps nothing of what it matched.
 * ChargeSearch chooses plain or pattern matching and tries one start after another. Rehearsal
 * walks the pattern item by item; its repetition and capture methods call Match again for the rest
 * of the pattern, and an empty End sends the caller on to its next choice. All attempts share one
 * step count, which is paid out in portions through the callback. A malformed pattern leaves by
 * BadPattern, which ChargeSearch catches.
 */
#include "platform/database/script/PatternCost.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace odb::script {
namespace {

// A find without any of these is an ordinary text search and is charged as one: "a,b" is plain,
// "a.b" is not.
constexpr std::string_view kSpecialCharacters = "^$*+?.([%-";
// Steps are saved up to this many, since each report goes through a callback.
constexpr std::int64_t kStepsPerCharge = 4096;
// Past the library's own limit, at which it reports the pattern as too complex.
constexpr int kMaxRecursion = 256;

// Not derived from std::exception, so a handler for that type does not take it.
struct BadPattern {};

// `letter` is what follows a '%'.
bool IsInClass(unsigned char c, unsigned char letter) {
    bool result = false;
    switch (std::tolower(letter)) {
        case 'a':
            result = std::isalpha(c);
            break;
        case 'c':
            result = std::iscntrl(c);
            break;
        case 'd':
            result = std::isdigit(c);
            break;
        case 'g':
            result = std::isgraph(c);
            break;
        case 'l':
            result = std::islower(c);
            break;
        case 'p':
            result = std::ispunct(c);
            break;
        case 's':
            result = std::isspace(c);
            break;
        case 'u':
            result = std::isupper(c);
            break;
        case 'w':
            result = std::isalnum(c);
            break;
        case 'x':
            result = std::isxdigit(c);
            break;
        case 'z':
            result = c == 0;
            break;
        default:
            // Any other character after '%' stands for itself, so this returns before the
            // inversion below.
            return c == letter;
    }
    // An upper-case letter means the complement: for '5', %d gives true and %D false.
    return std::isupper(letter) ? !result : result;
}

// `set` includes its brackets.
bool IsInSet(unsigned char c, std::string_view set) {
    const bool negated = set[1] == '^';
    const std::size_t close = set.size() - 1;
    const auto at = [&](std::size_t index) { return static_cast<unsigned char>(set[index]); };
    for (std::size_t i = negated ? 2 : 1; i < close; ++i) {
        bool found = at(i) == c;
        if (set[i] == '%') {
            found = IsInClass(c, at(++i));
        } else if (set[i + 1] == '-' && i + 2 < close) {
            // A '-' just before the closing bracket makes no range: [a-] holds 'a' and '-', while
            // [a-c] is taken as one step over three characters.
            found = at(i) <= c && c <= at(i + 2);
            i += 2;
        }
        if (found) return !negated;
    }
    return negated;
}

// The character, class or set that the pattern begins with.
std::string_view FirstItem(std::string_view pattern) {
    std::size_t length = pattern.front() == '%' ? 2 : 1;
    if (pattern.front() == '[') {
        if (pattern.starts_with("[^")) ++length;
        // The first character never closes the set.
        do {
            // An escape is skipped as a pair, so the bracket in "%]" does not close the set.
            length += length < pattern.size() && pattern[length] == '%' ? 2 : 1;
        } while (length < pattern.size() && pattern[length] != ']');
        ++length;
    }
    // A missing part shows as a length past the end: a lone '%' gives 2 against 1, and "[a" gives
    // 3 against 2.
    if (length > pattern.size()) throw BadPattern{};
    return pattern.substr(0, length);
}

// One search over one subject. It refers to the subject's text and to `charge`, so both must
// outlive it. Positions are offsets from 0; an empty End means no match, while an End equal to the
// start is a match of nothing.
class Rehearsal {
public:
    using End = std::optional<std::size_t>;

    Rehearsal(std::string_view subject, const std::function<void(std::int64_t)>& charge)
        : m_subject(subject), m_charge(charge) {}

    // Costs one step more than the characters that agree, so even an immediate mismatch counts.
    End MatchPlain(std::size_t at, std::string_view text) {
        const std::string_view rest = m_subject.substr(at);
        const auto same = static_cast<std::size_t>(std::ranges::mismatch(text, rest).in1 - text.begin());
        Count(same + 1);
        return same == text.size() ? End(at + same) : std::nullopt;
    }

    // Every recursion passes here, which bounds the native stack. The depth is not restored on a
    // throw, because that ends the whole rehearsal.
    End Match(std::size_t at, std::string_view pattern) {
        if (++m_depth > kMaxRecursion) throw BadPattern{};
        const End end = MatchItems(at, pattern);
        --m_depth;
        return end;
    }

    void Count(std::size_t steps) {
        m_steps += static_cast<std::int64_t>(steps);
        if (m_steps >= kStepsPerCharge) Pay();
    }
    void Pay() { m_charge(std::exchange(m_steps, 0)); }

private:
    // A capture without an end is still open. A position capture, written "()", is closed from the
    // start.
    struct Capture {
        std::size_t start;
        End end;
        bool isPosition;
    };

    // Single items are matched in the loop without recursion. Captures and repetitions hand the
    // rest of the pattern on, and what they return is the end of the whole match.
    End MatchItems(End at, std::string_view pattern) {
        while (at && !pattern.empty()) {
            Count(1);
            if (pattern.front() == '(') return OpenCapture(*at, pattern);
            if (pattern.front() == ')') return CloseCapture(*at, pattern.substr(1));
            // A '$' is an anchor only as the last character; elsewhere it is matched as itself.
            if (pattern == "$") return *at == m_subject.size() ? at : std::nullopt;
            if (MatchEscape(at, pattern)) continue;

            const std::string_view item = FirstItem(pattern);
            pattern.remove_prefix(item.size());
            const char repeat = pattern.empty() ? '\0' : pattern.front();
            const bool matches = Accepts(item, *at);
            if (repeat != '*' && repeat != '+' && repeat != '-' && repeat != '?') {
                at = matches ? End(*at + 1) : std::nullopt;
                continue;
            }
            pattern.remove_prefix(1);
            if (!matches && repeat == '+') return std::nullopt;
            // '*', '-' and '?' may match nothing, so the rest is tried at the same place.
            if (!matches) continue;
            if (repeat == '-') return Shortest(*at, item, pattern);
            if (repeat != '?') return Longest(*at + (repeat == '+' ? 1 : 0), item, pattern);
            // The way with the character comes first. If the rest fails after it, the loop goes on
            // without it, as for "a?ab" on "ab".
            if (const End end = Match(*at + 1, pattern)) return end;
        }
        return at;
    }

    // Costs the item's length, as a set may be read to its end. Failing at the end of the subject
    // is also what stops Longest and Shortest.
    bool Accepts(std::string_view item, std::size_t at) {
        Count(item.size());
        if (at >= m_subject.size()) return false;
        const auto c = static_cast<unsigned char>(m_subject[at]);
        if (item.front() == '%') return IsInClass(c, static_cast<unsigned char>(item[1]));
        return item.front() == '[' ? IsInSet(c, item) : item.front() == '.' || item.front() == m_subject[at];
    }

    // Takes all it can, then gives back one at a time: "a*ab" on "aaab" runs to 3, fails there and
    // matches from 2. Each retry matches the rest anew, so several repetitions multiply their
    // cost.
    End Longest(std::size_t from, std::string_view item, std::string_view rest) {
        std::size_t to = from;
        while (Accepts(item, to)) ++to;
        for (;; --to) {
            if (const End end = Match(to, rest); end || to == from) return end;
        }
    }

    End Shortest(std::size_t at, std::string_view item, std::string_view rest) {
        for (;; ++at) {
            if (const End end = Match(at, rest); end || !Accepts(item, at)) return end;
        }
    }

    // The capture is listed only while the rest is matched, so a failed attempt leaves the list as
    // it was.
    End OpenCapture(std::size_t at, std::string_view pattern) {
        const bool isPosition = pattern.starts_with("()");
        m_captures.push_back({at, isPosition ? End(at) : std::nullopt, isPosition});
        const End end = Match(at, pattern.substr(isPosition ? 2 : 1));
        m_captures.pop_back();
        return end;
    }

    // Closes the last capture still open: in "((a)b)" the first ')' ends the second one. It is
    // opened again on return, so that another attempt can close it elsewhere.
    End CloseCapture(std::size_t at, std::string_view rest) {
        std::size_t count = m_captures.size();
        while (count > 0 && m_captures[count - 1].end) --count;
        if (count == 0) throw BadPattern{};
        m_captures[count - 1].end = at;
        const End end = Match(at, rest);
        m_captures[count - 1].end.reset();
        return end;
    }

    // Takes %b, %f or a back reference off the pattern, and moves `at` over its match. False for anything else.
    bool MatchEscape(End& at, std::string_view& pattern) {
        if (pattern.size() < 2 || pattern.front() != '%') return false;
        const char letter = pattern[1];
        const std::string_view rest = pattern.substr(2);
        if (letter == 'b') {
            if (rest.size() < 2) throw BadPattern{};
            at = Balanced(*at, rest[0], rest[1]);
            pattern = rest.substr(2);
        } else if (letter == 'f') {
            if (!rest.starts_with('[')) throw BadPattern{};
            const std::string_view set = FirstItem(rest);
            if (!IsFrontier(*at, set)) at.reset();
            pattern = rest.substr(set.size());
        } else if (letter >= '0' && letter <= '9') {
            // %1 is index 0. For %0 the index wraps to a huge value, which the size test rejects.
            const auto index = static_cast<std::size_t>(letter - '1');
            if (index >= m_captures.size() || !m_captures[index].end) throw BadPattern{};
            const Capture& capture = m_captures[index];
            at = capture.isPosition ? std::nullopt
                                    : MatchPlain(*at, m_subject.substr(capture.start, *capture.end - capture.start));
            pattern = rest;
        } else {
            return false;
        }
        return true;
    }

    // `close` is tested first, so %b with two equal characters ends at the next one. For %b() on
    // "(a(b))c" the depth goes 1, 2, 1, 0 and the result is 6.
    End Balanced(std::size_t at, char open, char close) {
        if (at >= m_subject.size() || m_subject[at] != open) return std::nullopt;
        for (std::size_t depth = 1; ++at < m_subject.size(); Count(1)) {
            if (m_subject[at] == close) {
                if (--depth == 0) return at + 1;
            } else if (m_subject[at] == open) {
                ++depth;
            }
        }
        return std::nullopt;
    }

    bool IsFrontier(std::size_t at, std::string_view set) {
        Count(set.size());
        // Both ends of the subject count as '\0', so %f[%a] can match at the very first letter.
        const char before = at == 0 ? '\0' : m_subject[at - 1];
        const char here = at == m_subject.size() ? '\0' : m_subject[at];
        return !IsInSet(static_cast<unsigned char>(before), set) && IsInSet(static_cast<unsigned char>(here), set);
    }

    std::string_view m_subject;
    const std::function<void(std::int64_t)>& m_charge;
    std::vector<Capture> m_captures;
    std::int64_t m_steps = 0;
    int m_depth = 0;
};

}  // namespace

void ChargeSearch(std::string_view subject, std::string_view pattern, std::size_t start, Search search,
                  const std::function<void(std::int64_t)>& charge) {
    const bool plain = search == Search::Plain ||
                       (search == Search::Find && pattern.find_first_of(kSpecialCharacters) == std::string_view::npos);
    // For gmatch a '^' is no anchor and stays in the pattern as a character.
    const bool anchored = !plain && search != Search::GMatch && pattern.starts_with('^');
    const bool findsAll = search == Search::GMatch || search == Search::GSub;
    if (anchored) pattern.remove_prefix(1);

    Rehearsal rehearsal(subject, charge);
    try {
        Rehearsal::End lastEnd;
        for (std::size_t at = start; at <= subject.size();) {
            rehearsal.Count(1);
            const Rehearsal::End end = plain ? rehearsal.MatchPlain(at, pattern) : rehearsal.Match(at, pattern);
            if (anchored || (end && !findsAll)) break;
            // As in the library, a match that ends where the last one did is passed over.
            const bool found = end && end != lastEnd;
            // With "%a*" on "ab", the first match ends at 2. The next is empty and ends at 2
            // again, so `at` moves to 3 and the loop ends; without that step it would stay at 2.
            at = found ? *end : at + 1;
            if (found) lastEnd = end;
        }
    } catch (const BadPattern&) {
        // The library stops at the same place, with a message for the author.
    }
    // Pays what is left below a full portion, after a bad pattern too.
    rehearsal.Pay();
}

}  // namespace odb::script
