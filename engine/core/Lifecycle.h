#pragma once
// Internal: runs components' hooks at the right moments and keeps the frame's pending
// destructions. Game code uses GameObject, Component and Engine instead.

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;

class Lifecycle {
  public:
    // Awake if never awake, then OnEnable if it should be live. No-op while queued.
    static void Activate(Component& c);
    static void Deactivate(Component& c);
    // Activates or deactivates every component of the subtree, parents first.
    static void RefreshTree(GameObject& root);
    static void DeactivateTree(GameObject& root);

    // While a batch is open, new components wait and are activated, in creation order, when
    // the outermost batch closes.
    static void OpenBatch();
    static void CloseBatch();
    // Components created while a scene is built wait in that scene until it goes live.
    static void SetBuildTarget(Scene* scene);
    static Scene* BuildTarget();
    static void OnComponentAdded(const std::shared_ptr<Component>& c);
    static void ActivatePending(std::vector<std::weak_ptr<Component>>& pending);

    static void MarkDestroyed(GameObject& object);
    static void FlushDestroyed();
    static void DestroyNow(GameObject& object);
    static void ClearPending();

    // Frame phases over the live scenes.
    static void StartPhase();
    static void UpdatePhase();

    // Objects or components were added, moved or removed. The count goes up with each such
    // change, so a cache built over the tree can tell that it is out of date.
    static void TreeChanged();
    // Objects or components were added, which keeps the order of what was there.
    static void TreeGrew();
    static unsigned long TreeGeneration();

    static void Start(Component& c);
    static void Rest(Component& c);
    static void Wake(Component& c);

  private:
    static void RebuildUpdates();
    static std::size_t InsertUpdate(Component& c, std::size_t from);
    static void CollectUpdates(const GameObject& object, std::vector<Component*>& out);
};

}  // namespace engine
