// Reading WAVE images: what a good clip yields, how sizes are bounded, and which images are refused.
#include "platform/wave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "wave_images.h"

using namespace wave_images;
using platform::wave::Format;
using platform::wave::Sample;
using platform::wave::parse;

TEST(WaveParse, CanonicalClipGivesItsFormatAndExactlyItsSamples) {
    const std::string samples = pcm16(2205);
    // The parsed samples point into the clip's own bytes, as the bounds test below checks by
    // address, so the clip stays in a named variable that outlives the result; passing a temporary
    // to parse would leave the samples dangling.
    const std::string clip = mono16(samples);
    const auto pcm = parse(clip);
    // ASSERT ends the test here when the clip is refused, since the lines below dereference the
    // result.
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->format, (Format{Sample::s16, 1, 22050}));
    EXPECT_EQ(pcm->samples, samples);
    // 2205 frames at 22050 frames a second are exactly a tenth of a second, so no rounding enters
    // the comparison.
    EXPECT_EQ(pcm->duration(), std::chrono::milliseconds(100));
}

TEST(WaveParse, EachPlayableSampleLayout) {
    struct Case {
        const char* name;
        std::string fmt;
        Format expected;
    };
    // Both extensible cases expect the same Format as a plain header would give: the outer tag is
    // 0xFFFE, and the tag that decides is the one at the head of the GUID. The last case is 18
    // bytes long, a plain body followed by an extension size of zero.
    const Case cases[] = {
        {"8-bit unsigned", fmtBody(1, 1, 11025, 8), {Sample::u8, 1, 11025}},
        {"16-bit stereo", fmtBody(1, 2, 44100, 16), {Sample::s16, 2, 44100}},
        {"32-bit integer", fmtBody(1, 1, 48000, 32), {Sample::s32, 1, 48000}},
        {"32-bit float", fmtBody(3, 2, 48000, 32), {Sample::f32, 2, 48000}},
        {"extensible PCM", extensibleFmtBody(1, 2, 22050, 16), {Sample::s16, 2, 22050}},
        {"extensible float", extensibleFmtBody(3, 1, 22050, 32), {Sample::f32, 1, 22050}},
        {"fmt with extra bytes", fmtBody(1, 1, 22050, 16) + le16(0), {Sample::s16, 1, 22050}},
    };
    for (const Case& c : cases) {
        // Ten whole frames of the layout under test, for instance 40 bytes for 16-bit stereo, so
        // nothing is trimmed at the end and the samples must come back complete.
        const std::string samples(static_cast<std::size_t>(c.expected.frameBytes()) * 10, '\x11');
        const std::string clip = riff({{"fmt ", c.fmt}, {"data", samples}});
        const auto pcm = parse(clip);
        // A refusal ends the whole test, not just this round of the loop, so the name tells which
        // case stopped it.
        ASSERT_TRUE(pcm) << c.name;
        EXPECT_EQ(pcm->format, c.expected) << c.name;
        EXPECT_EQ(pcm->samples, samples) << c.name;
    }
}

// The first chunk has a 3-byte body and one pad byte. A reader that stepped over only the 3 bytes
// would take the pad for the start of the next id and miss "fmt ". The odd chunk after the data
// must not disturb samples already found.
TEST(WaveParse, OtherChunksAreSkippedWithTheirPadding) {
    const std::string samples = pcm16(100);
    // An odd-sized chunk is followed by a pad byte that is not part of the next chunk's id.
    const std::string clip = riff({{"LIST", "odd"}, {"fmt ", fmtBody(1, 1, 22050, 16)},
                                   {"fact", le32(100)}, {"data", samples}, {"LIST", "after"}});
    const auto pcm = parse(clip);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, samples);
}

// The frame size is unknown when the data chunk is met, so cutting the samples to whole frames has
// to wait until the format has been read too.
TEST(WaveParse, DataBeforeFormatIsAccepted) {
    const std::string samples = pcm16(100);
    const std::string clip = riff({{"data", samples}, {"fmt ", fmtBody(1, 1, 22050, 16)}});
    const auto pcm = parse(clip);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, samples);
}

// Sizes in the header are believed only as far as the bytes go, and samples end on a whole frame.
TEST(WaveParse, DeclaredSizesAreBoundedByTheBytesPresent) {
    const std::string samples = pcm16(1000);
    const std::string fmt = fmtBody(1, 1, 22050, 16);
    struct Case {
        const char* name;
        std::string clip;
        std::size_t expectedBytes;
    };
    // The samples start at byte 44: 12 bytes of RIFF header, 24 of fmt chunk and 8 of data header.
    // Keeping 301 bytes after that leaves half a 16-bit sample, so 300 are expected. A RIFF size
    // counts from "WAVE", so 4 + 24 + 8 + 100 ends 100 bytes into the samples. Where the declared
    // size is too large, or the RIFF size is zero, all 2000 bytes count.
    const Case cases[] = {
        {"data cut short", mono16(samples).substr(0, 44 + 300), 300},
        {"data cut mid-sample", mono16(samples).substr(0, 44 + 301), 300},
        {"data size past the end", riff({{"fmt ", fmt}, {"data", samples, 0xFFFFFFF0}}), 2000},
        {"RIFF size past the end", riff({{"fmt ", fmt}, {"data", samples}}, 0xFFFFFFF0), 2000},
        {"RIFF size zero (unknown)", riff({{"fmt ", fmt}, {"data", samples}}, 0), 2000},
        {"data declares less than is there", riff({{"fmt ", fmt}, {"data", samples, 600}}), 600},
        {"RIFF size ends inside data", riff({{"fmt ", fmt}, {"data", samples}}, 4 + 24 + 8 + 100),
         100},
    };
    for (const Case& c : cases) {
        const auto pcm = parse(c.clip);
        ASSERT_TRUE(pcm) << c.name;
        EXPECT_EQ(pcm->samples, std::string_view(samples).substr(0, c.expectedBytes)) << c.name;
    }
}

// The browser plays floats: each layout's smallest, zero and largest samples land on -1, 0 and
// just under 1, in the order they are stored.
TEST(WaveToFloat, EachLayoutScalesToUnitRange) {
    struct Case {
        const char* name;
        std::string fmt;
        std::string samples;
        std::vector<float> want;
    };
    const float f = 0.25f;
    std::string floatBytes(sizeof f, '\0');
    std::memcpy(floatBytes.data(), &f, sizeof f);
    // Signed samples are divided by half their range: 0x4000 is 16384 / 32768 = 0.5, and 0xc000,
    // read as signed, gives -0.5. Unsigned bytes are first centred on 128, so 0xff gives 127 /
    // 128. The 8-bit string needs its explicit length, because its first byte is zero and would
    // otherwise end it.
    const Case cases[] = {
        {"8-bit unsigned", fmtBody(1, 1, 8000, 8), std::string("\x00\x80\xff", 3), {-1.0f, 0.0f, 127 / 128.0f}},
        {"16-bit", fmtBody(1, 1, 8000, 16), le16(0x8000) + le16(0) + le16(0x7fff), {-1.0f, 0.0f, 32767 / 32768.0f}},
        {"32-bit integer", fmtBody(1, 1, 8000, 32), le32(0x80000000u) + le32(0x40000000u), {-1.0f, 0.5f}},
        {"32-bit float", fmtBody(3, 1, 8000, 32), floatBytes, {0.25f}},
        {"16-bit stereo stays interleaved", fmtBody(1, 2, 8000, 16), le16(0x4000) + le16(0xc000), {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        // The three 8-bit samples make an odd chunk, which riff pads; the pad must not turn up as
        // a fourth sample.
        const std::string clip = riff({{"fmt ", c.fmt}, {"data", c.samples}});
        const auto pcm = parse(clip);
        ASSERT_TRUE(pcm) << c.name;
        // Exact comparison of floats holds here because the divisors are powers of two and each
        // expected value fits a float without rounding.
        EXPECT_EQ(platform::wave::toFloat(*pcm), c.want) << c.name;
    }
}

TEST(WaveParse, ImagesThatCannotPlayAreRefused) {
    const std::string samples = pcm16(100);
    const std::string fmt = fmtBody(1, 1, 22050, 16);
    const std::string good = mono16(samples);
    std::string wrongGuid = extensibleFmtBody(1, 1, 22050, 16);
    // Byte 30 lies in the GUID after the two bytes of the format tag, which begin at byte 24. The
    // tag still says PCM, so only the rest of the GUID can cause the refusal.
    wrongGuid[30] = '\x11';
    struct Case {
        const char* name;
        std::string clip;
    };
    // Sizes are not forgiven everywhere: a RIFF size of zero is accepted above, but 3 cannot even
    // hold "WAVE", and an oversized fmt chunk is refused where oversized data is merely cut.
    // Cutting to whole frames can also leave nothing, as with one byte of a 16-bit sample. The
    // mu-law case has a playable width of 8 bits, so its tag alone must rule it out.
    const Case cases[] = {
        {"empty", ""},
        {"only RIFF", "RIFF"},
        {"header cut before WAVE", good.substr(0, 10)},
        {"header cut inside fmt", good.substr(0, 30)},
        {"header cut before data", good.substr(0, 40)},
        {"no sample in data", good.substr(0, 44)},
        {"one byte of a 16-bit sample", good.substr(0, 45)},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"no fmt chunk", riff({{"data", samples}})},
        {"no data chunk", riff({{"fmt ", fmt}})},
        {"fmt chunk too short", riff({{"fmt ", fmt.substr(0, 14)}, {"data", samples}})},
        {"fmt size past the end", riff({{"fmt ", fmt, 0xFFFFFFFF}, {"data", samples}})},
        {"RIFF size ends before data", riff({{"fmt ", fmt}, {"data", samples}}, 4 + 24)},
        {"RIFF size smaller than WAVE", riff({{"fmt ", fmt}, {"data", samples}}, 3)},
        {"ADPCM", riff({{"fmt ", fmtBody(2, 1, 22050, 4)}, {"data", samples}})},
        {"MP3", riff({{"fmt ", fmtBody(0x55, 1, 22050, 0)}, {"data", samples}})},
        {"mu-law", riff({{"fmt ", fmtBody(7, 1, 8000, 8)}, {"data", samples}})},
        {"format tag zero", riff({{"fmt ", fmtBody(0, 1, 22050, 16)}, {"data", samples}})},
        {"24-bit integer", riff({{"fmt ", fmtBody(1, 1, 22050, 24)}, {"data", samples}})},
        {"12-bit integer", riff({{"fmt ", fmtBody(1, 1, 22050, 12)}, {"data", samples}})},
        {"64-bit float", riff({{"fmt ", fmtBody(3, 1, 22050, 64)}, {"data", samples}})},
        {"16-bit float", riff({{"fmt ", fmtBody(3, 1, 22050, 16)}, {"data", samples}})},
        {"no channels", riff({{"fmt ", fmtBody(1, 0, 22050, 16)}, {"data", samples}})},
        {"nine channels", riff({{"fmt ", fmtBody(1, 9, 22050, 16)}, {"data", samples}})},
        {"rate zero", riff({{"fmt ", fmtBody(1, 1, 0, 16)}, {"data", samples}})},
        {"rate 1 Hz", riff({{"fmt ", fmtBody(1, 1, 1, 16)}, {"data", samples}})},
        {"rate 4 GHz", riff({{"fmt ", fmtBody(1, 1, 0xFFFFFFFF, 16)}, {"data", samples}})},
        {"extensible without its GUID", riff({{"fmt ", fmtBody(0xFFFE, 1, 22050, 16)}, {"data", samples}})},
        {"extensible with a foreign GUID", riff({{"fmt ", wrongGuid}, {"data", samples}})},
        {"extensible naming ADPCM", riff({{"fmt ", extensibleFmtBody(2, 1, 22050, 16)}, {"data", samples}})},
        {"text", "This is not a sound."},
    };
    // EXPECT lets the loop go on, so one run names every image that was wrongly accepted.
    for (const Case& c : cases) EXPECT_FALSE(parse(c.clip)) << c.name;
}

// Whatever the bytes, parsing stays inside them (the sanitizer build and the fuzzer watch the
// reads) and anything accepted holds whole frames lying inside the clip.
TEST(WaveParse, RandomBytesAndRandomDamageStayInBounds) {
    // A fixed seed gives the same clips on every run, so a failing round can be repeated.
    std::mt19937 random(20261215);
    const std::string good = mono16(pcm16(300));
    for (int round = 0; round < 2000; ++round) {
        std::string clip;
        // Purely random bytes hardly ever begin with "RIFF", so they mostly try the first checks.
        // The odd rounds start from a good clip to reach the chunk and format code.
        if (round % 2 == 0) {
            clip.resize(random() % 200);
            for (char& b : clip) b = static_cast<char>(random());
        } else {
            // The + 1 lets the cut keep the whole clip, so some rounds have damaged bytes but
            // their full length.
            clip = good.substr(0, random() % (good.size() + 1));
            // An empty clip must skip the loop, as the index is taken modulo its size.
            for (int hits = 0; hits < 4 && !clip.empty(); ++hits)
                clip[random() % clip.size()] = static_cast<char>(random());
        }
        const auto pcm = parse(clip);
        // Refusing is a right answer for damaged bytes; only accepted clips have promises to
        // check.
        if (!pcm) continue;
        ASSERT_GE(pcm->samples.data(), clip.data());
        // Equality is allowed, because samples that run to the clip's last byte end one past it.
        ASSERT_LE(pcm->samples.data() + pcm->samples.size(), clip.data() + clip.size());
        ASSERT_EQ(pcm->samples.size() % static_cast<std::size_t>(pcm->format.frameBytes()), 0u);
        ASSERT_GT(pcm->samples.size(), 0u);
    }
}

TEST(WaveConvert, SameFormatIsCopiedUnchanged) {
    const std::string samples = pcm16(1000);
    const std::string clip = mono16(samples);
    const auto pcm = parse(clip);
    ASSERT_TRUE(pcm);
    const auto out = platform::wave::convert(*pcm, pcm->format);
    EXPECT_EQ(std::string(out.begin(), out.end()), samples);
}

// The length of a sound survives conversion to whatever a device asks for (SDL's resampler may
// drop a few frames at the end: well under a millisecond).
TEST(WaveConvert, KeepsTheLengthInTheDevicesFormat) {
    const std::string samples(11025, '\x90');  // half a second of 8-bit stereo at 11025 Hz
    const std::string clip = riff({{"fmt ", fmtBody(1, 2, 11025, 8)}, {"data", samples}});
    const auto pcm = parse(clip);
    ASSERT_TRUE(pcm);
    const Format devices[] = {{Sample::s16, 1, 22050}, {Sample::f32, 2, 48000},
                              {Sample::s32, 6, 44100}, {Sample::u8, 1, 8000}};
    for (const Format& to : devices) {
        const auto out = platform::wave::convert(*pcm, to);
        ASSERT_EQ(out.size() % static_cast<std::size_t>(to.frameBytes()), 0u);
        const auto frames = static_cast<int>(out.size()) / to.frameBytes();
        // The odd last byte is dropped, leaving 5512 stereo frames, a little under half a second.
        // At 48000 Hz that is about 23998 frames, between the bounds of 24000 and 23952; the lower
        // one allows a millisecond of loss.
        EXPECT_LE(frames, to.rate / 2);
        EXPECT_GE(frames, to.rate / 2 - to.rate / 1000)
            << to.rate << " Hz, " << to.channels << " channels";
    }
}

// A clip whose conversion would need more than the allowed memory is cut, not refused or overrun.
TEST(WaveConvert, OutputIsCutToTheLimitOnWholeFrames) {
    const std::string clip = riff({{"fmt ", fmtBody(1, 1, 8000, 8)}, {"data", std::string(8000, '\x90')}});
    const auto pcm = parse(clip);
    ASSERT_TRUE(pcm);
    const Format to{Sample::f32, 2, 48000};  // 48 times more bytes per second
    // The full second would take 48000 * 8 = 384000 bytes, so the limit must bite; it leaves room
    // for 12500 frames, about a quarter of a second.
    const std::size_t limit = 100'000;
    const auto out = platform::wave::convert(*pcm, to, limit);
    // Without this check an empty result would pass, since zero bytes satisfy both the limit and
    // the whole-frame test.
    EXPECT_FALSE(out.empty());
    EXPECT_LE(out.size(), limit);
    // A frame here is two channels of 4-byte floats.
    EXPECT_EQ(out.size() % 8, 0u);
}
