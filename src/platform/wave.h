// Reads the samples out of a RIFF WAVE image held in memory, and turns them into the format an
// audio device asks for. Nothing here needs a device, so it can be tested and fuzzed alone.
// The reader is standard C++ (the browser edition decodes with it too); only convert() needs SDL.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::wave {

// One sample as a WAVE file stores it, little-endian: unsigned 8-bit, signed 16- or 32-bit
// integer, or 32-bit float.
enum class Sample : std::uint8_t { u8, s16, s32, f32 };
int sampleBytes(Sample s);

// A sample layout: sample format, interleaved channels, frames per second.
struct Format {
    Sample sample = Sample::s16;
    int channels = 1;
    int rate = 22050;

    int frameBytes() const;
    friend bool operator==(const Format&, const Format&) = default;
};

// The playable part of a clip: its format and whole frames of samples, viewed inside the clip.
struct Pcm {
    Format format;
    std::string_view samples;

    std::chrono::microseconds duration() const;
};

// The clip's samples, or nothing when it is not a WAVE image we can play: not RIFF WAVE, no
// format or data chunk, a format other than 8/16/32-bit integer or 32-bit float PCM (plain or
// extensible), 0 or more than 8 channels, a rate outside 1000..384000 Hz, or no whole frame of
// data. Every size the header
// declares is bounded by the bytes that are there, so a clip cut short plays what it holds.
std::optional<Pcm> parse(std::string_view clip);
// The samples are a view into the clip, so the clip must outlive them: no temporaries.
std::optional<Pcm> parse(const std::string&& clip) = delete;

// The samples as floats in -1..1, still interleaved, at the clip's own rate: what a browser's
// audio buffer takes.
std::vector<float> toFloat(const Pcm& pcm);

// The samples converted to the given format (empty if SDL cannot convert them). Output beyond
// maxBytes is never made: a longer clip is cut to the frames that fit.
inline constexpr std::size_t maxConvertedBytes = std::size_t{64} << 20;
std::vector<std::uint8_t> convert(const Pcm& pcm, const Format& to,
                                  std::size_t maxBytes = maxConvertedBytes);

}  // namespace platform::wave
