// Builds RIFF WAVE images byte by byte for the sound tests, well-formed or broken on purpose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wave_images {

inline std::string le16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

inline std::string le32(std::uint32_t v) {
    return le16(static_cast<std::uint16_t>(v & 0xFFFF)) + le16(static_cast<std::uint16_t>(v >> 16));
}

// One chunk; `declared` overrides the size written in its header (to lie about it).
struct Chunk {
    std::string id;
    std::string body;
    std::optional<std::uint32_t> declared = std::nullopt;
};

// "RIFF" <size> "WAVE" and the chunks, each padded to an even size as the format requires.
inline std::string riff(const std::vector<Chunk>& chunks,
                        std::optional<std::uint32_t> declared = std::nullopt) {
    std::string body = "WAVE";
    for (const Chunk& c : chunks) {
        body += c.id + le32(c.declared.value_or(static_cast<std::uint32_t>(c.body.size()))) + c.body;
        if (c.body.size() % 2 == 1) body += '\0';
    }
    return "RIFF" + le32(declared.value_or(static_cast<std::uint32_t>(body.size()))) + body;
}

// The 16-byte body of a plain "fmt " chunk.
inline std::string fmtBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                           std::uint16_t bits) {
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(bits);
}

// The 40-byte body of an extensible "fmt " chunk whose GUID names `subTag`.
inline std::string extensibleFmtBody(std::uint16_t subTag, std::uint16_t channels,
                                     std::uint32_t rate, std::uint16_t bits,
                                     std::string guidTail = std::string(
                                         "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71",
                                         14)) {
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(0) + le16(subTag) +
           guidTail;
}

// 16-bit mono samples that are never silent and never repeat within 4000 samples, so a clip can
// be found again, byte for byte, in what a device wrote. `seed` tells clips apart.
inline std::string pcm16(std::size_t frames, int seed = 1) {
    std::string out;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(seed * 4001 + static_cast<int>(i % 4000) * 7 + 1);
        out += le16(static_cast<std::uint16_t>(v == 0 ? 1 : v));
    }
    return out;
}

// A canonical clip: 16-bit mono PCM at `rate`, with the given samples.
inline std::string mono16(const std::string& samples, std::uint32_t rate = 22050) {
    return riff({{"fmt ", fmtBody(1, 1, rate, 16)}, {"data", samples}});
}

}  // namespace wave_images
