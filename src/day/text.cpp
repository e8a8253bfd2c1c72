// Text forms and number rules.
#include "text.h"

#include <cmath>
#include <cstdlib>

namespace day {

namespace {
// Appends a small non-negative number's digits: the texts below are built in place because the
// clock and the car make them every tick.
void appendNumber(std::string& text, int n) {
    if (n < 0 || n > 99) {
        text += std::to_string(n);
        return;
    }
    if (n > 9) text += static_cast<char>('0' + n / 10);
    text += static_cast<char>('0' + n % 10);
}
}  // namespace

std::string clockText(int hour, int minute) {
    std::string text;
    appendNumber(text, hour);
    text += ':';
    text += static_cast<char>('0' + minute / 10 % 10);
    text += static_cast<char>('0' + minute % 10);
    return text;
}

std::string countText(int n) { return std::to_string(n); }

std::string digitText(int n) { return n == 0 ? std::string() : std::to_string(n); }

std::string signedText(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

int roundHalfEven(double value) {
    double low = std::floor(value);
    double diff = value - low;
    double r = low;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(low, 2.0) != 0.0)) r = low + 1;
    return static_cast<int>(r);
}

int tenthRoundedHalfEven(int n) {
    int q = n / 10, rem = n % 10;  // truncates towards zero
    if (rem < 0) { rem += 10; --q; }
    if (rem > 5 || (rem == 5 && (q % 2 != 0))) ++q;
    return q;
}

}  // namespace day
