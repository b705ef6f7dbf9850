/*
 * Turns settings into JSON text and back. FromText checks the format number, then reads the sound
 * section, and sets the remaining sections aside in others, which ToText uses as the base of the
 * next text.
 */
#include "game/settings/Settings.h"

namespace aqar {

namespace {
using json = nlohmann::json;

bool Fail(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return false;
}

std::optional<Settings> Bad(std::string* problem, std::string why) {
    Fail(problem, std::move(why));
    return std::nullopt;
}

bool ReadSound(const json& section, SoundSettings& out, std::string* problem) {
    if (!section.is_object()) return Fail(problem, "\"sound\" is not an object");
    if (section.contains("volume")) {
        const json& v = section["volume"];
        // The type test comes first because get throws on a string or null. Both ends are allowed:
        // 0 and 1 pass, 1.01 rejects the whole text.
        if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0))
            return Fail(problem, "\"sound.volume\" is not a number from 0 to 1");
        out.volume = v.get<float>();
    }
    if (section.contains("muted")) {
        if (!section["muted"].is_boolean())
            return Fail(problem, "\"sound.muted\" is not true or false");
        out.muted = section["muted"].get<bool>();
    }
    return true;
}
}  // namespace

std::string Settings::ToText() const {
    // The kept sections go in first, so format and sound overwrite entries of the same name.
    json out = others.is_object() ? others : json::object();
    out["format"] = kFormat;
    out["sound"] = {{"volume", sound.volume}, {"muted", sound.muted}};
    return out.dump(2) + "\n";
}

std::optional<Settings> Settings::FromText(std::string_view text, std::string* problem) {
    // The last argument turns parse exceptions off; bad text gives a discarded value instead.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return Bad(problem, "not valid JSON");
    if (!root.is_object()) return Bad(problem, "not a JSON object");
    // A format written as 1.0 or "1" fails here too.
    if (!root.contains("format") || !root["format"].is_number_integer())
        return Bad(problem, "no format number");
    if (root["format"].get<long long>() != kFormat)
        return Bad(problem,
                   "format " + root["format"].dump() + " is not format " + std::to_string(kFormat));
    Settings out;
    // A missing sound section keeps the defaults, while a malformed one fails the whole text, with
    // problem already set by ReadSound.
    if (root.contains("sound") && !ReadSound(root["sound"], out.sound, problem))
        return std::nullopt;
    out.others = root;
    out.others.erase("format");
    out.others.erase("sound");
    return out;
}

}  // namespace aqar
