/*
 * Hands out pieces by moving a pointer through the newest block, so only the most recent piece can
 * grow where it lies.
 */
#include "FlexGridTextStore.h"

#include <algorithm>

char16_t* FlexGridTextStore::allocate(qsizetype length)
{
    if (blockEnd_ - next_ < length) {
        // A piece longer than a block gets a block of exactly its own length, and the unused tail
        // of the previous block is abandoned.
        const qsizetype size = std::max(BlockLength, length);
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(size)));
        next_ = blocks_.back().get();
        blockEnd_ = next_ + size;
    }
    char16_t* piece = next_;
    next_ += length;
    handedOut_ += length;
    return piece;
}

bool FlexGridTextStore::growInPlace(const char16_t* end, qsizetype more)
{
    if (end == nullptr || end != next_ || blockEnd_ - next_ < more)
        return false;
    next_ += more;
    handedOut_ += more;
    return true;
}
