#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace cricket::motion {

/// A clip file as a run of words. Line breaks are only spaces, "#" starts a comment, and a word in double quotes may
/// hold spaces. Every failure is a std::runtime_error that names the file and the line.
class Words {
public:
    /// `text` must outlive this and every word taken from it.
    Words(std::string fileName, std::string_view text);

    [[nodiscard]] bool done() const { return next_ == words_.size(); }
    /// The next word, or nothing at the end.
    [[nodiscard]] std::string_view peek() const;
    [[nodiscard]] bool atNumber() const;

    std::string_view take();
    /// Takes the next word only if it is this one.
    bool accept(std::string_view word);
    float number();
    /// At least `required` and at most `allowed` numbers; those left out are 0.
    Vec4 numbers(int required, int allowed);

    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Word {
        std::string_view text;
        int line;
    };

    std::string fileName_;
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace cricket::motion
