#pragma once
// While a person's upgrade or mortgage mode is on, a line over the board's middle says what a
// tap does and how to leave, and what the square under the pointer (or the one tapped last)
// costs or brings. A person's mortgage tap that would sell a deed's addons asks first; Esc
// answers "no", or leaves the mode before the game's menu would open. It reads the board and
// the players each frame and listens to no channel; computer players never meet it.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/board/BoardState.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace aqar {

class Board;
class GameManager;
class GameMenu;
class HUDManager;
class PlayerBehavior;
class Property;
class SquareBehavior;

class ModeHint : public engine::Component {
  public:
    engine::GameObject* bar = nullptr;
    engine::Text* line = nullptr;            // what a tap does
    engine::Text* leave = nullptr;           // how to leave without choosing
    engine::Text* detail = nullptr;          // the focused square's cost or value
    engine::GameObject* question = nullptr;  // the shade that holds the question
    engine::Text* questionText = nullptr;

    static ModeHint* Build(GameManager& manager, HUDManager& hud, GameMenu& menu);

    // The texts shown, in logical order.
    static std::string ModeLine(BoardState state);
    static std::string LeaveLine(BoardState state);
    static std::string SquareLine(BoardState state, const SquareBehavior& square);
    static std::string SaleQuestion(const Property& deed);

    // A person's tap on a square: true when it is held for the question instead.
    bool TakeTap(SquareBehavior& square);
    // The question's answer: yes mortgages as the tap would have, no changes nothing.
    void Answer(bool yes);
    bool asking() const { return asked_.Get() != nullptr; }
    // Esc: closes the question, or leaves the mode; false when neither was open.
    bool OnEscape();
    // The square the second line speaks of, or null.
    SquareBehavior* focus() const { return focus_.Get(); }
    // The two lines shown (logical order), empty while the hint is hidden.
    const std::string& shown() const { return shown_; }
    const std::string& shownDetail() const { return shownDetail_; }

  protected:
    void Update() override;

  private:
    // The board when the current player is a person in one of the two modes, on the game's
    // own screen (a trade started from a mode leaves the mode recorded under it).
    Board* PersonMode() const;
    void Refresh(Board& board);
    void Hide();
    void PlaceOver(const Board& board);

    engine::Handle<GameManager> manager_;
    engine::Handle<HUDManager> hud_;
    engine::Handle<SquareBehavior> focus_;
    engine::Handle<SquareBehavior> asked_;
    glm::vec2 pointer_{-1.0f};
    std::string shown_;
    std::string shownDetail_;
    float fit_ = 1.0f;  // the bar's scale that keeps it inside the ring of squares
};

}  // namespace aqar
