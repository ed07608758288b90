/*
 * Turns the match enums into their stored words and back. The parsers keep no words of their own:
 * termCalled compares the text with toText of each candidate, so a changed word changes writing
 * and reading together, and texts stored under the old word no longer match.
 */
#include "data/MatchTerms.h"

#include <initializer_list>

namespace cricket {
namespace {

template <class Term>
std::optional<Term> termCalled(std::string_view text, std::initializer_list<Term> terms) {
    for (Term term : terms) {
        // The match is exact, case included: "Easy" does not find Difficulty::Easy.
        if (toText(term) == text) return term;
    }
    return std::nullopt;
}

}  // namespace

std::string_view toText(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
        // There is no default case, which lets a compiler warn when a new difficulty has no word.
        case Difficulty::Unset: break;
    }
    return "";
}

std::string_view toText(Side side) {
    return side == Side::User ? "user" : "computer";
}

std::string_view toText(Hand hand) {
    return hand == Hand::Left ? "left" : "right";
}

std::string_view toText(StumpSide side) {
    return side == StumpSide::Left ? "left" : "right";
}

std::string_view toText(SuperOverSide side) {
    return side == SuperOverSide::Bat ? "bat" : "bowl";
}

std::string_view toText(BowlerKind kind) {
    if (kind == BowlerKind::Spin) return "spin";
    return kind == BowlerKind::Fast ? "fast" : "medium";
}

Difficulty parseDifficulty(std::string_view text) {
    // Unset is not among the candidates because it is already the result when none of them
    // matches.
    return termCalled(text, {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}).value_or(Difficulty::Unset);
}

std::optional<Hand> parseHand(std::string_view text) {
    // A new value must be added to this list as well as to toText, or its stored word reads back
    // as nullopt.
    return termCalled(text, {Hand::Left, Hand::Right});
}

std::optional<StumpSide> parseStumpSide(std::string_view text) {
    return termCalled(text, {StumpSide::Left, StumpSide::Right});
}

std::optional<BowlerKind> parseBowlerKind(std::string_view text) {
    return termCalled(text, {BowlerKind::Fast, BowlerKind::Medium, BowlerKind::Spin});
}

}  // namespace cricket
