#pragma once
// The menu of a game in progress, opened by Esc or its small button: resume, the speed, the
// sound, a page of how the game is played, and the way back to the start menu after a
// confirmation. While the board scene lives, closing the window asks first; a second close or
// the confirmation quits.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace aqar {

class GameMenu : public engine::Component {
  public:
    enum class Page { CLOSED, MAIN, RULES, LEAVE, QUIT };

    engine::Button* openButton = nullptr;
    engine::GameObject* shade = nullptr;
    engine::GameObject* mainPage = nullptr;
    engine::GameObject* rulesPage = nullptr;
    engine::GameObject* confirmPage = nullptr;
    engine::Text* confirmText = nullptr;
    engine::Text* speedCaption = nullptr;
    // Asked first about Esc while the menu is closed; true when it took the key.
    std::function<bool()> onEscape;

    static GameMenu* Build();

    Page page() const { return page_; }
    void Show(Page page);
    void OnSpeedClicked();
    void OnConfirmed();

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void RefreshSpeed();

    Page page_ = Page::CLOSED;
};

}  // namespace aqar
