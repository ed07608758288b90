#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/MatchTerms.h"

// How each kind of value is spelt in the game's XML. Nothing is escaped, and a value that is none is left empty.
namespace cricket::xml {

std::string spell(int value);
std::string spell(float value);
std::string_view spell(bool value);  ///< "True" or "False".
std::string_view spell(const std::string& value);
std::string_view spell(Difficulty value);
std::string_view spell(std::optional<Hand> value);  ///< "L" or "R".
std::string_view spell(std::optional<StumpSide> value);
std::string spell(std::optional<BowlingType> value);

// Each throws `XMLError` when `text` spells no such value. No figure in cricket comes near a million, so a larger
// number counts as damage: whatever is read can be added and multiplied without overflow.
void read(std::string_view text, int& value);
void read(std::string_view text, float& value);
void read(std::string_view text, bool& value);
void read(std::string_view text, std::string& value);
void read(std::string_view text, Difficulty& value);
void read(std::string_view text, std::optional<Hand>& value);
void read(std::string_view text, std::optional<StumpSide>& value);
void read(std::string_view text, std::optional<BowlingType>& value);

/// Appends ` name="value"`.
template <class Value>
void appendAttribute(std::string& document, std::string_view name, const Value& value) {
    document.append(" ").append(name).append("=\"").append(spell(value)).append("\"");
}

}  // namespace cricket::xml
