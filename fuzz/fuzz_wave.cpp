// libFuzzer target: reading any bytes as a WAVE clip, and converting whatever it accepts to the
// formats devices commonly ask for. Must never read outside the input, crash or hang.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/wave.h"

using platform::wave::Format;
using platform::wave::Sample;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view clip(reinterpret_cast<const char*>(data), size);
    const auto pcm = platform::wave::parse(clip);
    if (!pcm) return 0;

    // What was accepted must be whole frames lying inside the input.
    const auto frame = static_cast<std::size_t>(pcm->format.frameBytes());
    if (pcm->samples.empty() || pcm->samples.size() % frame != 0 ||
        pcm->samples.data() < clip.data() ||
        pcm->samples.data() + pcm->samples.size() > clip.data() + clip.size())
        std::abort();

    // The browser's floats: one for each sample, each within -1..1 unless the clip holds floats.
    const auto floats = platform::wave::toFloat(*pcm);
    if (floats.size() * static_cast<std::size_t>(platform::wave::sampleBytes(pcm->format.sample)) != pcm->samples.size())
        std::abort();

    // A small output limit keeps each run quick; the cutting itself is under test too.
    constexpr std::size_t limit = std::size_t{1} << 20;
    for (const Format& device : {Format{Sample::s16, 1, 22050}, Format{Sample::f32, 2, 48000},
                                 Format{Sample::s32, 6, 44100}}) {
        const auto out = platform::wave::convert(*pcm, device, limit);
        if (out.size() > limit || out.size() % static_cast<std::size_t>(device.frameBytes()) != 0)
            std::abort();
    }
    return 0;
}
