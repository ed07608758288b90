/*
 * Cuts a clip file into words once, in the constructor, then hands them out in order. Each word is
 * a view into the text with the line it began on, and one index marks the next. Looking ahead
 * leaves that index alone and taking moves it on, so a caller can test a word before committing to
 * it.
 */
#include "content/motion/Words.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace cricket::motion {
namespace {

bool isSpace(char letter) {
    return letter == ' ' || letter == '\n' || letter == '\t' || letter == '\r';
}

// The whole word must parse: "12" passes, but "12cm" stops at the "c" and counts as no number.
std::optional<float> numberIn(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace

Words::Words(std::string fileName, std::string_view text) : fileName_(std::move(fileName)) {
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '\n') {
            ++line;
        } else if (text[at] == '#') {
            // Stops on the newline itself, so that the next round counts it. In a last line
            // without one, end becomes npos and the loop finishes.
            end = text.find('\n', at);
        } else if (text[at] == '"') {
            end = std::min(text.find('"', at + 1), text.size());
            words_.push_back({text.substr(at + 1, end - at - 1), line});
            ++end;
        } else if (!isSpace(text[at])) {
            while (end < text.size() && !isSpace(text[end])) ++end;
            words_.push_back({text.substr(at, end - at), line});
        }
        at = end;
    }
}

std::string_view Words::peek() const {
    return done() ? std::string_view{} : words_[next_].text;
}

bool Words::atNumber() const {
    return numberIn(peek()).has_value();
}

std::string_view Words::take() {
    if (done()) fail("the file ends too soon");
    return words_[next_++].text;
}

bool Words::accept(std::string_view word) {
    if (peek() != word) return false;
    ++next_;
    return true;
}

float Words::number() {
    const std::string_view word = take();
    const std::optional<float> value = numberIn(word);
    if (!value) fail(fmt::format("expected a number, found '{}'", word));
    return *value;
}

Vec4 Words::numbers(int required, int allowed) {
    Vec4 values{0};
    // With required 1 and allowed 3, "2 5 walk" gives 2, 5, 0 and leaves "walk" for the next
    // reader.
    for (int index = 0; index < allowed && (index < required || atNumber()); ++index) values[index] = number();
    return values;
}

void Words::fail(std::string_view problem) const {
    // number() has taken the bad word by the time it fails, so the line wanted is that of the word
    // before next_.
    const int line = next_ == 0 ? 1 : words_[next_ - 1].line;
    throw std::runtime_error(fmt::format("{}:{}: {}", fileName_, line, problem));
}

}  // namespace cricket::motion
