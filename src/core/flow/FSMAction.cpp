/*
 * Derives an action's display name from its runtime type, so subclasses need no override.
 */
#include "core/flow/FSMAction.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

namespace game {

std::string FSMAction::ToString() const {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : typeid(*this).name();
    // The demangler allocates with malloc; freeing null is harmless.
    std::free(readable);
    // The class name alone, as warnings name it.
    const auto scope = name.rfind("::");
    // "game::LobbyAction" has its last "::" at 4, so the name starts at 6.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace game
