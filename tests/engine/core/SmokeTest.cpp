/*
 * A single frame must run through without any setup here.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Smoke, Frame) { engine::Engine::Frame(1.0f / 60); }
