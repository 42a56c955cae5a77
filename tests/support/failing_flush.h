// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace sorvane::test_support {

// While it lives, every flush of a file being written fails with an I/O error, as on a failing
// disk: writes fail after their bytes went out, and must keep the old content.
class ScopedFailingFlush {
public:
    ScopedFailingFlush();
    ~ScopedFailingFlush();
    ScopedFailingFlush(const ScopedFailingFlush&) = delete;
    ScopedFailingFlush& operator=(const ScopedFailingFlush&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace sorvane::test_support
