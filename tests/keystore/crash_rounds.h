// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <random>

#include "keystore/crash_keys.h"
#include "keystore/key_file.h"
#include "support/temp_dir.h"

namespace sorvane::test_support {

// Kills writers of one key file at random moments, round after round: kill_round starts them (key
// numbers from first_key on), lets them run a random while and kills them, asserting that each was
// killed. After each round the file must hold a whole key, and nothing but the writers' own
// temporary files may stay beside it; the next write takes those along.
inline void KillWritersAtRandomMoments(
    int rounds, int writers,
    const std::function<void(const std::filesystem::path& key, int first_key, std::mt19937& rng)>& kill_round) {
    TempDir dir;
    const std::filesystem::path path = dir / "k.key";
    WriteKeyLine(path, Wide(KeyNumber(0)));
    std::mt19937 rng(12);
    int kills_with_leftover = 0;
    for (int round = 0; round < rounds; ++round) {
        kill_round(path, round * writers * 100000 + 1, rng);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(HoldsAWholeKey(ReadBytes(path))) << "round " << round;
        bool leftover = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            ASSERT_TRUE(entry.path() == path || IsTemporaryOfTheKey(entry.path())) << entry.path();
            leftover = leftover || IsTemporaryOfTheKey(entry.path());
        }
        kills_with_leftover += leftover;
    }
    WriteKeyLine(path, u"final");
    EXPECT_EQ(ReadBytes(path), "final\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    ::testing::Test::RecordProperty("kills_inside_a_write", kills_with_leftover);
}

}  // namespace sorvane::test_support
