// A lock that its holder may take again. Hold it with std::scoped_lock.
#pragma once

#include <mutex>

using CCriticalSection = std::recursive_mutex;
