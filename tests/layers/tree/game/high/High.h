#pragma once
#include "game/low/Low.h"
#include "app/Main.h"
