/*
 * Demangles a type's name and keeps what follows the last "::", falling back to the raw name if
 * demangling fails.
 */
#include "core/shared/Singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace game::detail {

std::string ServiceObjectName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t lastScope = name.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace game::detail
