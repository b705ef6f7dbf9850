#pragma once
#include "game/low/Low.h"
#include <game/high/High.h>
