// The figures' names for a screen reader.
#include "midend/reading.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "day/wording.h"

namespace midend {
namespace {

using day::El;
using day::MessageId;

std::optional<MessageId> nameOf(El e) {
    switch (e) {
    case El::clock: return MessageId::clockName;
    case El::sales: return MessageId::salesName;
    case El::readyCount: return MessageId::readyName;
    case El::carCount: return MessageId::carCountName;
    case El::ovenCountText: return MessageId::ovenCountName;
    case El::targetText: return MessageId::targetName;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<day::Message> accessibleName(const day::Elements& shown, El e) {
    const std::optional<day::Message>& caption = shown[e].caption;
    if (const auto name = nameOf(e)) return day::worded(*name, {caption ? *caption : day::figure("")});
    if (e == El::ovenMessage) return caption;
    if (e == El::carMessage) {
        // Only white space (the lines of a panel with nothing to say) is empty too.
        const std::string text = caption ? day::englishText(*caption) : std::string();
        const bool empty = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
        return empty ? day::worded(MessageId::emptyCarMessage) : *caption;
    }
    return std::nullopt;
}

}  // namespace midend
