// Helps a plug-in's entry function to turn its untyped records into typed calls.
#pragma once

#include "platform/pluginmanager/Plugin.h"

namespace plugin {

// Writes a fixed answer.
template <typename Out>
int Reply(void* out, const Out& answer) {
    if (!out) return MPI_FAILED;
    *static_cast<Out*>(out) = answer;
    return MPI_SUCCESS;
}

inline int ReplyName(void* out, const char* name) {
    return Reply(out, NameAnswer{{}, name});
}

// Calls the handler with a blank answer, which reaches the caller only when the handler succeeds.
template <typename In, typename Out>
int Handle(bool (*handler)(const In&, Out&), void* in, void* out) {
    Out answer;
    return in && out && handler(*static_cast<const In*>(in), answer) ? Reply(out, answer) : MPI_FAILED;
}

// The same for a request that has no answer.
template <typename In>
int Handle(bool (*handler)(const In&), void* in) {
    return in && handler(*static_cast<const In*>(in)) ? MPI_SUCCESS : MPI_FAILED;
}

}  // namespace plugin
