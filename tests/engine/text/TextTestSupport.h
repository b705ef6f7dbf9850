#pragma once
// Shaped strings as upper-case hex code points ("FEDF FEF4"), so expectations and failures can
// be read without an Arabic-capable terminal.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"

namespace texttest {

inline std::string Hex(std::string_view utf8) {
    std::string out;
    for (char32_t c : engine::Utf8::Decode(utf8)) {
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(c));
        if (!out.empty()) out.push_back(' ');
        out += buffer;
    }
    return out;
}

// Joins hex groups with the space between words: Words({"FEDF", "FEB2"}) -> "FEDF 0020 FEB2".
inline std::string Words(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        if (!out.empty()) out += " 0020 ";
        out += word;
    }
    return out;
}

}  // namespace texttest
