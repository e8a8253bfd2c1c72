// The English wording of every message, and how a message is put into words in any language.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "messages.h"

namespace day {

// One entry of the wording table: the catalogues' context (the window or the voice the text
// belongs to) and the English, with %1, %2, ... where the message's arguments go. A counted
// wording's %1 is a count, and a language may word it one way for one and another for more.
struct Wording {
    MessageId id;
    const char* context;
    const char* english;
    bool counted = false;
};

// The table, in the order of MessageId, from its first worded id on.
std::span<const Wording> wordings();
// The wording of a worded id (not of a figure, lines or a list).
const Wording& wording(MessageId id);

// A message in words: `phrase` gives the text of each wording (its English, or a translation of
// it, with the same places), for a counted wording in the form for its count (-1 for any other);
// figures, lines and lists are put together alike in every language.
using Phrasebook = std::function<std::string(const Wording&, int count)>;
std::string wordedText(const Message& m, const Phrasebook& phrase);

// A message in English, lines separated by "\n".
std::string englishText(const Message& m);

}  // namespace day
