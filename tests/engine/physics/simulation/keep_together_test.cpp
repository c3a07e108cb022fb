#include "engine/physics/simulation/keep_together.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::physics {
namespace {

struct Taken {
  std::byte* start;
  std::size_t size;
};

TEST(KeepTogetherTest, PiecesOfAnySizeAreAlignedApartAndTakenAgainBySizeWhenFreed) {
  PieceStore store;
  std::vector<Taken> taken;
  // Enough to fill several blocks.
  for (int round = 0; round < 200; ++round) {
    for (const std::size_t size : {1, 16, 17, 200, 1500, 4095, 4096, 4097, 100'000}) {
      taken.push_back({static_cast<std::byte*>(store.Take(size)), size});
    }
  }
  for (const Taken& piece : taken) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece.start) % PieceStore::kAlignment, 0u) << piece.size << " bytes";
    std::memset(piece.start, 0xab, piece.size);
  }
  std::vector<Taken> sorted = taken;
  std::ranges::sort(sorted, {}, &Taken::start);
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    ASSERT_LE(sorted[i - 1].start + sorted[i - 1].size, sorted[i].start) << sorted[i - 1].size << " bytes";
  }

  // The latest freed of a size is the next one taken of it, and of no other size.
  const Taken freed = taken[3];
  store.Free(freed.start, freed.size);
  void* other = store.Take(freed.size + PieceStore::kAlignment);
  EXPECT_NE(other, freed.start);
  EXPECT_EQ(store.Take(freed.size), freed.start);
  store.Free(other, freed.size + PieceStore::kAlignment);
  for (const Taken& piece : taken) store.Free(piece.start, piece.size);
}

TEST(KeepTogetherTest, WhatIsMadeTogetherLiesTogetherAgainOnceAllBeforeItIsFreed) {
  PieceStore store;
  // Bodies made and unmade in turn, as in a long fight, until the pieces of one size are scattered over the blocks.
  std::vector<Taken> live;
  uint32_t seed = 1;
  for (int made = 0; made < 5000; ++made) {
    for (const std::size_t size : {96, 1400, 120, 700})
      live.push_back({static_cast<std::byte*>(store.Take(size)), size});
    seed = seed * 1664525 + 1013904223;
    const std::size_t dying = seed % live.size();
    store.Free(live[dying].start, live[dying].size);
    live.erase(live.begin() + static_cast<std::ptrdiff_t>(dying));
  }
  for (const Taken& piece : live) store.Free(piece.start, piece.size);

  std::vector<Taken> body;
  for (const std::size_t size : {96, 1400, 120, 700}) body.push_back({static_cast<std::byte*>(store.Take(size)), size});
  EXPECT_EQ(body[0].start + 96, body[1].start);
  EXPECT_EQ(body[1].start + 1408, body[2].start);
  EXPECT_EQ(body[2].start + 128, body[3].start);
  for (const Taken& piece : body) store.Free(piece.start, piece.size);
}

}  // namespace
}  // namespace engine::physics
