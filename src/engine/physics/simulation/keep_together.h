#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::physics {

// Where bodies and colliders keep their pieces: the component, its state in the physics and the solver body in that.
// A step reads every piece of every awake body, so the pieces of one body should lie side by side, and the bodies
// made together should lie next to one another, however scattered the rest of the heap has become over a long game.
//
// Pieces are cut from large blocks in the order they are made, whatever their size. A freed piece is taken again by
// the next one of its size, and a block whose pieces are all free is cut afresh. Blocks go back to the heap only with
// the store, and the one that bodies use lasts as long as the program: so a piece may be freed at any time, even after
// the world it belonged to. Any thread may take and free pieces.
class PieceStore {
 public:
  static constexpr std::size_t kAlignment = 16;
  static constexpr std::size_t kLargest = 4096;  // bytes; a larger piece comes from the heap as usual

  // One that does not keep pieces hands each to the heap and takes it back at once.
  explicit PieceStore(bool keeps = true) : keeps(keeps) {}
  PieceStore(const PieceStore&) = delete;
  PieceStore& operator=(const PieceStore&) = delete;
  // Whatever it handed out must have been freed.
  ~PieceStore();

  // Bodies' and colliders'. Under the address sanitizer it keeps nothing, so that each piece is watched on its own.
  static PieceStore& Shared();

  void* Take(std::size_t size);
  // With the size it was taken with.
  void Free(void* piece, std::size_t size);

 private:
  struct FreePiece;
  struct Block;

  static std::size_t SlotsFor(std::size_t size);
  void* Cut(std::size_t slots);
  void Empty(Block& block);
  void Link(FreePiece& piece);
  FreePiece& Unlink(FreePiece& piece);

  const bool keeps;
  std::mutex mutex;
  std::array<FreePiece*, kLargest / kAlignment + 1> freed{};  // by size, in slots of the alignment
  Block* cutting = nullptr;
  std::vector<Block*> blocks, empty;
};

// A class derives from it to keep its objects in the shared store. A polymorphic one needs a virtual destructor,
// which tells the size of what is freed.
struct KeptTogether {
  static void* operator new(std::size_t size) { return PieceStore::Shared().Take(size); }
  static void operator delete(void* piece, std::size_t size) { PieceStore::Shared().Free(piece, size); }
};

}  // namespace engine::physics
