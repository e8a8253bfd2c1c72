// libFuzzer target: reading any bytes as a WAVE clip, and converting whatever it accepts to the
// formats devices commonly ask for. Must never read outside the input, crash or hang.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/wave.h"

using platform::wave::Format;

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

    // A small output limit keeps each run quick; the cutting itself is under test too.
    constexpr std::size_t limit = std::size_t{1} << 20;
    for (const Format& device : {Format{AUDIO_S16LSB, 1, 22050}, Format{AUDIO_F32SYS, 2, 48000},
                                 Format{AUDIO_S32SYS, 6, 44100}}) {
        const auto out = platform::wave::convert(*pcm, device, limit);
        if (out.size() > limit || out.size() % static_cast<std::size_t>(device.frameBytes()) != 0)
            std::abort();
    }
    return 0;
}
