// The JSON writer.
#include "json_writer.h"

#include <cstdio>

#include "headless/json.h"

namespace headless {

// Decides on the comma. A value right after its key takes none; otherwise one is written unless
// the container is still empty. For {"a":1,"b":2} only the key b adds a comma, and at the top
// level nothing is added.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_ += ',';
        empty_.back() = false;
    }
}

JsonWriter& JsonWriter::open(char opener, char closer) {
    // This must run before the push, so that the comma is judged by the enclosing container and
    // not by the new one.
    beforeValue();
    out_ += opener;
    empty_.push_back(true);
    closers_.push_back(closer);
    return *this;
}

JsonWriter& JsonWriter::end() {
    // Needs an open container: back() on an empty vector is undefined.
    out_ += closers_.back();
    closers_.pop_back();
    empty_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    out_ += headless::jsonString(std::string(name));
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) { return raw(headless::jsonString(std::string(text))); }
JsonWriter& JsonWriter::value(bool b) { return raw(b ? "true" : "false"); }
JsonWriter& JsonWriter::value(long long n) { return raw(std::to_string(n)); }

JsonWriter& JsonWriter::value(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return raw(buf);
}

JsonWriter& JsonWriter::null() { return raw("null"); }

JsonWriter& JsonWriter::raw(std::string_view json) {
    beforeValue();
    out_ += json;
    return *this;
}

}  // namespace headless
