#pragma once
#include "game/high/High.h"
#include "game/stray/Stray.h"
// #include "game/none/None.h" is a comment, not an include
