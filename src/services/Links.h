#pragma once

#include <string_view>

/// The game's pages on the web. An address stays empty until the page exists, and its button says so.
namespace cricket::links {

struct Link {
    std::string_view address;
    std::string_view whenMissing;
};

/// What the buttons say while the privacy policy and the store page have no address yet. The addresses themselves
/// are set on the ad manager and on the splash loader.
inline constexpr std::string_view kPolicyMissing = "PrivacyPolicy is missing!";
inline constexpr std::string_view kGamePageMissing = "This game has no store page yet.";

/// Where the game is rated.
inline constexpr Link kGamePage{"", kGamePageMissing};
inline constexpr Link kMoreGames{"", "There is no page of more games yet."};

/// Opens `address` in the browser, or tells the player why not: `whenMissing` while it is empty.
void open(std::string_view address, std::string_view whenMissing);
inline void open(const Link& link) {
    open(link.address, link.whenMissing);
}

}  // namespace cricket::links
