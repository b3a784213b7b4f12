#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

// Where the texts of a grid's rows live: large blocks handed out piece by piece, instead of one
// allocation per row. A fill of 100,000 rows then costs a few hundred allocations, leaves the heap
// as it found it when the grid is emptied, and wastes nothing on spare capacity.
//
// A row's text is one piece. A row whose text changes takes a new piece, unless it is the last piece
// handed out and can grow where it is, which is how rows being filled grow; the old piece becomes
// garbage until the owner copies the live rows into a fresh store (see wantsCompaction()).
class FlexGridTextStore {
public:
    // Room for `length` characters, valid as long as the store.
    char16_t* allocate(qsizetype length);

    // Lengthens the piece that ends at `end` by `more` characters, when it is the last piece handed out
    // and its block has room.
    bool growInPlace(const char16_t* end, qsizetype more);

    void discard(qsizetype length) { garbage_ += length; }
    bool wantsCompaction() const { return garbage_ > MinimumGarbage && garbage_ > handedOut_ / 2; }

private:
    static constexpr qsizetype BlockLength = 256 * 1024;
    static constexpr qsizetype MinimumGarbage = 4 * BlockLength;

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    char16_t* next_ = nullptr;
    char16_t* blockEnd_ = nullptr;
    qsizetype handedOut_ = 0;
    qsizetype garbage_ = 0;
};
