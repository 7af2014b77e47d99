/*
 * Runs Lua code under limits on instructions, time, memory and call depth. The constructor gives
 * the state its own allocator and a count hook, then loads a prelude that makes costly library
 * functions pay through ChargeSteps and ChargeMatch. The hook and these functions draw on one
 * budget in Charge. A passed limit leaves its text in m_stopReason, which is not cleared again, so
 * later charges, the script's pcall and the end of Run all report it.
 */
#include "platform/database/script/Sandbox.h"

#include <lualib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/database/ErrorInfo.h"
#include "platform/database/script/PatternCost.h"

namespace odb::script {
namespace {

// docs/methods.md gives these to authors.
constexpr std::int64_t kMaxSteps = 50'000'000;
constexpr std::size_t kMaxMemory = 64 << 20;
// The running function is level 0, so a check fails once 181 calls are active.
constexpr int kMaxCallDepth = 180;
// One instruction can copy or compare megabytes, so counting them is not enough.
constexpr std::chrono::nanoseconds kTimePerStep{400};

// Both the interval of the hook and what it charges each time, so the count stays true.
constexpr int kStepsPerCheck = 200;

// m_stopReason points to these texts, so they must last as long as the program.
constexpr char kTooLong[] = "The script ran for too long and was stopped.";
constexpr char kTooBig[] = "The script used too much memory and was stopped.";
constexpr char kTooDeep[] = "The script nested its calls too deeply and was stopped.";

// Keeps the harmless globals, and makes the library functions that can loop for long pay first. Metatables, xpcall and
// coroutines are left out because finalisers and message handlers run without the hook.
constexpr std::string_view kPrelude = R"lua(
local G, charge, chargeMatch = _G, ...
local kept = {assert = 1, error = 1, ipairs = 1, math = 1, next = 1, pairs = 1, pcall = 1, select = 1, string = 1,
              table = 1, tonumber = 1, tostring = 1, type = 1}
for name in pairs(G) do
  if not kept[name] then G[name] = nil end
end
string.dump = nil

local type, select, tonumber = type, select, tonumber
local function number(value) return (tonumber(value) or 0) + 0.0 end
local function length(list) return type(list) == "table" and #list + 0.0 or 0 end
local function meter(library, name, pay)
  local call = library[name]
  library[name] = function(...) pay(...) return call(...) end
end
meter(string, "find", function(s, p, from, plain) chargeMatch(s, p, from, plain and "plain" or "find") end)
meter(string, "match", function(s, p, from) chargeMatch(s, p, from, "match") end)
meter(string, "gmatch", function(s, p, from) chargeMatch(s, p, from, "gmatch") end)
meter(string, "gsub", function(s, p) chargeMatch(s, p, 1, "gsub") end)
meter(string, "rep", function(_, n) charge(number(n) / 16) end)
meter(table, "move", function(_, from, to) charge(number(to) - number(from)) end)
meter(table, "insert", function(t, ...) if select("#", ...) > 1 then charge((length(t) - number(...)) / 4) end end)
meter(table, "remove", function(t, at) if at then charge((length(t) - number(at)) / 4) end end)

local sort = table.sort
function table.sort(list, before)
  return sort(list, function(a, b) if before then return (before(a, b)) end return a < b end)
end
)lua";

int ChargeSteps(lua_State* state) {
    const lua_Number steps = luaL_checknumber(state, 1);
    constexpr lua_Number kBeyondAnyLimit = 1e15;
    // Negative amounts and NaN fail the test and cost nothing. An infinite one is cut to a value
    // that fits the integer and is still far above kMaxSteps.
    if (steps > 0) Sandbox::Of(state).Charge(static_cast<std::int64_t>(std::min(steps, kBeyondAnyLimit)));
    return 0;
}

int ChargeMatch(lua_State* state) {
    // The two arrays run in parallel: the index of a name is the index of its Search.
    static const char* const kNames[] = {"plain", "find", "match", "gmatch", "gsub", nullptr};
    constexpr Search kSearches[] = {Search::Plain, Search::Find, Search::Match, Search::GMatch, Search::GSub};
    const auto text = [&](int index) {
        std::size_t length = 0;
        const char* data = lua_tolstring(state, index, &length);
        return std::string_view(data, length);
    };
    // Wrong arguments are for the library function to report.
    if (!lua_isstring(state, 1) || !lua_isstring(state, 2)) return 0;
    const std::string_view subject = text(1);
    const lua_Integer size = std::ssize(subject);
    const lua_Integer from = lua_tointeger(state, 3);
    // Lua counts from 1, and from the end if negative. For a size of 5, 2 gives 1, -2 gives 3, and
    // both 0 and -9 give 0.
    const lua_Integer start = from > 0 ? from - 1 : from == 0 || from < -size ? 0 : size + from;
    if (start > size) return 0;
    Sandbox& sandbox = Sandbox::Of(state);
    ChargeSearch(subject, text(2), static_cast<std::size_t>(start),
                 kSearches[luaL_checkoption(state, 4, nullptr, kNames)],
                 [&](std::int64_t steps) { sandbox.Charge(steps); });
    return 0;
}

std::string_view ErrorText(lua_State* state) {
    return lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "The script raised an error.";
}

}  // namespace

// lua_newstate already calls Allocate, which uses m_memory, so m_state must stay the last member
// to be initialised.
Sandbox::Sandbox()
    : m_stepsLeft(0), m_deadline(std::chrono::steady_clock::now()), m_state(lua_newstate(&Allocate, this)) {
    if (!m_state) throw std::bad_alloc();
    // Must come before Run: the prelude is itself counted, and with no steps left the first check
    // would stop it. 50,000,000 steps at 400 ns also allow 20 seconds.
    Allow(kMaxSteps);
    lua_sethook(m_state, &OnCount, LUA_MASKCOUNT, kStepsPerCheck);
    try {
        Run(&OpenLibraries);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        lua_close(m_state);
        throw;
    }
}

Sandbox::~Sandbox() {
    lua_close(m_state);
}

// The allocator's user pointer is the sandbox, so a C function can find it from the state alone.
Sandbox& Sandbox::Of(lua_State* state) {
    void* sandbox = nullptr;
    lua_getallocf(state, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

// Calls `work` with an empty stack under lua_pcall and drops its results, so it must hand them out
// through its captures. It must not call Run on the same sandbox, which would clear its stack.
void Sandbox::Run(const std::function<void(lua_State*)>& work) {
    std::exception_ptr failure;
    auto body = [&] {
        try {
            work(m_state);
        } catch (const std::exception&) {
            // Kept until lua_pcall has returned, so that a C++ exception does not unwind through
            // the interpreter.
            failure = std::current_exception();
        }
    };
    lua_settop(m_state, 0);
    lua_pushcfunction(m_state, [](lua_State* state) {
        auto* call = static_cast<decltype(body)*>(lua_touserdata(state, 1));
        lua_settop(state, 0);
        (*call)();
        return 0;
    });
    lua_pushlightuserdata(m_state, &body);
    const int status = lua_pcall(m_state, 1, 0, 0);
    // Reads the error message on top of the stack, so it comes first. A passed limit then outranks
    // other failures, and is reported even if the work ended normally.
    NoteExhaustion(status);
    if (m_stopReason) throw ErrorInfo(m_stopReason);
    if (failure) std::rethrow_exception(failure);
    if (status != LUA_OK) throw ErrorInfo(std::string(ErrorText(m_state)));
}

// Only for use inside Run, as the error needs a protected call around it. Using up the last step
// is allowed; going below zero is not.
void Sandbox::Charge(std::int64_t steps) {
    m_stepsLeft -= steps;
    if (!m_stopReason && (m_stepsLeft < 0 || std::chrono::steady_clock::now() > m_deadline)) m_stopReason = kTooLong;
    RaiseIfStopped();
}

void Sandbox::Allow(std::int64_t steps) {
    m_stepsLeft += steps;
    m_deadline += kTimePerStep * steps;
}

// Growing a block of 100 to 300 bytes with 1000 in use gives 900 for the others and 1200 in all.
// For a new block `oldSize` is no size but a kind of object, so it is not subtracted.
void* Sandbox::Allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& memory = static_cast<Sandbox*>(sandbox)->m_memory;
    const std::size_t others = memory - (block ? oldSize : 0);
    // The total stays within kMaxMemory, so the subtraction cannot wrap, and shrinking a block
    // passes this test.
    if (newSize > kMaxMemory - others) return nullptr;
    void* resized = nullptr;
    if (newSize == 0) {
        std::free(block);
    } else if (resized = std::realloc(block, newSize); !resized) {
        // The old block is still valid here, so the count stays as it is.
        return nullptr;
    }
    memory = others + newSize;
    return resized;
}

void Sandbox::OnCount(lua_State* state, lua_Debug*) {
    Sandbox& sandbox = Of(state);
    // Only the reason is set here; Charge raises the error and does not replace the reason.
    if (lua_Debug frame; lua_getstack(state, kMaxCallDepth, &frame)) sandbox.m_stopReason = kTooDeep;
    sandbox.Charge(kStepsPerCheck);
}

// Stands in for the library's pcall, and raises a passed limit again instead of returning it to
// the script. Otherwise pcall(f, 1) gives true and the results of f, or false and the error.
int Sandbox::ProtectedCall(lua_State* state) {
    luaL_checkany(state, 1);
    const int status = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
    Of(state).NoteExhaustion(status);
    Of(state).RaiseIfStopped();
    luaL_checkstack(state, 1, nullptr);
    lua_pushboolean(state, status == LUA_OK);
    lua_insert(state, 1);
    return lua_gettop(state);
}

void Sandbox::OpenLibraries(lua_State* state) {
    constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                       {LUA_MATHLIBNAME, luaopen_math},
                                       {LUA_STRLIBNAME, luaopen_string},
                                       {LUA_TABLIBNAME, luaopen_table}};
    for (const luaL_Reg& library : kLibraries) luaL_requiref(state, library.name, library.func, /*glb=*/1);
    // After the base library, which would overwrite it, and before the prelude, which wraps or
    // removes globals.
    lua_register(state, "pcall", &ProtectedCall);
    LoadChunk(state, std::string(kPrelude), "library", 0);
    // The prelude gets these as arguments and keeps them in locals, so they never become globals.
    lua_pushcfunction(state, &ChargeSteps);
    lua_pushcfunction(state, &ChargeMatch);
    lua_call(state, 2, 0);
}

void Sandbox::NoteExhaustion(int status) {
    // Without an error there is no message to read, and an earlier reason stands.
    if (status == LUA_OK || m_stopReason) return;
    if (status == LUA_ERRMEM) m_stopReason = kTooBig;
    // The interpreter's own limit, which calls through C functions can reach between two checks.
    if (status == LUA_ERRERR || ErrorText(m_state).ends_with("stack overflow")) m_stopReason = kTooDeep;
}

void Sandbox::RaiseIfStopped() {
    if (m_stopReason) luaL_error(m_state, "%s", m_stopReason);
}

void LoadChunk(lua_State* state, const std::string& text, const std::string& name, int lineOffset) {
    // A message begins "name:line:". Without a colon of its own, the name cannot be taken for the line.
    std::string chunkName = "=" + name;
    std::ranges::replace(chunkName, ':', '_');
    // Mode "t" admits source text only, as Lua does not verify precompiled chunks.
    const int status = luaL_loadbufferx(state, text.data(), text.size(), chunkName.c_str(), "t");
    if (status == LUA_OK) return;
    // Running out of memory, for one, is no syntax error and goes on to the enclosing protected
    // call.
    if (status != LUA_ERRSYNTAX) lua_error(state);
    const std::string message(ErrorText(state));
    lua_pop(state, 1);
    char* rest = nullptr;
    // For "condition:3: unexpected symbol" this reads 3 and leaves `rest` at the second colon;
    // with an offset of 2 the line becomes 5.
    const long line = std::strtol(message.c_str() + (message.find(':') + 1), &rest, 10);
    if (*rest != ':') throw ErrorInfo("Syntax error: " + message);
    throw ErrorInfo("Syntax error in line " + std::to_string(line + lineOffset) + rest);
}

bool IsKeyword(std::string_view word) {
    constexpr std::string_view kKeywords[] = {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                                              "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                                              "repeat",   "return", "then", "true", "until",  "while"};
    return std::ranges::count(kKeywords, word) > 0;
}

// Digits pass too, so whoever looks for the start of a name must rule them out, as BareNames does.
bool IsNameCharacter(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace odb::script
