// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sorvane {

// Puts replacement calls in the place of the current ones (a table of function pointers) and
// restores them when it goes out of scope: how tests make a system call fail.
template <typename Calls>
class ScopedCalls {
public:
    ScopedCalls(Calls& current, const Calls& replacement) : current_(current), saved_(current) {
        current_ = replacement;
    }
    ~ScopedCalls() { current_ = saved_; }
    ScopedCalls(const ScopedCalls&) = delete;
    ScopedCalls& operator=(const ScopedCalls&) = delete;

private:
    Calls& current_;
    Calls saved_;
};

}  // namespace sorvane
