// For the sound server test: was a clip heard, sample for sample, in a recording of the sink?
// Usage: heard RECORDING CLIP.wav   (exit 0 when every sample of the clip was heard, in order)
//        heard RECORDING --silent   (exit 0 when the recording holds nothing but silence)
// The recording is raw samples in the clip's own format, as the test's sink is set up.
#include <algorithm>
#include <cstdint>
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
    if (std::search(recording.begin(), recording.end(), pcm->samples.begin(), pcm->samples.end()) != recording.end()) {
        std::printf("the clip's %zu bytes were heard whole\n", pcm->samples.size());
        return 0;
    }
    // A server that runs dry (a machine too busy to feed it in time) pauses the sound and goes
    // on where it stopped: the clip's samples then come in order with stretches of silence put
    // in between. Every sample must still be there, each exactly as the clip holds it.
    const auto sample = [](std::string_view bytes, std::size_t i) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    const std::string_view rec = recording, clipSamples = pcm->samples;
    const std::size_t clipLength = clipSamples.size() / 2, recLength = rec.size() / 2;
    const std::string_view start = clipSamples.substr(0, std::min<std::size_t>(clipSamples.size(), 200));
    for (std::size_t from = rec.find(start); from != std::string_view::npos; from = rec.find(start, from + 2)) {
        if (from % 2 != 0) continue;
        std::size_t i = 0, j = from / 2, holes = 0, silence = 0;
        bool inHole = false;
        while (i < clipLength && j < recLength) {
            if (sample(rec, j) == sample(clipSamples, i)) {
                ++i, ++j;
                inHole = false;
            } else if (sample(rec, j) == 0) {
                holes += !inHole;
                inHole = true;
                ++silence, ++j;
            } else {
                break;
            }
        }
        if (i == clipLength) {
            std::printf("the clip's %zu bytes were all heard, in order, with %zu holes of silence (%zu samples) "
                        "where the server ran dry\n",
                        clipSamples.size(), holes, silence);
            return 0;
        }
    }
    std::printf("%zu bytes recorded (loudest sample %d); the clip's %zu bytes are not among them\n",
                recording.size(), loudest(), pcm->samples.size());
    return 1;
}
