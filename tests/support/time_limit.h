// Code that must end, tested so that a fault shows as a failing case and not as a run that
// hangs (or fills the memory) until the test runner's own limit.
#pragma once

#include <functional>

// Runs `run` in a child process: true when it ended by itself within `seconds` and answered
// true there. A child still running at the limit is killed. What the child changes stays in
// the child: check it inside `run`.
bool Ends_Within(int seconds, const std::function<bool()>& run);
