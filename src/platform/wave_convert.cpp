// Converting a clip's samples to a device's format, with SDL.
#include "wave.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>

namespace platform::wave {
namespace {

SDL_AudioFormat sdlFormat(Sample s) {
    switch (s) {
    case Sample::u8: return AUDIO_U8;
    case Sample::s16: return AUDIO_S16LSB;
    case Sample::s32: return AUDIO_S32LSB;
    case Sample::f32: return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

}  // namespace

std::vector<std::uint8_t> convert(const Pcm& pcm, const Format& to, std::size_t maxBytes) {
    const Format& from = pcm.format;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sdlFormat(from.sample), static_cast<Uint8>(from.channels), from.rate,
                          sdlFormat(to.sample), static_cast<Uint8>(to.channels), to.rate) < 0)
        return {};

    // SDL converts in place in a buffer len_mult times the input; cut the input so that fits.
    const std::size_t frame = static_cast<std::size_t>(from.frameBytes());
    const std::size_t mult = static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    const std::size_t limit = std::min<std::size_t>(maxBytes, SDL_MAX_SINT32) / mult / frame * frame;
    const std::size_t inBytes = std::min(pcm.samples.size(), limit);
    if (inBytes == 0) return {};

    std::vector<std::uint8_t> buffer(inBytes * mult);
    std::memcpy(buffer.data(), pcm.samples.data(), inBytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
    buffer.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : inBytes);
    // Keep whole frames of the output, so a player never leaves a sample half written.
    const std::size_t outFrame = static_cast<std::size_t>(to.frameBytes());
    buffer.resize(buffer.size() / outFrame * outFrame);
    return buffer;
}

}  // namespace platform::wave
