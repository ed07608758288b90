/*
 * Pairs a `spell` overload, which gives the stored text of a value, with a `read` overload that
 * turns such text back. Numbers are parsed and then held to a range by `figure`. Hands, stump
 * sides and bowling types go through `choice`, which compares the text with what `spell` writes,
 * so one spelling serves both directions. Those helpers throw an `XMLError` that quotes the text.
 */
#include "data/xml/XMLValues.h"

#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "data/xml/XMLNode.h"

namespace cricket::xml {
namespace {

constexpr int kLargestFigure = 1'000'000;

[[noreturn]] void throwBadValue(std::string_view text, std::string_view expected) {
    throw XMLError('"' + std::string(text) + "\" is not " + std::string(expected));
}

template <class Number>
Number figure(std::optional<Number> parsed, std::string_view text) {
    // Both limits are allowed: 1000000 passes and 1000001 throws. Text that didn't parse gives the
    // same error.
    if (!parsed || *parsed < -kLargestFigure || *parsed > kLargestFigure) throwBadValue(text, "a cricket figure");
    return *parsed;
}

/// The one of `choices` that is spelt `text`; none for the empty text.
template <class Term>
std::optional<Term> choice(std::string_view text, std::initializer_list<Term> choices, std::string_view expected) {
    if (text.empty()) return std::nullopt;
    // Held as an optional so that it fits the `spell` overloads for optional terms and can be
    // returned as it is.
    for (std::optional<Term> term : choices) {
        if (spell(term) == text) return term;
    }
    throwBadValue(text, expected);
}

}  // namespace

std::string spell(int value) {
    return std::to_string(value);
}

std::string spell(float value) {
    return decimalText(value);
}

std::string_view spell(bool value) {
    return value ? "True" : "False";
}

// The view points into the caller's string and is valid only while that string lives unchanged.
std::string_view spell(const std::string& value) {
    return value;
}

std::string_view spell(Difficulty value) {
    return toText(value);
}

std::string_view spell(std::optional<Hand> value) {
    if (!value) return "";
    return *value == Hand::Left ? "L" : "R";
}

std::string_view spell(std::optional<StumpSide> value) {
    return value ? toText(*value) : "";
}

std::string spell(std::optional<BowlingType> value) {
    // Stores the enumerator's number, so renumbering `BowlingType` would change what existing
    // texts mean.
    return value ? spell(static_cast<int>(*value)) : "";
}

void read(std::string_view text, int& value) {
    // Assigned only after the checks, so a throw leaves `value` as it was.
    value = figure(parseInt(text), text);
}

void read(std::string_view text, float& value) {
    value = figure(parseFloat(text), text);
}

void read(std::string_view text, bool& value) {
    // Any mix of cases is accepted, such as "TRUE", though `spell` writes only "True" and "False".
    const std::string word = toLower(text);
    if (word != "true" && word != "false") throwBadValue(text, "True or False");
    value = word == "true";
}

void read(std::string_view text, std::string& value) {
    value = text;
}

void read(std::string_view text, Difficulty& value) {
    value = parseDifficulty(text);
}

void read(std::string_view text, std::optional<Hand>& value) {
    // The match is exact: "L" is a hand, but "l" throws.
    value = choice(text, {Hand::Left, Hand::Right}, "a hand");
}

void read(std::string_view text, std::optional<StumpSide>& value) {
    value = choice(text, {StumpSide::Left, StumpSide::Right}, "a side of the stumps");
}

void read(std::string_view text, std::optional<BowlingType>& value) {
    using enum BowlingType;
    // Compared as text, not as a number, so a leading zero or a space makes it throw. A new
    // bowling type has to be added to this list, or its number is refused.
    value = choice(text, {Fast, OffSpin, LegSpin, Medium}, "a bowling type");
}

}  // namespace cricket::xml
