/*
 * Turns run-time type information into readable names, preferring the owner and field that
 * BindListeners stored on a listener.
 */
#include "game/events/ListenerName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace aqar {

namespace {
std::string QualifiedName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; if it fails, the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}
}  // namespace

std::string ClassName(const engine::Component& component) {
    const std::string name = QualifiedName(component);
    // Namespaces say nothing a reader needs.
    const std::size_t colon = name.rfind("::");
    // For aqar::Property the last colons are at 4, so the name starts at 6: Property.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string ListenerName(const GameEventListener& listener) {
    if (!listener.ownerName.empty()) {
        std::string name(listener.ownerName);
        return listener.fieldName.empty() ? name : name + "." + std::string(listener.fieldName);
    }
    for (engine::Component* c : listener.gameObject()->GetComponents<engine::Component>()) {
        // Listeners are in aqar themselves, so without this skip one could be returned as the
        // name.
        if (dynamic_cast<GameEventListener*>(c)) continue;
        if (QualifiedName(*c).rfind("aqar::", 0) == 0) return ClassName(*c);
    }
    return listener.gameObject()->GetName();
}

}  // namespace aqar
