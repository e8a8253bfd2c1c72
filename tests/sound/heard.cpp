// For the sound server test: was a clip heard, sample for sample, in a recording of the sink?
// Usage: heard RECORDING CLIP.wav   (exit 0 when the clip's samples lie whole in the recording)
//        heard RECORDING --silent   (exit 0 when the recording holds nothing but silence)
// The recording is raw samples in the clip's own format, as the test's sink is set up.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/wave.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: heard RECORDING (CLIP.wav | --silent)\n");
        return 2;
    }
    // Read as it is: the game's own file reader trims blanks, which are samples here.
    std::ifstream in(argv[1], std::ios::binary);
    const std::string recording{std::istreambuf_iterator<char>(in), {}};
    const std::string_view what = argv[2];
    const auto loudest = [&] {
        int peak = 0;
        for (std::size_t i = 0; i + 1 < recording.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(recording[i]) |
                                                          static_cast<unsigned char>(recording[i + 1]) << 8);
            peak = std::max(peak, std::abs(int{sample}));
        }
        return peak;
    };
    if (what == "--silent") {
        const int peak = loudest();
        std::printf("%zu bytes recorded, loudest sample %d\n", recording.size(), peak);
        return peak == 0 ? 0 : 1;
    }
    const std::string clip = platform::readWholeFile(std::string(what));
    const auto pcm = platform::wave::parse(clip);
    if (!pcm) {
        std::fprintf(stderr, "%s is not a clip we can read\n", argv[2]);
        return 2;
    }
    const auto at = std::search(recording.begin(), recording.end(), pcm->samples.begin(), pcm->samples.end());
    if (at == recording.end()) {
        std::printf("%zu bytes recorded (loudest sample %d); the clip's %zu bytes are not among them\n",
                    recording.size(), loudest(), pcm->samples.size());
        return 1;
    }
    std::printf("the clip's %zu bytes were heard whole, %zu bytes into the recording\n", pcm->samples.size(),
                static_cast<std::size_t>(at - recording.begin()));
    return 0;
}
