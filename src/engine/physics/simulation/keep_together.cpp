#include "engine/physics/simulation/keep_together.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace engine::physics {
namespace {

// Blocks are aligned to their size, so that a piece finds its block from its address. A block is as large as one of
// the heap's large pages: a smaller one would come from pages of its own, and every piece read would miss the
// address cache again.
constexpr std::size_t kBlockSize = 2 * 1024 * 1024;  // bytes

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

}  // namespace

// What a free piece holds until it is taken again: its place among the free pieces of its size.
struct PieceStore::FreePiece {
  FreePiece* previous;
  FreePiece* next;
  std::size_t slots;
};

struct alignas(PieceStore::kAlignment) PieceStore::Block {
  std::size_t live = 0;  // pieces
  std::size_t used;      // bytes from its start, itself included: the rest has never been cut

  static Block& Of(void* piece) {
    return *reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(piece) & ~(kBlockSize - 1));
  }
  std::byte* Start() { return reinterpret_cast<std::byte*>(this); }
};

PieceStore::~PieceStore() {
  for (Block* block : blocks) ::operator delete (block, std::align_val_t{kBlockSize});
}

// Never destroyed, as pieces may be freed by whatever is destroyed last.
PieceStore& PieceStore::Shared() {
  static PieceStore& store = *new PieceStore(!kIsSanitized);
  return store;
}

void* PieceStore::Take(std::size_t size) {
  if (!keeps || size > kLargest) return ::operator new (size, std::align_val_t{kAlignment});
  const std::size_t slots = SlotsFor(size);
  const std::scoped_lock lock(mutex);
  void* piece = freed[slots] ? &Unlink(*freed[slots]) : Cut(slots);
  ++Block::Of(piece).live;
  return piece;
}

void PieceStore::Free(void* piece, std::size_t size) {
  if (!piece) return;
  if (!keeps || size > kLargest) return ::operator delete (piece, std::align_val_t{kAlignment});
  const std::size_t slots = SlotsFor(size);
  const std::scoped_lock lock(mutex);
  Link(*new (piece) FreePiece{nullptr, nullptr, slots});
  Block& block = Block::Of(piece);
  if (--block.live == 0) Empty(block);
}

// A free piece must hold its place among the free.
std::size_t PieceStore::SlotsFor(std::size_t size) {
  return (std::max(size, sizeof(FreePiece)) + kAlignment - 1) / kAlignment;
}

void* PieceStore::Cut(std::size_t slots) {
  const std::size_t bytes = slots * kAlignment;
  // What is left of a block stays uncut.
  if (!cutting || kBlockSize - cutting->used < bytes) {
    if (empty.empty()) {
      cutting = new (::operator new (kBlockSize, std::align_val_t{kBlockSize})) Block{.used = sizeof(Block)};
      blocks.push_back(cutting);
    } else {
      cutting = empty.back();
      empty.pop_back();
    }
  }
  std::byte* piece = cutting->Start() + cutting->used;
  cutting->used += bytes;
  return piece;
}

// Its pieces leave their lists, and it is cut afresh, so that what is made together lies together again.
void PieceStore::Empty(Block& block) {
  for (std::size_t at = sizeof(Block); at < block.used;) {
    FreePiece& piece = *reinterpret_cast<FreePiece*>(block.Start() + at);
    at += piece.slots * kAlignment;
    Unlink(piece);
  }
  block.used = sizeof(Block);
  if (&block != cutting) empty.push_back(&block);
}

void PieceStore::Link(FreePiece& piece) {
  FreePiece*& first = freed[piece.slots];
  piece.next = first;
  if (first) first->previous = &piece;
  first = &piece;
}

PieceStore::FreePiece& PieceStore::Unlink(FreePiece& piece) {
  (piece.previous ? piece.previous->next : freed[piece.slots]) = piece.next;
  if (piece.next) piece.next->previous = piece.previous;
  return piece;
}

}  // namespace engine::physics
