#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/content/ContentError.h"
#include "game/content/ContentNames.h"

namespace aqar {

// Strict reading of one content file: every failure throws a ContentError naming the file and
// the path of the offending entry. Objects keep document order, so the first problem reported
// is the first one in the file.
class ContentJson {
  public:
    using Json = nlohmann::ordered_json;
    // Deepest nesting read; the content's own is four levels, and each level costs the parser
    // stack, so a file nested far deeper is refused while it is read.
    static constexpr std::size_t maxDepth = 32;

    ContentJson(std::string file, std::string_view text);

    const Json& Root() const { return root_; }

    // `value` must be an object holding every field of `required`, any of `optional`, no other.
    void ExpectObject(const Json& value, const std::string& path,
                      std::initializer_list<std::string_view> required,
                      std::initializer_list<std::string_view> optional = {}) const;
    void ExpectArray(const Json& value, const std::string& path) const;
    std::int32_t Int(const Json& value, const std::string& path) const;
    std::string String(const Json& value, const std::string& path) const;

    template <typename E>
    E Enum(const Json& value, const std::string& path) const {
        std::string name = String(value, path);
        auto parsed = ParseContentName<E>(name);
        if (!parsed) {
            Fail(path,
                 "unknown " + std::string(EnumNames<E>::typeName) + " \"" + Shorten(name) + "\"");
        }
        return *parsed;
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;

    static std::string Member(const std::string& path, std::string_view field);
    static std::string Element(const std::string& path, std::size_t index);
    // Cuts long text quoted in a message, on a UTF-8 character boundary.
    static std::string Shorten(std::string_view text);

  private:
    std::string file_;
    Json root_;
};

}  // namespace aqar
