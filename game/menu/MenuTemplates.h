#pragma once
// The pieces of the two menu scenes, in the board's look: the seat frames of the selection,
// the loading screen, and the backdrop (camera, light, rotating lights and raining dice).
// Positions are reference pixels (1920x1080) for widgets and world units for the backdrop.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace aqar {

class DiceRainController;
class RotateLights;

// The seat colours of the board's tokens, red, purple, green, blue; black out of range.
glm::vec4 SeatColor(int seat);

// Seat i's frame: a panel in the seat's colour with its name and a person/computer toggle,
// carrying a PlayerChooseFrame with index i. Seats outside 0 to 3 give an empty template.
engine::Template MakeSeatFrameTemplate(int seat);

struct LoadingScreenParts {
    engine::GameObject* screen = nullptr;  // starts inactive; blocks the pointer when shown
    engine::Image* fill = nullptr;         // horizontal fill, 0 to 1
};
// A canvas above every other, with a caption and a bar.
LoadingScreenParts BuildLoadingScreen();

struct BackdropParts {
    RotateLights* lights = nullptr;
    DiceRainController* rain = nullptr;
};
// The camera, the sun, the rotating lights centred at lightsAt (world units, the screen's
// centre at 0, 0; six units to its top) and the raining dice.
BackdropParts BuildMenuBackdrop(glm::vec2 lightsAt);

}  // namespace aqar
