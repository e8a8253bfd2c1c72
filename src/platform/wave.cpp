// Reading RIFF WAVE images from memory, bounded by the bytes present.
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

// The sample format for a WAVE tag and sample width, if we play it.
std::optional<Sample> sampleFormat(std::uint16_t tag, std::uint16_t bits) {
    if (tag == tagPcm && bits == 8) return Sample::u8;  // 8-bit WAVE samples are unsigned
    if (tag == tagPcm && bits == 16) return Sample::s16;
    if (tag == tagPcm && bits == 32) return Sample::s32;
    if (tag == tagFloat && bits == 32) return Sample::f32;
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

int sampleBytes(Sample s) {
    switch (s) {
    case Sample::u8: return 1;
    case Sample::s16: return 2;
    default: return 4;
    }
}

int Format::frameBytes() const { return sampleBytes(sample) * channels; }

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

std::vector<float> toFloat(const Pcm& pcm) {
    const std::string_view b = pcm.samples;
    const std::size_t size = static_cast<std::size_t>(sampleBytes(pcm.format.sample));
    std::vector<float> out;
    out.reserve(b.size() / size);
    for (std::size_t at = 0; at + size <= b.size(); at += size) {
        switch (pcm.format.sample) {
        case Sample::u8: out.push_back((static_cast<unsigned char>(b[at]) - 128) / 128.0f); break;
        case Sample::s16: out.push_back(static_cast<std::int16_t>(le16(b, at)) / 32768.0f); break;
        case Sample::s32:
            out.push_back(static_cast<float>(static_cast<std::int32_t>(le32(b, at)) / 2147483648.0));
            break;
        case Sample::f32: {
            const std::uint32_t bits = le32(b, at);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            out.push_back(f);
            break;
        }
        }
    }
    return out;
}

}  // namespace platform::wave
