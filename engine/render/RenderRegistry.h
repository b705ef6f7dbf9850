#pragma once
// The live components of one kind that the renderer draws, in the order they were enabled.
// Components add themselves when enabled and leave when disabled, so the renderer never
// walks the scene tree.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class RenderRegistry {
  public:
    static void Add(T* item) {
        if (std::find(Items().begin(), Items().end(), item) == Items().end())
            Items().push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }
    static const std::vector<T*>& All() { return Items(); }

  private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
