/*
 * Parses hexadecimal colour text into float channels, writing the caller's colour only after the
 * prefix, the length and the digits have passed.
 */
#include "engine/math/Rgba.h"

#include <cstring>

namespace reelbay {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool Rgba::FromHex(const char* text, Rgba& out) {
    if (text == nullptr || text[0] != '#')
        return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8)
        return false;
    // Alpha keeps this 1 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]);
        int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0)
            return false;
        // Two digits make 0 to 255: "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace reelbay
