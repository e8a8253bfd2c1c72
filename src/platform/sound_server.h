// What the sound player learns from the desktop's sound server beside SDL, which tells neither
// how late a stream is heard nor, with its PipeWire driver, that the server has gone.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// How long after the server takes a sample of this process's newest stream named `streamName`
// the sample is heard: the latency of the sink it plays on, as the server reports it. Asked, as
// the client `application`, of any server that speaks PulseAudio's protocol (PulseAudio, or
// PipeWire's PulseAudio service, which in Debian 12 answers zero) through the client library SDL
// itself loads; none when there is no such server or stream, or it does not answer within
// `patience`.
std::optional<std::chrono::microseconds> sinkLatency(const std::string& application,
                                                     const std::string& streamName,
                                                     std::chrono::milliseconds patience);

// Whether the server that speaks PulseAudio's protocol is PipeWire's service; none when there is
// no such server or it does not answer within `patience`.
std::optional<bool> pulseServerIsPipeWire(const std::string& application, std::chrono::milliseconds patience);

// A connection of our own to the PipeWire server SDL's PipeWire driver plays on, held while a
// device is open, that tells when the server has gone: the server ends it as it dies.
class PipeWireWatch {
public:
    PipeWireWatch();  // connects; a watch without a server never reports it gone
    ~PipeWireWatch();
    PipeWireWatch(const PipeWireWatch&) = delete;
    PipeWireWatch& operator=(const PipeWireWatch&) = delete;
    bool serverGone() const;  // does not wait

private:
    int socket_ = -1;
};

}  // namespace platform
