// The completion decider's rules after the opener rebid the first suit with
// the side's call flag up: notrump with the unshown suit stopped, support
// for the second suit, the other four-card suit, a splinter or a raise of
// partner's suit, the long suit again, and notrump over the opponents' suit.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// The side's call flag is up, nothing is agreed and the opener rebid the
// first suit: every rule of the group holds these.
bool FirstSuitRebid(const CompleteOpen3Frame& f)
{
    return f.CallFlag && f.AgreedSuit == 'b' && f.OwnThirdBid.Strain == f.OwnFirstBid.Strain;
}
// The same, uncontested, with the first suit a minor of at most six cards.
bool MinorRebidUncontested(const CompleteOpen3Frame& f, i32 maxLen)
{
    return FirstSuitRebid(f) && NoEnemyLastSuit(f) && IsMinorStrain(f.OwnFirstBid.Strain) && f.LongSuitLen <= maxLen;
}
bool SecondIsMajorOtherThanLast(const CompleteOpen3Frame& f)
{
    return IsMajorStrain(f.OwnSecondBid.Strain) && f.OwnSecondBid.Strain != f.OwnLastCall.Strain;
}

bool NotrumpWithUnshownSuitStopped(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    if (BlackwoodAsker != 'b' || !MinorRebidUncontested(f, 6)) return false;
    if (second < 'h' || last < 'h' || second == last || SideJumpBid() || f.LastCallSuitLen > 3 || HasVoid()) return false;
    if (LastIsThreeNotrump(f) && HCP < 16) return false;
    if (!FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool SecondMajorWithVoid(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (!MinorRebidUncontested(f, 6) || f.SecondSuitLen < 3 || !SecondIsMajorOtherThanLast(f)) return false;
    if (f.OwnLastCall.Strain == 't' || SideJumpBid() || f.LastCallSuitLen >= 4 || !HasVoid()) return false;
    SetSideAgreedSuit(second);
    if (AdjPts >= 16 && ContractLevelChar() == '2' && f.OwnSecondBid.Level == '1') {
        MarkSideJumpBid();
        return f.BidAt('3', second);
    }
    return f.BidKept(second);
}

bool NotrumpAfterTakeoutDoubleWithVoid(CompleteOpen3Frame& f)
{
    if (!MinorRebidUncontested(f, 6) || f.LongSuitLen < 1 || !SecondIsMajorOtherThanLast(f) || SideJumpBid()) return false;
    if (f.LastCallSuitLen > 3 || SecondSuitChar() == 'b' || !HasVoid() || HCP < 16 || HCP > 18) return false;
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain == 't' || SuitOfLength(0) != f.OwnSecondBid.Strain) return false;
    if (!OppMadeTakeoutDbl() || !FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool NotrumpWithSingletonInSecondSuit(CompleteOpen3Frame& f)
{
    if (!MinorRebidUncontested(f, 5) || f.SecondSuitLen != 1 || f.OwnSecondBid.Strain < 'h' || SideJumpBid()) return false;
    if (f.LastCallSuitLen > 3 || SecondSuitChar() == 'b' || ContractLevelChar() >= '3' || HCP >= 16 || HasVoid())
        return false;
    if (!FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool OtherFourCardSuit(CompleteOpen3Frame& f)
{
    if (!MinorRebidUncontested(f, 6) || f.SecondSuitLen > 3 || f.OwnSecondBid.Strain < 'h' || SideJumpBid()) return false;
    if (f.LastCallSuitLen > 3 || SecondSuitChar() == 'b') return false;
    if (LastIsThreeNotrump(f) && !HasVoid() && HCP < 16) return false;
    return f.BidAt('1', SecondSuitChar());
}

// Partner's three-level suit with four-card support: a splinter, the long
// major, notrump, or the raise (passed with a minimum in partner's minor).
bool SupportForPartnersThreeLevelSuit(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    if (!FirstSuitRebid(f) || f.LongSuitLen > 6 || second < 'h' || !CallIsBlank(f.EnemyFirstBid) || SideJumpBid())
        return false;
    if (f.OwnLastCall.Level != '3' || f.LastCallSuitLen < 4 || f.SecondSuitLen > 3) return false;
    SetSideAgreedSuit(last);
    const WideChar firstVoid = SuitOfLength(0);
    WideChar strain = last;
    if (IsConvOn("SplinterF") && AdjPts >= 19 && HasVoid() && firstVoid > ContractStrain() && firstVoid != second) {
        strain = firstVoid;
        Auction.NewLevel = '4';
        SplinterBid.Bidder = BidLetter;
        SplinterBid.Strain = strain;
        MarkJumpShift(strain);
        if (Prefs.ASplintB) SplinterAlert = true;
        SetSideFlag(true);
    } else if (f.LongSuitLen >= 6 && LongSuitScore(f.LongSuitLen) >= 10 && CallIsBlank(f.EnemyFirstBid) &&
               f.SecondSuitLen <= 3 && IsMinorStrain(last) && IsMajorSuit(f.LongSuit) && AdjPts >= 16) {
        strain = f.LongSuitLetter;
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else if (!f.TwoOverOneF && HCP >= 14 && IsMinorStrain(last) && last != second && f.LastCallSuitLen < 5 &&
               f.SecondSuitLen == 0 && f.LongSuitLen < 7 && IsMinorSuit(f.LongSuit) && ContractLevelChar() == '3' &&
               FirstUnshownSuitStopped()) {
        strain = 't';
        SetSideAgreedSuit('b');
    }
    const bool minimumInPartnersMinor = strain == last && IsMinorStrain(f.OwnFirstBid.Strain) && last != second &&
                                        IsMinorStrain(last) && HCP < 16 && f.LastCallSuitLen < 5 &&
                                        !PartnerJumpShifted();
    if (minimumInPartnersMinor) return f.DoPassBid();
    return f.BidKept(strain);
}

bool RaiseOfSecondSuit(CompleteOpen3Frame& f)
{
    const TCallRec& second = f.OwnSecondBid;
    if (!FirstSuitRebid(f) || f.LongSuitLen > 6 || f.SecondSuitLen < 3 || second.Strain < 'h' || SideJumpBid()) return false;
    if (second.Strain == f.EnemyFirstBid.Strain && second.Level > f.EnemyFirstBid.Level) return false;
    if (LastIsThreeNotrump(f) && f.SecondSuitLen == 3 && !HasVoid()) return false;
    WideChar level = '1';
    const bool values = AdjPts >= 16 || (TotalPts >= 15 && IsConvOn("ACOLF")) ||
                        (AdjPts >= 15 && RankAt(LetterToSuit(second.Strain), 1) >= kKing);
    if (second.Strain > f.OwnLastCall.Strain && ContractLevelChar() == '2' && values) {
        level = '3';
        MarkSideJumpBid();
    }
    f.BidAt(level, second.Strain);
    SetSideAgreedSuit(second.Strain);
    return true;
}

// The long suit over the opponents' suit: notrump with it stopped.
bool LongSuitRebidOverTheirSuit(const CompleteOpen3Frame& f)
{
    return FirstSuitRebid(f) && f.LongSuitLen >= 6 && f.LastCallSuitLen < 4;
}

bool NotrumpOverTheirRaise(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '2' || f.EnemyLastSuit != f.OwnLastCall.Strain || !f.SideFlag || TotalPts >= 16) return false;
    if (!LongSuitRebidOverTheirSuit(f) || !StopsOppSuit(false)) return false;
    return f.BidAt('1', 't');
}

bool LongMajorOverNotrump(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || ContractLevelChar() > '2' || !IsMajorSuit(f.LongSuit) || f.OwnLastCall.Strain != 't') return false;
    if (AdjPts < 15 || f.AgreedSuit != 'b' || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.LongSuitLen < 7) return false;
    if (f.LastCallSuitLen >= 4) return false;
    if (ContractLevelChar() == '2') {
        MarkSideJumpBid();
        return f.BidAt('4', f.LongSuitLetter);
    }
    return f.BidAt('1', f.LongSuitLetter);
}

bool SecondSuitAfterTwoOverOne(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || !f.TwoOverOneF || f.LastCallSuitLen >= 4 || ContractLevelChar() > '2' || !NoEnemyLastSuit(f))
        return false;
    if (AdjPts < 18 || !LongSuitRebidOverTheirSuit(f) || SecondSuitChar() == 'b') return false;
    return f.BidKept(SecondSuitChar());
}

bool NotrumpOverTheirOtherSuit(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '2' || NoEnemyLastSuit(f) || f.EnemyLastSuit == f.OwnLastCall.Strain || TotalPts >= 16)
        return false;
    if (!LongSuitRebidOverTheirSuit(f) || !StopsOppSuit(false)) return false;
    return f.BidAt('1', 't');
}

bool LongMinorOverTheirRaiseWithoutFirmStopper(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || ContractLevelChar() > '3' || AdjPts >= 18 || f.SecondSuitLen >= 3) return false;
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || !LongSuitRebidOverTheirSuit(f)) return false;
    if (f.EnemyLastSuit != f.OwnLastCall.Strain || !StopsOppSuit(false) || OppAgreedSuit() == 'b') return false;
    if (HasFirmStopper(false) || SecondSuitChar() != 'b') return false;
    return f.BidKept(f.LongSuitLetter);
}

bool NotrumpWithSixCardMinor(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || ContractLevelChar() > '3' || !IsMinorStrain(f.OwnFirstBid.Strain) || f.AgreedSuit != 'b') return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.LongSuitLen != 6 || f.LastCallSuitLen >= 4) return false;
    if (f.EnemyLastSuit != f.OwnLastCall.Strain || !StopsOppSuit(false)) return false;
    if (OppAgreedSuit() != 'b' && !HasFirmStopper(false)) return false;
    return f.BidAt('1', 't');
}

constexpr Row kRebidSuit[] = {
    NotrumpWithUnshownSuitStopped,    SecondMajorWithVoid,        NotrumpAfterTakeoutDoubleWithVoid,
    NotrumpWithSingletonInSecondSuit, OtherFourCardSuit,          SupportForPartnersThreeLevelSuit,
    RaiseOfSecondSuit,                NotrumpOverTheirRaise,      LongMajorOverNotrump,
    SecondSuitAfterTwoOverOne,        NotrumpOverTheirOtherSuit,  LongMinorOverTheirRaiseWithoutFirmStopper,
    NotrumpWithSixCardMinor,
};
static_assert(std::size(kRebidSuit) == 13);

} // namespace

bool CompleteOpen3RebidSuitRules(CompleteOpen3Frame& f)
{
    for (const Row row : kRebidSuit)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
