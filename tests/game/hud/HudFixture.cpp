/*
 * Builds a small, fully known board scene and gives tests the means to play on it. Load places the
 * seats and a listening probe outside the scene, registers the scene, runs it until it has started
 * and then fills the pointers that the other helpers rely on, so it has to come first. After that
 * a test acts through the buttons, the dice or a raised channel, and reads the outcome from the
 * scene or from the journal the probe writes.
 */
#include "game/hud/HudFixture.h"

#include "engine/core/Time.h"
#include "game/content/ContentTestSupport.h"
#include "game/players/Consts.h"
#include "game/scenes/BoardBuilder.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/SeatTemplates.h"

namespace hudtest {

namespace C = aqar::Channels;

aqar::BoardContent FixtureBoard() {
    const SquareType P = SquareType::PROPERTY, G = SquareType::GAS_STATION;
    // Every square begins as a property and the special ones are then overwritten. The list has to
    // be final before the content is made, as both the squares and their colours are derived from
    // it.
    std::vector<SquareType> types(32, P);
    types[0] = SquareType::START;
    types[2] = SquareType::LUCK;
    types[4] = G;
    types[6] = SquareType::COURT;
    types[8] = SquareType::CLUB;
    types[16] = SquareType::BUS;
    types[20] = G;
    types[24] = SquareType::PRISON;
    aqar::BoardContent content =
        testsupport::FixtureContent(types, testsupport::CycledColors(types), "عقار ");
    // A luck draw thus gives 50 and a court draw sends the player to jail.
    SetDecks(
        content,
        MakeCard(aqar::Chance_Card_type::LUCK, aqar::Card_Action::CHANGE_BALANCE, 50, "اربح 50"),
        MakeCard(aqar::Chance_Card_type::COURT, aqar::Card_Action::JAIL, 0, "إلى السجن"));
    return content;
}

void SetDecks(aqar::BoardContent& content, aqar::CardDef luck, aqar::CardDef court) {
    // Assigning a list replaces whatever cards the deck held, so a test can call this again for
    // its own cards.
    content.cardDeck.luckCards = {std::move(luck)};
    content.cardDeck.courtCards = {std::move(court)};
}

aqar::CardDef MakeCard(aqar::Chance_Card_type type, aqar::Card_Action action, int arg,
                       std::string text) {
    // Actions and arguments are parallel lists, here with one entry each: the first argument
    // belongs to the first action.
    return aqar::CardDef{type, {action}, {arg}, std::move(text)};
}

void HudTest::SetUp() {
    CleanEngineTest::SetUp();
    // A fixed seed makes the random choices of a test repeat from run to run.
    engine::Random::InitState(20241223);
}

namespace {
void Listen(engine::GameObject* object, std::initializer_list<std::string_view> channels) {
    // One listener component per channel, all on the same object.
    for (std::string_view channel : channels)
        object->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
}

// The Main scene's composition, with the HUD where it belongs: after the game manager's
// listeners, before the players component.
void BuildScene(const aqar::BoardContent& content) {
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    engine::GameObject* playersObject = engine::GameObject::Create("Players", root);
    Listen(playersObject,
           {C::OnBuy, C::OnLandedOnClaimedProperty, C::OnTouched, C::OnAuctionClicked,
            C::OnRequestPlayerByName, C::OnBankruptcy, C::OnChangePlayerBalance, C::OnSkipTurn,
            C::OnGiveJailCard, C::OnTeleport, C::OnJail, C::OnLeaveJail});
    auto* manager = root->AddComponent<aqar::GameManager>();
    manager->fundraisingManager = aqar::MakeFundraisingManagerTemplate();
    Listen(root, {C::OnDiceRolled, C::OnAuctionClicked, C::OnStartFundraising, C::OnEndTurnClicked,
                  C::OnTradeClicked, C::OnUpgradeClicked, C::OnMortgageClicked});
    aqar::Board* board = aqar::BoardBuilder::Build(content, root);
    engine::GameObject* diceObject = engine::GameObject::Create("DiceController", root);
    diceObject->AddComponent<aqar::DiceController>();
    Listen(diceObject, {C::OnRollDice});
    engine::GameObject* constsObject = engine::GameObject::Create("Consts", root);
    auto* consts = constsObject->AddComponent<aqar::Consts>();
    // The seats are configured before the HUD is built, because BuildHud is given the same consts.
    aqar::ConfigureSeats(*consts);
    aqar::BuildHud(*manager, *consts);
    // Added last on purpose. Its fields are set while the scene is being built, ahead of the frame
    // in which Start runs.
    auto* players = playersObject->AddComponent<aqar::Players>();
    players->consts = consts;
    players->board = board;
    players->startBalance = content.startBalance;
}

std::string NameOf(engine::Component* sender) {
    if (!sender) return "";
    // The cast comes first so that a player is journaled under its playerName and not its object's
    // name. A raise without a sender gives an empty name.
    if (auto* p = dynamic_cast<aqar::PlayerBehavior*>(sender)) return p->playerName;
    return sender->gameObject()->GetName();
}
}  // namespace

void HudTest::Load(std::vector<bool> seats) {
    engine::GameObject* menu = engine::GameObject::Create("GameController");
    // The seats are chosen before the scene loads and the object survives the load, so the new
    // scene finds them as it would after the menu.
    menu->AddComponent<aqar::GameController>()->players = seats;
    engine::GameObject::DontDestroyOnLoad(menu);
    // The probe exists before the scene does and is kept through scene changes, so raises made
    // while the scene starts are journaled too.
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    engine::GameObject::DontDestroyOnLoad(probe);
    for (std::string_view channel : C::All) {
        auto* l = probe->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
        // The listener keeps its own copy of the name and writes to this fixture's journal, so the
        // fixture has to outlive the probe.
        std::string name(channel);
        l->response.AddListener([this, name](engine::Component* sender, const aqar::Payload& d) {
            journal.push_back({name, NameOf(sender), d, engine::Time::frameCount()});
        });
    }
    // The scene builder holds its own copy, taken now; edits to content after Load have no effect
    // on the board.
    const aqar::BoardContent built = content;
    // An empty scene that gives the winner card's Leave button somewhere to go.
    engine::SceneManager::RegisterScene("Start", [](engine::SceneBuild&) {});
    engine::SceneManager::RegisterScene("HudMain",
                                        [built](engine::SceneBuild&) { BuildScene(built); });
    engine::SceneManager::LoadScene("HudMain");
    RunFrames(2);  // the scene goes live at the end of the first; Start runs in the second
    engine::GameObject* root = engine::GameObject::Find("GameManager");
    ASSERT_NE(root, nullptr);
    gm = root->GetComponent<aqar::GameManager>();
    players = gm->players;
    board = gm->board;
    dice = gm->diceController;
    engine::GameObject* hudObject = engine::GameObject::Find("HUD");
    ASSERT_NE(hudObject, nullptr);
    hud = hudObject->GetComponent<aqar::HUDManager>();
    ASSERT_NE(hud, nullptr);
    // Indexed by seat number, in the same order as the list given to Load.
    seat = players->players;
}

std::vector<Heard> HudTest::On(std::string_view channel) const {
    std::vector<Heard> out;
    for (const Heard& h : journal)
        if (h.channel == channel) out.push_back(h);
    return out;
}

std::vector<std::string> HudTest::Sequence(std::initializer_list<std::string_view> channels) const {
    return SequenceSince(0, channels);
}

// The entry at from is included. With three entries in the journal, passing its size of 3 starts
// at the fourth, which is the next one to be raised.
std::vector<std::string> HudTest::SequenceSince(
    std::size_t from, std::initializer_list<std::string_view> channels) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < journal.size(); ++i)
        for (std::string_view c : channels)
            if (journal[i].channel == c) out.push_back(journal[i].channel);
    return out;
}

// Buttons are found by their place under the game UI: 0 ends the turn, 0 to 3 are the turn buttons
// and 4 rolls. Reordering those children would silently point the helpers at other buttons. An
// index past the last child gives null.
engine::Button* HudTest::UiButton(int child) const {
    engine::GameObject* ui = GameUi();
    if (!ui || child >= ui->childCount()) return nullptr;
    return ui->GetChild(child)->GetComponent<engine::Button>();
}

// The HUD hides things by scaling them to zero while they stay active, so the scale is what tells.
// Null counts as not shown.
bool HudTest::Shown(const engine::Component* c) {
    return c && c->gameObject()->GetTransform().localScale().x != 0.0f;
}

bool HudTest::TurnButtonsShown() const {
    for (int i = 0; i < 4; ++i)
        if (!Shown(UiButton(i))) return false;
    return true;
}

// Not the opposite of TurnButtonsShown: with two of the four visible both are false. A missing
// button counts as hidden here, whereas it makes TurnButtonsShown fail.
bool HudTest::TurnButtonsHidden() const {
    for (int i = 0; i < 4; ++i)
        if (Shown(UiButton(i))) return false;
    return true;
}

// Searches inactive buttons too and returns the first match, so finding one does not mean it can
// be seen or pressed.
engine::Button* HudTest::ButtonNamed(const engine::Component* card, std::string_view name) {
    if (!card) return nullptr;
    for (engine::Button* b : card->gameObject()->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->GetName() == name) return b;
    return nullptr;
}

void HudTest::Settle(int a, int b) {
    dice->SettleWith(a, b);
}

// The caller counts the landings before the dice settle and passes that number in, so an earlier
// landing cannot end the wait. The limit is 60 * 60 frames, one minute at 60 frames a second.
void HudTest::WaitForLanding(int before) {
    bool landed =
        engine::HeadlessLoop::RunUntil([&] { return Count(C::OnPlayerLanded) > before; }, 60 * 60);
    ASSERT_TRUE(landed) << "no landing within a minute of game time";
}

void HudTest::RollAndLand(int a, int b) {
    int before = Count(C::OnPlayerLanded);
    // A computer rolls by itself, so the button is pressed for a person's turn only.
    if (RollButton() && !Current()->isComputer) RollButton()->Press();
    Settle(a, b);
    WaitForLanding(before);
}

void HudTest::Raise(std::string_view channel, engine::Component* sender, const aqar::Payload& d) {
    // Uses the same event object the scene's listeners are attached to. Tests read cards and
    // balances right after this call without running a frame, so they depend on listeners being
    // called at once.
    aqar::GameEvent::Get(channel).Raise(sender, d);
}

}  // namespace hudtest
