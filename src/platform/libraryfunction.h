#pragma once
// A function of a library opened with dlopen, looked up by its name into a pointer of the
// function's own type.
#include <dlfcn.h>

namespace zp {

template <typename F>
bool resolveFunction(void* library, const char* name, F& f)
{
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

} // namespace zp
