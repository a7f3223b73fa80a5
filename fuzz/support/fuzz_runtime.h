#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// What the harnesses share. A harness is called for one input at a time, on one thread, for the whole process. What it
// builds once (the engine, a backend, a module) is never destroyed: libFuzzer leaves through exit(), while the network
// and the servers' threads still run.

namespace velmora::fuzz {

/// Ends the process with `what` when something that must hold for every input does not: libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

/// Runs `stop` when the process exits, before the libraries' own globals go: a server that serves a request meanwhile
/// would use them. Call it once the server has served a request, when the globals that serving needs exist.
void StopAtExit(std::function<void()> stop);

/// Keeps every request of this process on this machine, whatever address an input names. Call it before the first
/// request.
void KeepNetworkLocal();

/// Whether VELMORA_FUZZ_LOG asks for the module's log on standard error; without it the log is dropped, since junk
/// input logs a line nearly every time.
bool ShowsLog();

/// The engine without a module, started at the first call on a data folder of its own: the packed assets are there,
/// no scene is loaded and there is no GL.
void StartEngine();
/// The engine's data folder.
const std::string& DataFolder();
/// Runs frames of 1/60 s until `done` holds; waiting for more than ten seconds of real time is a finding.
void StepUntil(const std::function<bool()>& done, const char* what);

inline std::string TextOf(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace velmora::fuzz
