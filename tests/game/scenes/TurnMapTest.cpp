// docs/turn.md's table of channels against the board scene as built: the payload each channel
// declares and its listeners in registration order, so the page cannot go stale.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionToken.h"
#include "game/auction/AuctionUI.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/ListenerName.h"
#include "game/fundraising/FundraisingManager.h"
#include "game/hud/JailOptions.h"
#include "game/hud/TradeCard.h"
#include "game/scenes/MainScene.h"
#include "game/trading/TradingManager.h"
#include "game/trading/TradingPanel.h"
#include "game/trading/TradingUI.h"

namespace {

// Gives a payload type in the words the page uses for it. Each instantiation keeps one branch,
// picked at compile time, and the text has to match the page's cell character for character
// because whole rows are compared as strings. A payload type without a phrase of its own falls to
// the last branch and appears under its class name.
template <class T>
std::string PayloadName() {
    if constexpr (std::is_void_v<T>) {
        return "none";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "integer";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "text";
    } else if constexpr (std::is_same_v<T, aqar::PlayerBehavior*>) {
        return "`PlayerBehavior` or none";
    } else if constexpr (std::is_same_v<T, std::vector<aqar::Property*>*>) {
        return "list of `Property`";
    } else {
        int status = 0;
        // The demangler returns a buffer from malloc, so the pointer frees it with std::free
        // rather than delete. If demangling fails, status is not 0 and the raw typeid name is used
        // instead.
        std::unique_ptr<char, void (*)(void*)> plain(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        const std::string name = status == 0 ? plain.get() : typeid(T).name();
        // Cuts the namespaces off: in "aqar::Foo" the last colon is at 5, so the name starts at 6
        // and gives `Foo`. Without a colon rfind returns npos, and npos + 1 wraps to 0, which
        // keeps the whole name.
        return "`" + name.substr(name.rfind(':') + 1) + "`";
    }
}

// Runs of one name written once, with their count: 22 squares hear OnPropertyOwned.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    // The header has no increment because the body advances i by the length of the run. Only
    // neighbours are merged, so the registration order stays readable: A, A, B becomes `A` ×2,
    // `B`, while A, B, A stays three entries.
    for (std::size_t i = 0; i < names.size();) {
        std::size_t run = 1;
        while (i + run < names.size() && names[i + run] == names[i]) ++run;
        if (!out.empty()) out += ", ";
        out += "`" + names[i] + "`" + (run > 1 ? " ×" + std::to_string(run) : "");
        i += run;
    }
    // An empty list must still fill its cell: Cells drops blank ones, so the page needs this dash
    // too for its row to count five cells.
    return out.empty() ? "—" : out;
}

// The listeners that objects made during play bring, from their owners' tables, in the order
// a game creates those objects.
template <class Owner>
void AddPlayTime(std::map<std::string, std::vector<std::string>>& out, std::string_view owner,
                 aqar::ListenerTable<Owner> table) {
    // Slots are grouped by channel name and appended, so a channel heard by several owners lists
    // them in the order of the AddPlayTime calls, each as "Owner.field".
    for (const auto& slot : table)
        out[std::string(slot.channel->name())].push_back(std::string(owner) + "." +
                                                         std::string(slot.field));
}

std::map<std::string, std::vector<std::string>> PlayTimeListeners() {
    std::map<std::string, std::vector<std::string>> out;
    // The order of these calls is checked against the page: swapping two owners that hear the same
    // channel changes that channel's row.
    AddPlayTime(out, "AuctionManager", aqar::AuctionManager::Listeners());
    AddPlayTime(out, "AuctionUI", aqar::AuctionUI::Listeners());
    AddPlayTime(out, "AuctionToken", aqar::AuctionToken::Listeners());
    AddPlayTime(out, "FundraisingManager", aqar::FundraisingManager::Listeners());
    AddPlayTime(out, "TradingManager", aqar::TradingManager::Listeners());
    AddPlayTime(out, "TradingUI", aqar::TradingUI::Listeners());
    AddPlayTime(out, "TradingPanel", aqar::TradingPanel::Listeners());
    AddPlayTime(out, "TradeCard", aqar::TradeCard::Listeners());
    AddPlayTime(out, "JailOptions", aqar::JailOptions::Listeners());
    return out;
}

// One row per channel without its raisers: channel, payload, scene listeners, play-time ones.
std::vector<std::string> BuiltRows() {
    const auto playTime = PlayTimeListeners();
    std::vector<std::string> rows;
    aqar::Channels::ForEach([&](const auto& channel) {
        using T = typename std::remove_cvref_t<decltype(channel)>::PayloadType;
        std::vector<std::string> scene;
        // Read from the live event, so the scene must still be loaded when this runs.
        for (const aqar::GameEventListener* l : channel.event().listeners())
            scene.push_back(aqar::ListenerName(*l));
        const auto found = playTime.find(std::string(channel.name()));
        // The spacing here is the same as in the rows DocRows puts together; change one and the
        // other must follow.
        rows.push_back("| `" + std::string(channel.name()) + "` | " + PayloadName<T>() + " | " +
                       Join(scene) + " | " + (found == playTime.end() ? "—" : Join(found->second)) +
                       " |");
    });
    return rows;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    // Throws away what stands before the first bar, which is empty for a table row.
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|')) {
        const std::size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        // Trims the padding and skips cells made only of spaces. "| `OnX` | none | a | b | c |"
        // gives five cells; nothing follows the last bar, so getline ends there.
        if (a != std::string::npos) cells.push_back(cell.substr(a, b - a + 1));
    }
    return cells;
}

// The table's rows of docs/turn.md with the raisers' column (the third) left out.
std::vector<std::string> DocRows() {
    // If the page cannot be opened the loop reads no lines, and the test then fails with "(none)"
    // against each built row.
    std::ifstream in(std::string(AQAR_SOURCE_DIR) + "/docs/turn.md");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        // Table rows are known only by this prefix, so headings, the separator line and prose are
        // passed over.
        if (line.rfind("| `On", 0) != 0) continue;
        std::vector<std::string> c = Cells(line);
        // A row with the wrong number of cells is kept as written, so it turns up as a difference
        // instead of disappearing.
        if (c.size() != 5) {
            rows.push_back(line);
            continue;
        }
        rows.push_back("| " + c[0] + " | " + c[1] + " | " + c[3] + " | " + c[4] + " |");
    }
    return rows;
}

TEST(TurnMap, TheDocsTableIsTheBoardSceneAsBuilt) {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(false);
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::SceneManager::LoadScene("Main");
    // Two frames: the dice controller takes its listener when it first runs.
    engine::HeadlessLoop::RunFrames(2);
    // The rows are plain strings taken while the scene stands; the reset below must not come
    // before this.
    const std::vector<std::string> built = BuiltRows();
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(true);
    // Setting the variable to anything, even an empty value, prints the built rows. They lack the
    // raisers' column, which has to be kept by hand.
    if (std::getenv("AQAR_PRINT_TURN_TABLE"))
        for (const std::string& row : built) std::cout << row << '\n';

    const std::vector<std::string> doc = DocRows();
    std::string differ;
    // Rows are paired by position up to the longer list, so order counts as well: one row missing
    // in the middle makes the rows after it differ too.
    for (std::size_t i = 0; i < std::max(built.size(), doc.size()); ++i) {
        const std::string want = i < built.size() ? built[i] : "(none)";
        const std::string have = i < doc.size() ? doc[i] : "(none)";
        if (want != have) differ += "  docs/turn.md: " + have + "\n  scene:        " + want + "\n";
    }
    EXPECT_TRUE(differ.empty()) << "docs/turn.md differs from the scene (raisers left out):\n"
                                << differ;
}

}  // namespace
