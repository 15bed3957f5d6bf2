// Test fixture for the blocks of the trump-drawing chain's second half,
// called directly with the entry facts the second half takes. South
// declares spades and is on lead; North is the dummy; the cards gone are
// credited to East unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/prefs.h"
#include "core/vocabulary.h"
#include "play/draw_trumps/draw_trump_frame.h"

namespace kestrix::test {

// The plans the position starts with.
struct BlockPlans {
    bool TrumpsMarked = false;  // the spades carry the side's long-suit mark
    bool Hold = false;          // PlanHoldF
    bool Solid = false;         // SolidTrumps
    bool Advanced = false;
};

class SecondHalfBlockTest : public ::testing::Test {
protected:
    using Block = DrawStep (*)(bool&, TDrawTrumpFacts&);

    void SetUp() override { advanced_ = Prefs.Advanced; }
    void TearDown() override { Prefs.Advanced = advanced_; }

    // The position, then the entry facts as the second half takes them (its
    // first block run with the flag already set, so none of its rules
    // fires). With creditPlayed the cards gone are also counted as played
    // by `playedBy`.
    void SouthOnLead(const char* call, const char* south, const char* north, const char* played, const BlockPlans& p,
                     i32 playedBy = kEast, bool creditPlayed = false);

    // Runs `block` once: the card South leads ("none" when undecided); the
    // block's step is kept in step_.
    std::string LeadOf(Block block);

    DrawStep step_ = DrawStep::Next;
    TDrawTrumpFacts facts_;
    decltype(Prefs.Advanced) advanced_{};
};

} // namespace kestrix::test
