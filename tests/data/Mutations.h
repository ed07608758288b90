#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace cricket::test {

inline std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

/// `text` after one to three random injuries, of the kinds that a bad disk or a curious user inflicts.
inline std::string mutated(std::string text, Random& random) {
    static constexpr std::string_view kMarks[] = {"<",    ">",   "\"", "'",  " ",        "/>",
                                                  "</a>", "<a>", "<?", "<!", "<![CDATA["};
    static constexpr std::string_view kNumbers[] = {"-1", "-2", "0",          "3",    "10",
                                                    "11", "26", "2147483647", "1e99", "nan"};
    for (int injuries = random.range(1, 4); injuries > 0; --injuries) {
        const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size())));
        const auto length = static_cast<std::size_t>(random.range(1, 400));
        const std::size_t digit = text.find_first_of("0123456789", at);
        switch (random.range(0, 10)) {
            case 0: text[at] = static_cast<char>(random.range(0, 256)); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text.insert(at, random.pick(kMarks)); break;
            case 4: text.insert(at, repeated("<a>", static_cast<int>(length))); break;
            default:
                if (digit != std::string::npos) text.replace(digit, 1, random.pick(kNumbers));
        }
    }
    return text;
}

/// `text` with the first `from` changed to `to`. Throws when there is none.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace cricket::test
