// The one small JSON writer, for the runner's lines and what the browser page reads: values in the order they are given, with the
// commas, colons and quotes done here, so no caller writes JSON punctuation by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace headless {

class JsonWriter {
public:
    JsonWriter& object() { return open('{', '}'); }
    JsonWriter& array() { return open('[', ']'); }
    JsonWriter& end();  // of the innermost object or array
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(bool b);
    JsonWriter& value(int n) { return value(static_cast<long long>(n)); }
    JsonWriter& value(long n) { return value(static_cast<long long>(n)); }
    JsonWriter& value(long long n);
    JsonWriter& value(double x);
    JsonWriter& null();
    // A value that is JSON already.
    JsonWriter& raw(std::string_view json);

    // key(name) then value(v).
    template <class T>
    JsonWriter& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    const std::string& str() const { return out_; }

private:
    JsonWriter& open(char opener, char closer);
    void beforeValue();

    std::string out_;
    std::vector<bool> empty_;  // for each open object or array: nothing written in it yet
    std::vector<char> closers_;
    bool afterKey_ = false;
};

}  // namespace headless
