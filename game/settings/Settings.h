#pragma once
// What a player keeps between runs, and its file format: a JSON object with a format number,
// then one section per subject. Sections this version does not know are kept as they were,
// so a save never drops what a newer part of the program wrote.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace aqar {

struct SoundSettings {
    float volume = 0.8f;  // 0 to 1
    bool muted = false;

    bool operator==(const SoundSettings&) const = default;
};

struct Settings {
    static constexpr int kFormat = 1;

    SoundSettings sound;
    nlohmann::json others = nlohmann::json::object();

    std::string ToText() const;
    // The settings a text holds, or nothing with the reason in problem.
    static std::optional<Settings> FromText(std::string_view text, std::string* problem);
};

}  // namespace aqar
