#pragma once
#include "engine/core/Clock.h"
#include "game/side/Side.h"
  #  include "game/high/High.h"
