// The answer to a splinter, an ace ask with a shapely fitting hand, a passed
// hand's strong suit after partner's intervention, the Jacoby 2NT response,
// the splinter raise and the lead-directing double or cue raise check.
#include "core/bid_memory.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/responses/new_suit_choosers.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"

namespace kestrix {

namespace {

void AnswerSplinter(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || SplinterBid.Bidder == ' ' || f.SideFirst.By == 'D') return;
    if (!(c.Level < '4' || (c.Level == '4' && c.Strain < f.SideLast.Strain))) return;
    if (f.SideLast.Strain != f.OppLastSuitCh || f.OppFirst.Strain == f.OppLastSuitCh) return;
    const bool strong = AdjPts >= 15 && f.LenInSideLastSuit >= 3 && f.SideLast.Strain >= 'h' &&
                        (c.Level < '4' || (c.Level == '4' && f.OppLastSuitCh == 'h'));
    if (!strong && !(AdjPts >= 6 && f.LenInSideLastSuit >= 4)) return;
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = f.SideFirst.Strain;
    SplinterAnswerer = BidLetter;
    f.RaiseMadeF = true;
    SetSideAgreedSuit(f.Strain);
}

void AceAskWithShapelyFit(SecondCallFrame& f)
{
    if (f.Done || f.SideLast.Strain < 'h' || f.OppLastSuitCh != ' ' || AdjPts < 19 || f.LenInSideLastSuit < 5) return;
    if (!((HasVoid() && HasSingleton()) || HasTwoSingletons() || HasTwoVoids())) return;
    StartAceAsk(f.Done, f.Strain);
    SetSideAgreedSuit(f.SideFirst.Strain);
}

void PassedHandsStrongSuit(SecondCallFrame& f)
{
    if (f.Done || Intervener != PartnerLetter() || Auction.Contract.Level != '1' || !IsPassedHand()) return;
    if (!RhoIsPassedHand() || !LhoIsPassedHand() || CurSuit <= 0 || HandRank(CurSuit, 1) >= kJack) return;
    if (f.OppFirst.By != ' ' || AdjPts < 13 || f.LongSuitLen < 6 || f.LongSuitNo == CurSuit) return;
    if (f.LongSuitCh <= f.SideLast.Strain || HandRank(f.LongSuitNo, 1) != kAce || HandRank(f.LongSuitNo, 2) < kJack) return;
    f.Strain = f.LongSuitCh;
    Auction.NewLevel = '1';
    f.Done = true;
}

// With forcing 1NT a lower long suit is shown before the Jacoby answer.
bool NoLowerLongSuitFirst(const SecondCallFrame& f)
{
    if (!IsConvOn("Forcing1NTF")) return true;
    if (f.LongSuitCh < f.SideFirst.Strain) return false;
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return true;
    if (top < f.SideFirst.Strain) return false;
    return !(top == f.SideFirst.Strain && SecondFiveCardSuit() < f.SideFirst.Strain);
}

// True when it answered 2NT (the splinter raise is then skipped).
bool Jacoby2NT(SecondCallFrame& f)
{
    if (!IsConvOn("Jacoby2NT") || !NoLowerLongSuitFirst(f) || f.Done || f.OppFirst.By != ' ') return false;
    if (f.SideFirst.Strain < 'h' || f.SideFirst.Level != '1' || IsPassedHand() || f.LenInSideLastSuit < 5) return false;
    if (!IsConvOn("SplinterF") || HasVoid()) return false;
    const WideChar singleton = SuitOfLength(1);
    const bool queenSecond = AdjPts >= 18 && HandRank(CurSuit, 2) >= kQueen;
    const bool aceSingleton = AdjPts >= 17 && CurSuit == f.LongSuitNo && HasSingleton() && CountAces() >= 2 &&
                              HandRank(LetterToSuit(singleton), 1) == kAce;
    if (!queenSecond && !aceSingleton) return false;
    Auction.NewLevel = '2';
    f.Strain = 't';
    MarkJumpShift(f.Strain);
    SetSideAgreedSuit(f.SideFirst.Strain);
    SetSideFlag(true);
    if (Prefs.AJacoby2NT) Jacoby2NTAlert = true;
    f.Done = true;
    return true;
}

bool SplinterGateAuction(const SecondCallFrame& f)
{
    if (!IsConvOn("SplinterF") || IsConvOn("GerberF") || f.Done) return false;
    const bool theirTwoNT = f.OppFirst.Level == '2' && f.OppFirst.Strain == 't' && OppOvercaller() != ' ';
    if (!(f.OppFirst.Level <= '1' || theirTwoNT)) return false;
    if (SideOpenedWeakTwo() || Auction.Contract.Level > '3' || f.SideLast.Level > '3' || f.SideLast.Strain < 'h' ||
        f.SideLast.By == 'D')
        return false;
    return true;
}

bool SplinterGateHand(const SecondCallFrame& f)
{
    if (!((LosingTricksX2() <= 14 && f.OppLastSuitCh != ' ') || AdjPts >= 13)) return false;
    const i32 singleton = LetterToSuit(SuitOfLength(1));
    if (!HasVoid() && !(HasSingleton() && (HandRank(singleton, 1) != kKing || AdjPts >= 15))) return false;
    if (f.LenInSideLastSuit < 4 || HasStrongSideSuit()) return false;
    if (IsPassedHand() && PartnerIsPassedHand()) return false;
    if (f.OppSecond.Level >= '3') return false;
    if (Doubler == PartnerLetter() && TotalPts < 15) return false;
    if (MajorAfterTakeoutDouble()) return false;
    if (f.OppLastSuitCh == ' ' && AdjPts < 12) return false;
    if (OppAgreedSuit() != 'b') return false;
    const WideChar overcaller = SideOvercaller();
    if (overcaller != ' ' && !(overcaller == PartnerLetter() && f.OppFirst.Level == '1' && AdjPts >= 17)) return false;
    if (TwoOrMoreVoids() || TwoOrMoreSingletons() || (HasVoid() && HasSingleton())) return false;
    if (IsPassedHand() && !(AdjPts >= 16 || HCP >= 12)) return false;
    if (IsConvOn("Jacoby2NT") && !(f.SideLast.Strain >= 'h' && AdjPts >= 13 && AdjPts <= 16)) return false;
    return true;
}

void SplinterRaise(SecondCallFrame& f)
{
    if (SplinterGateAuction(f) && SplinterGateHand(f)) TrySplinterBid(f.Done, f.Strain);
}

void LeadDirectingCheck(SecondCallFrame& f)
{
    if (!Prefs.Advanced || f.Done || LeadDirDbl || Auction.Contract.By == 'D') return;
    AnswerOppBidInOurSuit(f.Done, f.CallMadeF, f.OwnLevelF, f.Strain);
    if (f.Done && f.CallMadeF) f.Ended = true;
}

} // namespace

bool SplintersAndJacoby(SecondCallFrame& f)
{
    AnswerSplinter(f);
    AceAskWithShapelyFit(f);
    PassedHandsStrongSuit(f);
    if (!Jacoby2NT(f)) SplinterRaise(f);
    LeadDirectingCheck(f);
    return f.Ended;
}

} // namespace kestrix
