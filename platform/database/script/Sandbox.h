// A Lua state for one run of a script that nobody need trust: a few pure libraries, and limits that it cannot catch.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace odb::script {

class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    static Sandbox& Of(lua_State* state);

    // The only way to the state. A Lua error comes out as ErrorInfo.
    void Run(const std::function<void(lua_State*)>& work);

    // Counts work that is done outside the interpreter, in instructions. Raises a Lua error past a limit.
    void Charge(std::int64_t steps);
    // Raises the limits on instructions and time in proportion.
    void Allow(std::int64_t steps);

private:
    static void* Allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    static void OnCount(lua_State* state, lua_Debug*);
    static int ProtectedCall(lua_State* state);
    static void OpenLibraries(lua_State* state);
    void NoteExhaustion(int status);
    void RaiseIfStopped();

    std::size_t m_memory = 0;
    std::int64_t m_stepsLeft;
    std::chrono::steady_clock::time_point m_deadline;
    const char* m_stopReason = nullptr;
    lua_State* m_state;
};

// For the body of a C function: turns a C++ exception into a Lua error, which a script can report or catch.
template <class Body>
int AsLuaCall(lua_State* state, Body body) {
    std::string message;
    try {
        return body();
    } catch (const std::exception& error) {
        message = error.what();
    }
    return luaL_error(state, "%s", message.c_str());
}

// Pushes the compiled text. For a syntax error it throws ErrorInfo with the line, raised by `lineOffset`.
void LoadChunk(lua_State* state, const std::string& text, const std::string& name, int lineOffset);

bool IsKeyword(std::string_view word);
// By the language's rule, which knows ASCII only.
bool IsNameCharacter(char c);

}  // namespace odb::script
