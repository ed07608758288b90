#pragma once

#include <string_view>

/// The game's pages on the web. An address stays empty until the page exists, and its button says so.
namespace cricket::links {

struct Link {
    std::string_view address;
    std::string_view whenMissing;
};

inline constexpr Link kPrivacyPolicy{"", "PrivacyPolicy is missing!"};
/// Where the game is rated and updated.
inline constexpr Link kGamePage{"", "This game has no store page yet."};
inline constexpr Link kMoreGames{"", "There is no page of more games yet."};

/// Opens it in the browser, or tells the player why not.
void open(const Link& link);

}  // namespace cricket::links
