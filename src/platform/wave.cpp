// Reading RIFF WAVE images from memory, bounded by the bytes present, and converting their samples.
#include "wave.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::wave {
namespace {

// Format tags of the "fmt " chunk that we can play.
constexpr std::uint16_t tagPcm = 0x0001;
constexpr std::uint16_t tagFloat = 0x0003;
constexpr std::uint16_t tagExtensible = 0xFFFE;

// An extensible format names its real tag in the first two bytes of a GUID whose other
// fourteen bytes are fixed.
constexpr std::array<unsigned char, 14> extensibleGuidTail = {
    0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Rates outside this range are not sound a person hears from a game, and very low ones would
// make conversion blow a few bytes up into a huge buffer.
constexpr std::uint32_t minRate = 1000;
constexpr std::uint32_t maxRate = 384000;
constexpr std::uint16_t maxChannels = 8;  // what SDL can convert

std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(le16(b, at)) |
           static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

// The SDL sample format for a WAVE tag and sample width, if we play it.
std::optional<SDL_AudioFormat> sampleFormat(std::uint16_t tag, std::uint16_t bits) {
    if (tag == tagPcm && bits == 8) return AUDIO_U8;  // 8-bit WAVE samples are unsigned
    if (tag == tagPcm && bits == 16) return AUDIO_S16LSB;
    if (tag == tagPcm && bits == 32) return AUDIO_S32LSB;
    if (tag == tagFloat && bits == 32) return AUDIO_F32LSB;
    return std::nullopt;
}

std::optional<Format> parseFormat(std::string_view fmt) {
    if (fmt.size() < 16) return std::nullopt;
    std::uint16_t tag = le16(fmt, 0);
    const std::uint16_t channels = le16(fmt, 2);
    const std::uint32_t rate = le32(fmt, 4);
    const std::uint16_t bits = le16(fmt, 14);
    if (tag == tagExtensible) {
        // cbSize, valid bits and channel mask come first; the GUID holds the real tag.
        if (fmt.size() < 40) return std::nullopt;
        const std::string_view guidTail = fmt.substr(26, extensibleGuidTail.size());
        if (std::memcmp(guidTail.data(), extensibleGuidTail.data(), guidTail.size()) != 0)
            return std::nullopt;
        tag = le16(fmt, 24);
    }
    const auto sample = sampleFormat(tag, bits);
    if (!sample || channels == 0 || channels > maxChannels || rate < minRate || rate > maxRate)
        return std::nullopt;
    return Format{*sample, channels, static_cast<int>(rate)};
}

}  // namespace

int Format::frameBytes() const {
    return static_cast<int>(SDL_AUDIO_BITSIZE(sample) / 8) * channels;
}

std::chrono::microseconds Pcm::duration() const {
    const auto frames = static_cast<std::int64_t>(samples.size() / format.frameBytes());
    return std::chrono::microseconds(frames * 1'000'000 / format.rate);
}

std::optional<Pcm> parse(std::string_view clip) {
    if (clip.size() < 12 || clip.substr(0, 4) != "RIFF" || clip.substr(8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF size bounds the chunks; 0 is what some streaming writers leave, meaning "unknown".
    const std::uint64_t riffSize = le32(clip, 4);
    if (riffSize != 0 && riffSize < 4) return std::nullopt;  // too small to hold even "WAVE"
    const std::string_view riff =
        clip.substr(0, riffSize == 0 ? clip.size()
                                     : static_cast<std::size_t>(std::min<std::uint64_t>(
                                           riffSize + 8, clip.size())));

    std::optional<std::string_view> fmt;
    std::optional<std::string_view> data;
    std::size_t at = 12;
    while (at + 8 <= riff.size() && !(fmt && data)) {
        const std::string_view id = riff.substr(at, 4);
        const std::uint64_t declared = le32(riff, at + 4);
        const std::size_t bodyAt = at + 8;
        const std::string_view body = riff.substr(
            bodyAt, static_cast<std::size_t>(std::min<std::uint64_t>(declared, riff.size() - bodyAt)));
        if (id == "fmt " && !fmt) fmt = body;
        if (id == "data" && !data) data = body;
        // Chunks are padded to an even size; a chunk running past the end ends the walk.
        const std::uint64_t next = bodyAt + declared + (declared & 1);
        if (next > riff.size()) break;
        at = static_cast<std::size_t>(next);
    }
    if (!fmt || !data) return std::nullopt;

    const auto format = parseFormat(*fmt);
    if (!format) return std::nullopt;
    const std::size_t frame = static_cast<std::size_t>(format->frameBytes());
    const std::size_t whole = data->size() / frame * frame;
    if (whole == 0) return std::nullopt;
    return Pcm{*format, data->substr(0, whole)};
}

std::vector<std::uint8_t> convert(const Pcm& pcm, const Format& to, std::size_t maxBytes) {
    const Format& from = pcm.format;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.sample, static_cast<Uint8>(from.channels), from.rate,
                          to.sample, static_cast<Uint8>(to.channels), to.rate) < 0)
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
