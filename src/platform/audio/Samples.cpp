/*
 * Decodes a whole Ogg Vorbis file from memory into interleaved stereo floats. Empty, damaged or
 * unsuitable input gives nullopt, never part of a sound.
 */
#include "platform/audio/Samples.h"

#include <memory>

#include <SDL_rwops.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace cricket::platform {
namespace {

constexpr int kFramesPerRead = 4096;

SDL_RWops* asStream(void* source) {
    return static_cast<SDL_RWops*>(source);
}

constexpr ov_callbacks kReadFromStream{
    .read_func = [](void* to, size_t size, size_t count,
                    void* from) { return SDL_RWread(asStream(from), to, size, count); },
    .seek_func = [](void* in, ogg_int64_t offset,
                    int origin) { return SDL_RWseek(asStream(in), offset, origin) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* in) { return static_cast<long>(SDL_RWtell(asStream(in))); },
};

std::optional<Samples> readAll(OggVorbis_File& file) {
    const vorbis_info& format = *ov_info(&file, -1);
    // Nothing is resampled or mixed down here, so another rate or more than two channels is
    // refused.
    if (ov_streams(&file) != 1 || format.rate != kSampleRate || format.channels > kStereo) return std::nullopt;

    Samples samples;
    float** channels = nullptr;
    // Zero marks the end and stops the loop; a negative count is an error and discards what was
    // read.
    while (const long frames = ov_read_float(&file, &channels, kFramesPerRead, nullptr)) {
        if (frames < 0) return std::nullopt;
        for (long frame = 0; frame < frames; ++frame) {
            samples.push_back(channels[0][frame]);
            // For mono the index is 0 again, so the one channel goes to both sides.
            samples.push_back(channels[format.channels - 1][frame]);
        }
    }
    if (samples.empty()) return std::nullopt;
    samples.shrink_to_fit();
    return samples;
}

}  // namespace

// SDL_mixer's own loader holds the audio lock while it decodes, which would interrupt whatever is playing and stall
// the next frame that asks for a sound.
std::optional<Samples> decodeOgg(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // The stream reads the caller's bytes in place, so they must last until decoding ends. With no
    // close callback, ov_clear leaves the stream to this pointer, which closes it once.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    OggVorbis_File file;
    if (!stream || ov_open_callbacks(stream.get(), &file, nullptr, 0, kReadFromStream) != 0) return std::nullopt;
    std::optional<Samples> samples = readAll(file);
    ov_clear(&file);
    return samples;
}

}  // namespace cricket::platform
