// What the key-card decider's rules after partner's five-level answer in
// hearts or spades read beyond the decider's own working values: the side's
// later bids and the opponents' first bid, and a few short reads of the
// hand and of the asker that both halves of those rules use.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::keycard::major_answer {

// The decider's working values and the bids these rules compare: the side's
// third to sixth bids and the opponents' first bid (By ' ' when none).
struct MajorAnswer {
    KeycardFrame& f;
    TCallRec S3{}, S4{}, S5{}, S6{}, O{};
};

inline MajorAnswer LoadMajorAnswer(KeycardFrame& f)
{
    MajorAnswer a{f};
    SideThirdBid(a.S3);
    SideFourthBid(a.S4);
    SideFifthBid(a.S5);
    SideSixthBid(a.S6);
    OppFirstBid(a.O);
    return a;
}

// ---- Shared by the two halves' rules ----

// The first half's rule for a hand with shortness: the level, then the
// strain in steps of its own (keycard_major_answer_shortness.cpp).
bool ShortnessSlam(MajorAnswer& a);

// A strain is agreed. A rule that bids the agreed strain, or reads its
// cards, needs one: with none agreed it does not fire.
// The k-th highest card of the longest suit (0 for no card, and for no
// such suit).
inline i32 LongCard(const KeycardFrame& f, i32 k) { return RankAt(f.M, k); }
// Partner's answer was in spades (two key cards with the trump queen), or
// the queen is known: held here or shown by that answer.
inline bool SpadeAnswer(const KeycardFrame& f) { return f.L.Strain == 's'; }
inline bool QueenOrSpadeAnswer(const KeycardFrame& f) { return HasTrumpQueen() || SpadeAnswer(f); }
// The key-card step the last answer recorded.
inline i32 StepHeld() { return KeycardStep; }

// The side's ace asker made a given bid.
inline bool AskerMade(const TCallRec& c) { return BlackwoodAsker == c.By; }

// The opponents' first bid named this strain; without a bid of theirs no
// strain compares equal to it.
inline bool OppFirstStrainIs(const MajorAnswer& a, WideChar strain)
{
    return HasCall(a.O) && !IsBlankLetter(strain) && a.O.Strain == strain;
}
// Some doubleton outside `strain` is headed by `top` or better (0: any).
inline bool DoubletonOutside(WideChar strain, i32 top)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2 && SuitToLetter(s) != strain && HandRank(s, 1) >= top) return true;
    return false;
}

// ---- Outcomes ----
inline bool BidAndClose(KeycardFrame& f, WideChar level, WideChar strain)
{
    f.Call(level, strain);
    f.Close();
    return true;
}
inline bool BidAndContinue(KeycardFrame& f, WideChar level, WideChar strain)
{
    f.Call(level, strain);
    f.Continue();
    return true;
}
// The strain alone: the level cell stays as the last built call left it and
// the call maker raises it to the cheapest legal level.
inline bool StrainAndClose(KeycardFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Close();
    return true;
}
inline bool StrainAndContinue(KeycardFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Continue();
    return true;
}

} // namespace kestrix::keycard::major_answer
