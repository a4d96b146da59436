#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Tarvo {

// The unqualified class name a type id stands for ("UpdatesSystem").
inline std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The unqualified class name of T, used to name the scene objects singletons live on.
template <class T>
std::string TypeName() {
    return UnqualifiedTypeName(typeid(T));
}

// The class name of what object is at run time.
template <class T>
std::string TypeNameOf(const T& object) {
    return UnqualifiedTypeName(typeid(object));
}

} // namespace Tarvo
