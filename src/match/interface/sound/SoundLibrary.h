#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cricket {

class Random;

/// Resource paths, without an extension.
namespace sounds {
inline constexpr std::string_view kButton = "Sound/ButtonSound";
inline constexpr std::string_view kCoin = "Sound/CoinSound";
inline constexpr std::string_view kCrowd = "Sound/CrowdSound";
inline constexpr std::string_view kMenuMusic = "Sound/music";
inline constexpr std::string_view kBat = "Sound/BatSound";
inline constexpr std::string_view kWheel = "Sound/wheel";
inline constexpr std::string_view kThemeSong = "Sound/KESTRAV English Comentary/KESTRAV SONG/ict";
}  // namespace sounds

/// The clip of an effect such as "Bat" or "Cheer"; none for an unknown name.
std::optional<std::string> effectClip(std::string_view name);

/// One of the lines for a moment such as "four" or "Wide", each as likely as the next; none for an unknown name.
std::optional<std::string> commentaryClip(std::string_view name, Random& random);

/// Every clip that the game can ask for, once each.
std::vector<std::string> everySoundClip();

}  // namespace cricket
