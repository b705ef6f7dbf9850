#pragma once
// Templates of the short-lived managers the game manager creates during play.

#include "engine/core/Template.h"

namespace aqar {

// A FundraisingManager with its listeners for OnFundraisingConfirmed and OnGetPlayerByName.
engine::Template MakeFundraisingManagerTemplate();

}  // namespace aqar
