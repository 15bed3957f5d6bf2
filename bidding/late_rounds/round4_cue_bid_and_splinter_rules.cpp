// The round-four rules after the side's cue bids in a two-over-one auction
// (an ace ask, a direct small slam, a further cue bid or the agreed major),
// the Gerber ask over partner's jump shift and 3NT, partner's 4NT after the
// side's 2NT rebid, the strong two answered by 2NT, the answer to partner's
// splinter, and the pass of partner's six-level minor after a jump shift.
#include "bidding/common/ace_asks.h"
#include "bidding/common/has_kqx_suit_outside_cur_suit.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/late_rounds/round4_two_over_one_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

// ---- Reads of the block.

bool CueBidTwoOverOne(const Frame& f) { return f.TwoOverOne && f.SideCue; }
bool MajorAgreed(const Frame& f) { return f.SuitAgreed() && f.Agreed >= 'h'; }
bool AgreedHeadedByAce(const Frame& f) { return CardOfStrain(f.Agreed, 1) == kAce; }
// A second bid in notrump (or none) has no suit and so no card: its top
// card counts as below the king.
i32 SecondSuitTop(const Frame& f) { return RankAt(f.SecondSuit, 1); }

// The cue bid the chooser finds, or the agreed suit when it finds none.
WideChar CueOrAgreed(const Frame& f, bool freeLevel, bool markCued)
{
    const WideChar cue = ChooseCueBid(freeLevel, markCued);
    return cue == '0' ? f.Agreed : cue;
}

// ---- After the side's cue bids.

bool AceAskWithKingsAfterJump(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !MajorAgreed(f) || f.Agreed != f.First.Strain || !SideJumpBid()) return false;
    if (AdjPts < 19 || CountKings() < 3 || SecondSuitTop(f) < kKing || !ForcingNotrumpOn() || AceAskUnsuitable())
        return false;
    AskForAces(f);
    // The cue-bid mark is cleared once the ask has been made.
    ClearSideCueBid();
    return true;
}

bool SmallSlamWithVoidAndTrumpAce(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !MajorAgreed(f) || f.Third.Level != '4' || f.Third.Strain != f.First.Strain) return false;
    if (!AgreedHeadedByAce(f) || !HasVoid() || AllSuitsCueBid()) return false;
    const i32 aces = CountAces();
    if (aces < 2 && !(aces == 1 && HasKQxSuitOutsideCurSuit())) return false;
    return f.BidAt('6', f.Agreed);
}

bool CueBidWithTrumpAce(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !MajorAgreed(f) || !AgreedHeadedByAce(f) || AllSuitsCueBid()) return false;
    MarkSuitCueBid(f.Agreed);
    return f.BidKept(CueOrAgreed(f, false, true));
}

bool GerberOverPartnersJumpShiftAndThreeNotrump(Frame& f)
{
    if (HCP < 19 || !f.TwoOverOne || f.Agreed != 'b') return false;
    if (!CallIs(CurrentContract(), '3', 't') || !CallIs(f.Last, '3', 't')) return false;
    if (f.First.Strain == f.Third.Strain || f.Third.Strain == 't' || !PartnerJumpShifted() || CountAces() < 2) return false;
    SwitchSideToGerber();
    return AskForAces(f);
}

bool AceAskWithHigherCue(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !f.SuitAgreed() || f.Agreed <= f.Last.Strain || AgreedHeadedByAce(f)) return false;
    if (CountAces() < 2 || ChooseCueBid(true, false) <= f.Agreed) return false;
    return AskForAces(f);
}

bool CueBidWithSpadeAce(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !MajorAgreed(f) || f.First.Strain != 's' || RankAt(kSpades, 1) != kAce) return false;
    if (AgreedHeadedByAce(f) || AllSuitsCueBid()) return false;
    return f.BidKept(CueOrAgreed(f, true, true));
}

bool CueBelowTheAgreedSuit(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !f.PartnerCallIsContract() || !f.SuitAgreed() || f.Agreed <= ContractStrain()) return false;
    if (AgreedHeadedByAce(f) || AllSuitsCueBid() || AdjPts < 18) return false;
    // A cue bid must be found: with none there is nothing below the agreed
    // suit to show.
    const WideChar cue = ChooseCueBid(true, false);
    if (cue == '0' || cue >= f.Agreed) return false;
    return f.BidKept(CueOrAgreed(f, true, true));
}

bool AgreedMajorWithoutTrumpAce(Frame& f)
{
    if (!CueBidTwoOverOne(f) || !MajorAgreed(f) || AgreedHeadedByAce(f) || AllSuitsCueBid()) return false;
    return f.BidKept(f.Agreed);
}

// ---- Partner's 4NT after the side's 2NT rebid.

bool SlamOverQuantitativeNotrump(Frame& f)
{
    if (!IsConvOn("ACOLF") || !f.TwoOverOne || f.Agreed != 'b' || HasCall(f.OppFirst) || !CallIs(f.Last, '4', 't')) return false;
    if ((f.First.Strain != 'h' && f.First.Strain != 's') || BlackwoodAsker != 'b' || !IsTwoNotrump(f.Third)) return false;
    // With no strictly longest suit there is no second card to read: the
    // test fails.
    if (TotalPts < 16 || !IsBalanced() || f.LongSuit == 0 || RankAt(f.LongSuit, 2) != kKing) return false;
    if (SecondSuitTop(f) >= kAce) return false;
    return f.BidAt('6', 't');
}

bool AnswerQuantitativeNotrump(Frame& f)
{
    if (!f.TwoOverOne || !CallIs(f.Last, '4', 't') || !IsTwoNotrump(f.Third) || !IsConvOn("ACOLF")) return false;
    if (HCP <= 16) return f.Pass();
    return f.BidAt(HCP >= 21 ? '7' : '6', 't');
}

// ---- A strong two answered by 2NT.

bool MinorAuctionAfterStrongTwo(Frame& f)
{
    if (AdjPts >= 28) return f.BidAt('5', f.Agreed);
    if (f.First.Strain >= 'h' && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 9 && f.PartnerSuitLen <= 4 &&
        CallIsBlank(f.OppFirst))
        return f.BidKept(f.LongLetter);
    if (AdjPts >= 25 && f.Agreed == 'd' && CountAces() >= 2 && HasSingleton() && !HasSingletonKQJ() &&
        !AceAskUnsuitable())
        return AskForAces(f);
    return f.Pass();
}

bool StrongTwoAnsweredByTwoNotrump(Frame& f)
{
    if (!SideOpenedStrongTwo() || !f.SuitAgreed() || !IsTwoNotrump(f.Second)) return false;
    if (f.Losers <= 2) {
        // The first bid names the slam's strain only when it was a natural
        // suit: an artificial strong opening (2C, or Benjamin's 2D) says
        // nothing of the clubs or diamonds held, and the agreed suit is bid.
        const bool naturalFirstBid = !SideFirstBidStrongTwo();
        const WideChar strain = TopOfEqualLongSuits() == '0' && naturalFirstBid ? f.First.Strain : f.Agreed;
        return f.BidAt(f.Losers == 0 ? '7' : '6', strain);
    }
    if (IsMinorStrain(f.Agreed) && f.First.Strain != f.Third.Strain && BelowGame()) return MinorAuctionAfterStrongTwo(f);
    if (!BelowGame()) return f.Pass();
    const bool partnersSuit =
        f.PartnerSuitLen >= 4 || (f.PartnerSuitLen == 3 && RankAt(f.PartnerSuit, 1) >= kJack);
    return f.BidAt('1', partnersSuit ? f.Last.Strain : f.Agreed);
}

// ---- Partner's splinter.

bool AnswerPartnersSplinter(Frame& f)
{
    if (!f.SuitAgreed() || !IsPartnerLetter(SplinterBid.Bidder) || f.SideCue) return false;
    const bool afterJumpShift = PartnerJumpShifted() && f.Agreed != f.Second.Strain;
    const bool afterOwnJump = SideJumpBid() && SplinterBid.Strain == f.Second.Strain;
    if (!afterJumpShift && !afterOwnJump) return false;
    // Kept as the rule is stated: it asks for a weak two and a strong two
    // at once.
    if (!BelowGame() || !IsConvOn("SplinterF") || !SideOpenedWeakTwo() || !SideFirstBidStrongTwo()) return false;
    const i32 aces = CountAces();
    if (HCP >= 20 && AdjPts >= 25 && (aces == 4 || (aces == 3 && HasVoid()))) {
        const bool grand = HCP >= 22 && AdjPts >= 29 && HasTrumpKing() && HasTrumpQueen();
        return f.BidAt(grand ? '7' : '6', f.Agreed);
    }
    if (aces == 3 && SideJumpBid() && AdjPts >= 28 && CardOfStrain(SplinterBid.Strain, 1) == kAce && !AceAskUnsuitable())
        return AskForAces(f);
    if (HCP >= 20 && HasSingleton() && !(HasSingletonKQJ() && AdjPts <= 24) &&
        (aces >= 2 || (aces == 1 && f.Agreed > 'c' && KingFirstOrSecond(LetterToSuit(f.Agreed)))))
        return AskForAces(f);
    const WideChar voidSuit = SuitOfLength(0);
    if (AdjPts >= 20 && IsSuitStrain(voidSuit) && voidSuit != f.Last.Strain && aces >= 2) {
        MarkSideCueBid();
        return f.BidKept(voidSuit);
    }
    return f.BidAt('1', f.Agreed);
}

// ---- Partner's six-level minor after a jump shift.

bool PassPartnersSixLevelMinor(Frame& f)
{
    if (f.SideCue || f.Agreed != 'b' || !PartnerJumpShifted()) return false;
    if (f.PartnerSuitLen < 3 || !IsMinorStrain(f.Last.Strain) || CountAces() < 3) return false;
    if (f.Third.Level >= '5' || !HasCall(f.OppFirst) || f.Third.Strain != f.OppFirst.Strain) return false;
    if (f.Last.Level != '6' || BlackwoodAsker != 'b') return false;
    return f.Pass();
}

const RuleOf<Frame> kCueBidAndSplinterRules[] = {
    AceAskWithKingsAfterJump,
    SmallSlamWithVoidAndTrumpAce,
    CueBidWithTrumpAce,
    GerberOverPartnersJumpShiftAndThreeNotrump,
    AceAskWithHigherCue,
    CueBidWithSpadeAce,
    CueBelowTheAgreedSuit,
    AgreedMajorWithoutTrumpAce,
    SlamOverQuantitativeNotrump,
    AnswerQuantitativeNotrump,
    StrongTwoAnsweredByTwoNotrump,
    AnswerPartnersSplinter,
    PassPartnersSixLevelMinor,
};

} // namespace

void Round4CueBidAndSplinterRules(Round4Frame& f) { RunWhileOpen(f, Round4Open, kCueBidAndSplinterRules); }

} // namespace kestrix::late_rounds
