#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/content/ContentDefs.h"

namespace aqar {

class Board;

// Builds the board's object tree from validated content: the board with its listeners, one
// object per square (square, deed, listeners in position order, marker templates) laid out by
// LayOutSquares, and the card deck with its cards. The tree is filled while inactive and then
// activated, so every component is configured before its creation step runs, whether the
// parent is live or part of a scene still being built.
class BoardBuilder {
  public:
    // The board object, named "Board", under parent (null: a root of the scene being built).
    static Board* Build(const BoardContent& content, engine::GameObject* parent = nullptr);
    // Fills an empty object with the board's components and children.
    static Board* BuildInto(engine::GameObject& boardObject, const BoardContent& content);
    // The board as a template, for tools and tests.
    static engine::Template MakeTemplate(const BoardContent& content);
};

}  // namespace aqar
