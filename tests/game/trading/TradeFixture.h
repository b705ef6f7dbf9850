#pragma once
// A trade driven as the trader would drive it: the trade button, a click on the partner's
// token, taps on squares, the money sliders and the offer buttons.

#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "game/auction/ScreenFixture.h"
#include "game/trading/TradingPropertyItem.h"

namespace screentest {

class TradeTest : public ScreenTest {
  protected:
    // The trader's trade command, and the screen the HUD opens for it after its pause.
    void StartTrade() {
        gm->Trade();
        EXPECT_EQ(Trading(), nullptr) << "the screen waits for the HUD's pause";
        engine::HeadlessLoop::RunUntil([this] { return Trading() != nullptr; }, 60 * 3);
        ASSERT_NE(Trading(), nullptr);
    }
    aqar::TradingToken* TokenFor(const aqar::PlayerBehavior* p) const {
        for (auto* t : Trading()->tokensParent->GetComponentsInChildren<aqar::TradingToken>(true))
            if (t->player == p && !t->gameObject()->isDestroyed()) return t;
        return nullptr;
    }
    void Choose(const aqar::PlayerBehavior* partner) {
        aqar::TradingToken* token = TokenFor(partner);
        ASSERT_NE(token, nullptr);
        ClickOn(token->gameObject());
    }
    aqar::TradingPanel* Panel(bool tradee) const {
        return tradee ? Trading()->tradeePanel : Trading()->traderPanel;
    }
    aqar::MoneySlider* OpenSlider(bool tradee) {
        ClickOn(Panel(tradee)->moneyButton);
        return OpenChooser();
    }
    aqar::MoneySlider* OpenChooser() const {
        for (auto* s : hud->GetComponentsInChildren<aqar::MoneySlider>(true))
            if (!s->gameObject()->isDestroyed()) return s;
        return nullptr;
    }
    // Drags the slider to amount and submits it.
    void SetMoney(bool tradee, float amount) {
        aqar::MoneySlider* chooser = OpenSlider(tradee);
        ASSERT_NE(chooser, nullptr);
        chooser->slider->SetValue(amount);
        ClickOn(ButtonNamed(chooser->gameObject(), "Submit"));
    }
    void PressTraderButton(std::string_view name) {
        ClickOn(ButtonNamed(Trading()->traderButtonsTransform, name));
    }
    void PressTradeeButton(std::string_view name) {
        ClickOn(ButtonNamed(Trading()->tradeeButtonsTransform, name));
    }
    // The deeds a panel lists, in row order.
    static std::vector<std::string> Rows(const aqar::TradingPanel* panel) {
        std::vector<std::string> out;
        for (engine::GameObject* row : panel->itemsList->items)
            out.push_back(row->GetComponent<aqar::TradingPropertyItem>()->property->propertyName);
        return out;
    }
    std::vector<aqar::SquareBehavior*> Squares(std::initializer_list<int> numbers) const {
        std::vector<aqar::SquareBehavior*> out;
        for (int n : numbers) out.push_back(Square(n));
        return out;
    }
};

}  // namespace screentest
