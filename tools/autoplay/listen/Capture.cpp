/*
 * Reads a recording of raw stereo floats and answers questions about it: how loud it is, how often
 * it clips, where a clip starts and how strongly it was played. Finding and gain both work on a
 * mono mix made once on loading, while the clipping count uses the stereo samples. find() slides
 * the first audible second of a clip along the recording and scores each place independently of
 * volume. gainOf() needs the start frame, which find() can supply.
 */
#include "autoplay/listen/Capture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <numeric>

#include "autoplay/Session.h"

namespace cricket::autoplay {
namespace {

using platform::kSampleRate;
using platform::kStereo;
using platform::Samples;

/// Long enough to tell one roar of the crowd from another.
constexpr std::size_t kOpeningFrames = kSampleRate;
/// 60 dB under full scale.
constexpr float kAudible = 0.001F;

// Averages the two channels, so 0.5 on the left and 0.1 on the right give 0.3. Sound in opposite
// phase cancels out.
std::vector<float> mono(const Samples& stereo) {
    std::vector<float> centre(stereo.size() / kStereo);
    for (std::size_t frame = 0; frame < centre.size(); ++frame) {
        centre[frame] = (stereo[kStereo * frame] + stereo[kStereo * frame + 1]) / 2;
    }
    return centre;
}

using Spectrum = std::vector<std::complex<double>>;

/// In place, the length a power of two; `inverse` without the division by the length.
void fourier(Spectrum& values, bool inverse) {
    const std::size_t length = values.size();
    // Puts the values in bit-reversed order, as the passes below expect. `j` counts along with `i`
    // but with its bits mirrored: of 8 values, 1 (001) changes places with 4 (100). The test `i <
    // j` swaps each pair once; without it the second swap would undo the first.
    for (std::size_t i = 1, j = 0; i < length; ++i) {
        std::size_t bit = length >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms of half the span into one of the full span, until a single one
    // covers everything.
    for (std::size_t span = 2; span <= length; span <<= 1) {
        const double angle = (inverse ? 2 : -2) * std::numbers::pi / static_cast<double>(span);
        const std::complex<double> turn{std::cos(angle), std::sin(angle)};
        for (std::size_t block = 0; block < length; block += span) {
            std::complex<double> twiddle = 1;
            for (std::size_t k = 0; k < span / 2; ++k, twiddle *= turn) {
                const std::complex<double> even = values[block + k];
                const std::complex<double> odd = values[block + k + span / 2] * twiddle;
                values[block + k] = even + odd;
                values[block + k + span / 2] = even - odd;
            }
        }
    }
}

/// For each lag at which `pattern` fits wholly inside `signal`, the sum of their products.
std::vector<double> crossCorrelation(const std::vector<float>& signal, const std::vector<float>& pattern) {
    // Padded to at least both lengths together, because the transform treats its input as circular
    // and the end would otherwise wrap round into the first lags. A signal of 5 and a pattern of 3
    // use 8 values and give 3 lags.
    const std::size_t length = std::bit_ceil(signal.size() + pattern.size());
    Spectrum heard(length);
    Spectrum wanted(length);
    std::ranges::copy(signal, heard.begin());
    std::ranges::copy(pattern, wanted.begin());
    fourier(heard, false);
    fourier(wanted, false);
    // The conjugate makes this a correlation; a plain product would give a convolution, with the
    // pattern reversed.
    for (std::size_t i = 0; i < length; ++i) heard[i] *= std::conj(wanted[i]);
    fourier(heard, true);
    // The pattern must not be longer than the signal, or this unsigned subtraction wraps round.
    std::vector<double> products(signal.size() - pattern.size() + 1);
    for (std::size_t lag = 0; lag < products.size(); ++lag)
        products[lag] = heard[lag].real() / static_cast<double>(length);
    return products;
}

}  // namespace

// Full scale is 0 and 0.001 is -60. Silence has no logarithm, so it gets -200 instead.
double dbfs(float level) {
    return level > 0 ? 20 * std::log10(level) : -200;
}

Levels levelsOf(const Samples& samples) {
    Levels levels;
    double power = 0;
    for (const float sample : samples) {
        levels.peak = std::max(levels.peak, std::abs(sample));
        power += static_cast<double>(sample) * sample;
    }
    if (!samples.empty()) levels.rms = static_cast<float>(std::sqrt(power / static_cast<double>(samples.size())));
    return levels;
}

Capture::Capture(const std::string& file) {
    std::ifstream in{file, std::ios::binary | std::ios::ate};
    if (!in) throw Failure("nothing was heard: there is no " + file);
    const auto bytes = static_cast<std::size_t>(in.tellg());
    // Rounds down to whole stereo frames: 20 bytes are 5 floats, of which 4 are kept.
    samples_.resize(bytes / sizeof(float) / kStereo * kStereo);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(samples_.data()), static_cast<std::streamsize>(samples_.size() * sizeof(float)));
    mono_ = mono(samples_);
}

// Counts single samples, so a frame that clips on both channels counts twice.
std::size_t Capture::clipped() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(samples_, [](float sample) { return std::abs(sample) >= 1; }));
}

std::optional<Found> Capture::find(const Samples& clip, std::size_t earliest, std::size_t latest) const {
    const std::vector<float> sound = mono(clip);
    // Leading silence would match any quiet stretch, so the comparison begins at the first audible
    // sample. The number of frames skipped is kept in `offset`.
    const auto opens = std::ranges::find_if(sound, [](float sample) { return std::abs(sample) >= kAudible; });
    if (opens == sound.end()) return std::nullopt;
    const auto offset = static_cast<std::size_t>(opens - sound.begin());
    const std::vector<float> opening{
        opens, opens + static_cast<std::ptrdiff_t>(std::min(kOpeningFrames, sound.size() - offset))};

    // Where the opening would be heard, for every start in the range.
    const std::size_t from = earliest + offset;
    // The opening must fit even at the earliest start. With 100 silent frames and an earliest
    // start of 1000, the search begins at frame 1100.
    if (from + opening.size() > frames()) return std::nullopt;
    // Reaches just far enough for a clip that starts at `latest` itself, or to the end of the
    // recording.
    const std::size_t to = std::min(latest + offset + opening.size(), frames());
    const std::vector<float> stretch{mono_.begin() + static_cast<std::ptrdiff_t>(from),
                                     mono_.begin() + static_cast<std::ptrdiff_t>(to)};
    const std::vector<double> products = crossCorrelation(stretch, opening);

    // Running sums of squares, so the energy of any window is one subtraction. Samples 1, 2, 3
    // give 0, 1, 5, 14, and the last two together have 14 - 1 = 13.
    std::vector<double> energy(stretch.size() + 1);
    for (std::size_t i = 0; i < stretch.size(); ++i)
        energy[i + 1] = energy[i] + static_cast<double>(stretch[i]) * stretch[i];
    const double openingNorm = std::sqrt(std::inner_product(opening.begin(), opening.end(), opening.begin(), 0.0));

    std::optional<Found> best;
    for (std::size_t lag = 0; lag + opening.size() <= stretch.size(); ++lag) {
        const double heardNorm = std::sqrt(std::max(energy[lag + opening.size()] - energy[lag], 0.0));
        // Dividing by the norm of a nearly silent window would turn faint noise into a high score.
        if (heardNorm < kAudible) continue;
        // Dividing by both norms removes the volume: a perfect copy scores about 1 however loud it
        // was played.
        const auto likeness = static_cast<float>(products[lag] / (heardNorm * openingNorm));
        // Lag 0 already includes the skipped silence, so adding `earliest` gives the start of the
        // whole clip. Of equal scores the earliest stays.
        if (!best || likeness > best->likeness) best = Found{earliest + lag, likeness};
    }
    return best;
}

// The gain that fits the clip to the recording with the least squared error. If 1 and 2 are
// expected and 0.5 and 1 are heard, it is 2.5 / 5 = 0.5. Other sounds that don't resemble the clip
// tend to average out.
std::optional<float> Capture::gainOf(const Samples& clip, std::size_t start, std::size_t from, std::size_t to,
                                     bool loops) const {
    const std::vector<float> sound = mono(clip);
    double together = 0;
    double alone = 0;
    // Never begins before `start`, as the unsigned `frame - start` would wrap round.
    for (std::size_t frame = std::max(from, start); frame < std::min(to, frames()); ++frame) {
        const std::size_t into = frame - start;
        if (!loops && into >= sound.size()) break;
        // A looping clip begins again at its end: frame 250 of a clip of 100 is compared with its
        // frame 50.
        const float expected = sound[into % sound.size()];
        together += static_cast<double>(mono_[frame]) * expected;
        alone += static_cast<double>(expected) * expected;
    }
    // Nothing to compare with: the range and the clip don't overlap, or the clip is silent there.
    if (alone == 0) return std::nullopt;
    return static_cast<float>(together / alone);
}

}  // namespace cricket::autoplay
