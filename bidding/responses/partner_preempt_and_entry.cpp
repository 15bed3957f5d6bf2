// Partner's pre-empt and partner's 2NT entry: raises of partner's four-level
// bid, the answer to the 2NT entry, passes of weak passed hands, the pass
// with the other major after a negative double, and the hand-over to the
// advancer's rules.
#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using Rule = RuleOf<SecondCallFrame>;

bool NotDoubledByUs() { return DbledCall.By != BidLetter; }
bool NoneOfUsOrDoubles(WideChar by) { return !IsPartnerLetter(by) && by != 'D' && by != 'Z'; }

bool RaisePartnersFourLevelPreempt(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!(c.Level == '4' || (c.Level == '5' && c.Strain < f.SideFirst.Strain))) return false;
    if (!NoneOfUsOrDoubles(c.By) || c.By == BidLetter || SideOvercaller() != f.SideFirst.By) return false;
    const i32 suit = LetterToSuit(f.SideFirst.Strain);
    if (f.SideLast.Strain != 'b' || !IsPassedHand() || f.SideFirst.Level != '4' || (suit != kSpades && suit != kHearts))
        return false;
    if (!Holds(suit, 4)) return false;
    Auction.NewLevel = '1';
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    if (IsPartnerLetter(f.SideFirst.By) && HandRank(suit, 1) >= kTen && IsPartnerLetter(PreemptBidder)) LevelFixedF = true;
    return true;
}

void NotrumpOverTwoNTEntry(SecondCallFrame& f)
{
    Auction.NewLevel = '1';
    f.Strain = 't';
    f.Done = true;
}

bool AnswerPartnersTwoNTEntry(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!IsPartnerLetter(Intervener) || c.Level > '3' || !CallIs(f.SideLast, '2', 't')) return false;
    if (!(PartnerJumpShifted() || (CallIs(f.OppFirst, '1', 't') && c.Level == '2')) || HasVoid()) return false;
    if (HasSingleton() && (f.LongSuitLen < 6 || f.LongSuitCh == f.OppLastSuitCh)) return false;
    if (AdjPts >= 6 && f.LongSuitLen >= 6 && f.LongSuitCh != f.OppLastSuitCh) {
        f.Strain = f.LongSuitCh;
        if (f.LongSuitNo == kSpades || f.LongSuitNo == kHearts) {
            Auction.NewLevel = '4';
            f.Done = true;
        } else if (AdjPts >= 9 && f.LongSuitLen >= 7) {
            Auction.NewLevel = '5';
            f.Done = true;
        } else if (HCP < 6) {
            DecidePass(f);
        } else {
            NotrumpOverTwoNTEntry(f);
        }
    } else if (HCP < 5) {
        DecidePass(f);
    } else {
        NotrumpOverTwoNTEntry(f);
    }
    LevelFixedF = true;
    return true;
}

bool PassAfterLeadDirectingDoubleOfTwoClubs(SecondCallFrame& f)
{
    if (!LeadDirDbl || !CallIs(f.OppFirst, '2', 'c') || !OppOpenedWeakTwo() || !NotDoubledByUs()) return false;
    if (!PartnerOvercalled() || f.PreemptRulesNoCallF) return false;
    DecidePass(f);
    return true;
}

bool RaisePartnersFourLevelOvercall(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!NotDoubledByUs() || !PartnerOvercalled() || f.SideLast.Strain != 'b' || !IsPartnerLetter(f.SideFirst.By)) return false;
    if (!NoneOfUsOrDoubles(c.By) || f.SideFirst.Level != '4') return false;
    if (!(c.Level == '4' || (c.Level == '5' && f.SideFirst.Strain > f.OppLastSuitCh))) return false;
    const i32 suit = LetterToSuit(f.SideFirst.Strain);
    if (f.PreemptRulesNoCallF || !IsSuit(suit) || !Holds(suit, 4)) return false;
    Auction.NewLevel = '1';
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    return true;
}

bool WeakPassedHandPasses(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!NotDoubledByUs() || !PartnerOvercalled() || f.SideLast.Level >= '4' || c.Level < '3' || IsPartnerLetter(c.By))
        return false;
    if (!IsPassedHand() || !PartnerIsPassedHand() || AdjPts >= 10 || f.PreemptRulesNoCallF) return false;
    const bool competes = c.Strain < f.SideLast.Strain && AdjPts >= 6 && f.LenInSideLastSuit >= 4 && c.Level < '4' &&
                          f.OppSecond.Level <= '1' && LhoIsPassedHand();
    if (competes) return false;
    DecidePass(f);
    return true;
}

void PassWithOtherMajorAfterNegativeDouble(SecondCallFrame& f)
{
    if (!PartnerOvercalled() || NegDoubler == ' ' || f.OppFirst.Strain >= 'h' || IsPartnerLetter(Auction.Contract.By)) return;
    const bool twoMajors =
        (f.LongSuitCh == 's' && f.SideFirst.Strain == 'h') || (f.LongSuitCh == 'h' && f.SideFirst.Strain == 's');
    if (!twoMajors || f.SideLast.Strain != 'b') return;
    DecidePass(f);
    if (SideAgreedSuit() != 'b') SetSideAgreedSuit('b');
}

bool HandOverWanted(const SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const bool fourNT = CallIs(f.SideLast, '4', 't');
    if (PartnerOvercalled()) {
        if (f.SideLast.Level < '4' && (f.SideLast.Strain != 'b' || AdjPts >= 10 || c.Level <= '2')) return true;
        if (f.SideLast.Level >= '4' && IsBidLevel(f.SideLast.Level) && f.OppFirst.Level >= '3' &&
            IsBidLevel(f.OppFirst.Level))
            return true;
        if (fourNT && f.OppFirst.Level == '1' && CallIs(f.OppSecond, '1', 't')) return true;
    }
    const WideChar splinterer = SplinterBid.Bidder;
    if (fourNT && splinterer != 0 && splinterer != ' ' && !IsPartnerLetter(splinterer) && splinterer != BidLetter &&
        OppRound() > 3)
        return true;
    return IsPartnerLetter(Intervener) && !(f.SideLast.Strain == 't' && f.SideLast.By == 'D' && PartnerPenaltyDoubled());
}

bool AnswerOvercallMadeTheCall(const SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (IsCallStrainLetter(f.Strain) || PassChosenF || HasPenaltyDoubled() || Doubler == BidLetter) return true;
    if (Auction.NewStrain == f.OppLastSuitCh) return true;
    const WideChar by = DoubledContract.By;
    return ResponsiveDblAlert && c.By == 'D' && c.Level <= '3' && !IsPartnerLetter(by) && by != BidLetter && by != ' ';
}

} // namespace

void PartnerPreemptAndEntry(SecondCallFrame& f)
{
    static const Rule kRules[] = {
        RaisePartnersFourLevelPreempt,  AnswerPartnersTwoNTEntry, PassAfterLeadDirectingDoubleOfTwoClubs,
        RaisePartnersFourLevelOvercall, WeakPassedHandPasses,
    };
    for (Rule rule : kRules) {
        if (f.Done) break;
        if (rule(f)) break;
    }
    PassWithOtherMajorAfterNegativeDouble(f);
    // A call made earlier this turn stands: the pass above cannot replace it.
    if (CallAlreadyMade()) {
        f.Ended = true;
        return;
    }
    if (f.Done || !NotDoubledByUs() || !HandOverWanted(f)) return;
    if (f.PreemptRulesNoCallF) return;
    if (CallIs(f.SideLast, '3', 't') && f.OppFirst.Strain == 't') return;
    if (IsPassedHand() && PartnerIsPassedHand() && Auction.Contract.Level > '2' && AdjPts < 12) return;
    AnswerOvercall(f.Strain);
    if (AnswerOvercallMadeTheCall(f) || CallAlreadyMade()) {
        SaveLastBid();
        f.Ended = true;
    }
}

} // namespace kestrix
