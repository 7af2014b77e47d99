// Other names under which a method's parameters could be filed.
#pragma once

// Methods are known by their own names alone, so there never is another.
inline const char* GetNameFromEM(const char* /*methodName*/) {
    return nullptr;
}
