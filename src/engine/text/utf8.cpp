#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

}  // namespace

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80U) {
            value = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2, value = lead & 0x1FU, minimum = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3, value = lead & 0x0FU, minimum = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4, value = lead & 0x07U, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t taken = 1;
        for (; taken < length && i + taken < text.size(); ++taken) {
            const auto byte = static_cast<unsigned char>(text[i + taken]);
            if (!IsContinuation(byte)) break;
            value = (value << 6U) | (byte & 0x3FU);
        }
        const bool bad = taken < length || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF);
        out.push_back(bad ? kReplacement : value);
        i += taken;
    }
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    DecodeUtf8(text, out);
    return out;
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace engine
