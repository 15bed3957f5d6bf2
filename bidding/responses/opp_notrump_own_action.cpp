// Over the opponents' 1NT: the seat's own action when partner passed or the
// opponents bid on to the three level (a long suit, the other major, a
// take-out or penalty double), and the closing pass.
#include "bidding/common/entry_calls.h"
#include "core/bid_memory.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using Rule = RuleOf<SecondCallFrame>;

bool NotPartnersBid() { return ContractByLetter() != PartnerLetter(); }
// The bidder holds at most two cards in the suit of the opponents' second bid.
bool ShortInTheirSecondSuit(const SecondCallFrame& f) { return AtMost(LetterToSuit(f.OppSecond.Strain), 2); }
// The right-hand opponent of the seat to act.
WideChar RhoLetter() { return SeatToLetter(RhoOf(BidSeat)); }

bool BidLongSuit(SecondCallFrame& f)
{
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    return true;
}

bool BidLongSuitAsIntervener(SecondCallFrame& f)
{
    f.Strain = f.LongSuitCh;
    f.Done = true;
    Intervener = BidLetter;
    Auction.NewLevel = '1';
    return true;
}

bool PenaltyDouble(SecondCallFrame& f)
{
    MakePenaltyDouble(f.Done);
    return true;
}

bool PassAfterLeadDirectingDouble(SecondCallFrame& f)
{
    if (!LeadDirDbl || !HasPenaltyDoubled()) return false;
    DecidePass(f);
    return true;
}

bool StrongLongSuit(SecondCallFrame& f)
{
    if (AdjPts < 19 || f.LongSuitLen < 6 || HandRank(f.LongSuitNo, 1) <= kJack || HandRank(f.LongSuitNo, 2) < kTen) return false;
    if (ContractStrain() >= f.LongSuitCh) return false;
    BidLongSuit(f);
    if (AdjPts >= 22 && (ContractLevelChar() == '2' || ContractLevelChar() == '3')) {
        SetLevelAboveContract(1);
        MarkJumpShift(f.Strain);
    }
    return true;
}

bool SixCardSuit(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6) return false;
    const bool sideDoubled = f.SideFirst.By == 'D';
    const bool strongAfterPass = ((sideDoubled && PartnerIsPassedHand()) || (!sideDoubled && HasPenaltyDoubled())) &&
                                 PartnerPassedLast(f) && AdjPts >= 19;
    if (!((sideDoubled && !PartnerIsPassedHand()) || strongAfterPass)) return false;
    if (!(IsConvOn("D_O_N_TF") || IsConvOn("BrozelF") || IsConvOn("CappellettiF") || IsConvOn("NaturalF")) || ContractLevelChar() >= '3') return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    if (HCP >= 19) Auction.NewLevel = '3';
    return true;
}

bool BeckerJump(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || !IsConvOn("BeckerF") || PartnerIsPassedHand() || ContractLevelChar() >= '3') return false;
    if (!LongMajorJumpLevel()) return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool CappellettiMajorOverDiamonds(SecondCallFrame& f)
{
    if (HCP < 16 || f.LongSuitLen < 5 || !IsMajorSuit(f.LongSuitNo)) return false;
    if (HandRank(f.LongSuitNo, 1) <= kJack || HandRank(f.LongSuitNo, 2) < kTen) return false;
    if (f.SideFirst.Strain != 'c' || f.OppLastSuitCh != 'd' || !IsConvOn("CappellettiF") || !HasFirmStopper(false))
        return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool NoLongSuitAfterPartnersDoubledBid(SecondCallFrame& f)
{
    if (!(IsConvOn("Transf_overF") || IsConvOn("BrozelF")) || f.LongSuitNo != 0 || f.SideLast.Level != '3') return false;
    if (ContractByLetter() != 'D' || f.SideFirst.By != PartnerLetter()) return false;
    Auction.NewLevel = '1';
    f.Strain = FourCardSuitToBid(false, f.Done);
    if (!f.Done) f.Strain = PickThreeCardSuit(f.Done);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;  // the group ends whether or not a suit was found
}

bool RunFromPartnersDoubledBid(SecondCallFrame& f)
{
    if (!(IsConvOn("Transf_overF") || IsConvOn("BrozelF")) || ContractByLetter() != 'D' || f.SideFirst.By != PartnerLetter()) return false;
    if (IsGameReached()) return false;
    if (f.LongSuitNo > 0 && f.LongSuitCh != f.SideLast.Strain) {
        f.Strain = f.LongSuitCh;
    } else if (SpadeLen >= 4 || HeartLen >= 4) {
        f.Strain = (HeartLen >= 4 && f.SideLast.Strain != 'h') ? 'h' : 's';
    } else {
        // No suit to run to: the seat leaves partner's doubled bid, rather
        // than decide a call without a strain.
        DecidePass(f);
        return true;
    }
    f.Done = true;
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool PartnersThreeLevelSupported(SecondCallFrame& f)
{
    return f.SideFirst.Level == '3' && ContractLevelChar() <= '4' && f.SideFirst.Strain > f.OppLastSuitCh && f.LenInSideLastSuit >= 3;
}

bool CappellettiClubsDoubledPartnerPassed(SecondCallFrame& f)
{
    if (!IsConvOn("CappellettiF") || ContractByLetter() != 'D' || !PartnerPassedLast(f) || f.LongSuitLen < 5) return false;
    if (f.SideFirst.Strain != 'c' || f.SideFirst.Level != '2') return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool OtherMajorAfterTransfer(SecondCallFrame& f)
{
    if (!IsPassedHand() || !PartnerIsPassedHand()) return false;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() == 'h' && ContractByLetter() != 'D'))) return false;
    if (f.SideLast.Level != '2' || f.SideLast.By != 'D' || f.OppSecond.Strain == 't' || f.OppSecond.By == ' ') return false;
    if (!TransferDoneF || AdjPts < 10) return false;
    const WideChar other = OtherMajor();
    const i32 o = LetterToSuit(other);
    if (!(HandSuitLen(o) >= 4 || (HandSuitLen(o) == 3 && HandRank(o, 2) >= kQueen))) return false;
    if (LeadDirDbl && f.SideLast.By == 'D' && (other == f.SideLast.Strain || HCP < 13)) return false;
    Auction.NewLevel = AdjPts < 14 ? '1' : '4';
    f.Strain = other;
    f.Done = true;
    f.OwnLevelF = true;
    return true;
}

bool GoodMajorAfterTheirTwoLevelBid(SecondCallFrame& f)
{
    if (!NotPartnersBid() || ContractLevelChar() >= '3' || ContractStrain() >= f.LongSuitCh || !PartnerPassedLast(f) || ContractByLetter() == BidLetter) return false;
    const bool doubledBefore = (ContractByLetter() != 'D' && HasPenaltyDoubled()) || (f.SideFirst.By == 'D' && IsConvOn("BrozelF"));
    if (!doubledBefore || ContractByLetter() == 'Z' || f.LongSuitLen < 5 || !IsMajorSuit(f.LongSuitNo) || LongSuitQL(f) < 8)
        return false;
    return BidLongSuit(f);
}

bool BrozelAfterTheirRedouble(SecondCallFrame& f)
{
    if (f.OppSecond.By != 'Z' || f.OppSecond.Strain != 't' || f.OppSecond.Level != '1' || !PartnerPassedLast(f)) return false;
    if (RhoLetter() != Doubler || ContractLevelChar() != '1' || f.LongSuitLen < 5 || !IsConvOn("BrozelF")) return false;
    return BidLongSuitAsIntervener(f);
}

bool TheirCappellettiContract(const SecondCallFrame& f)
{
    return NotPartnersBid() && f.OppSecond.By != ' ' && OppsContract() && ContractLevelChar() < '3' && PartnerPassedLast(f) &&
           RhoHasPassed() && HasPenaltyDoubled() && IsConvOn("CappellettiF") && EnemyRangeIs12To14();
}

bool LongSuitWithAceDoubletonOfTheirs(SecondCallFrame& f)
{
    const i32 second = LetterToSuit(f.OppSecond.Strain);
    if (f.OppSecond.Strain == 't' || f.OppSecond.Strain == ' ') return false;
    if (f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 2) != kKing || HandRank(second, 1) != kAce || !AtMost(second, 2)) return false;
    if (HCP < 20 || !TheirCappellettiContract(f)) return false;
    return BidLongSuitAsIntervener(f);
}

bool DoubleTheirContractWith15(SecondCallFrame& f)
{
    if (HCP < 15 || !TheirCappellettiContract(f)) return false;
    return PenaltyDouble(f);
}

bool DoubleAboveTwoWith20(SecondCallFrame& f)
{
    if (!PartnerPassedLast(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 15 || RhoHasPassed()) return false;
    if (ContractLevelChar() <= '2' || !HasPenaltyDoubled() || HCP < 20) return false;
    return PenaltyDouble(f);
}

bool RipstraLongSuit(SecondCallFrame& f)
{
    if (f.OppSecond.Strain == 't' || ContractLevelChar() > '3' || TotalPts < 10 || f.LongSuitLen < 7 || LongSuitQL(f) < 10) return false;
    if (!EnemyRangeIs12To14() || SideAgreedSuit() != 'b' || (ContractByLetter() == PartnerLetter() && !OppPenaltyDoubled()) ||
        !IsConvOn("RpstraF"))
        return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    f.Done = true;
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool DoubleTwoLevelWith19(SecondCallFrame& f)
{
    if (!PartnerPassedLast(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 19 || !RhoHasPassed()) return false;
    if (ContractLevelChar() != '2' || !HasPenaltyDoubled() || !EnemyRangeIs12To14() || !HasFirmStopper(false)) return false;
    return PenaltyDouble(f);
}

bool OtherMajorWithLeadDirectingDouble(SecondCallFrame& f)
{
    if (!IsPassedHand() || !PartnerIsPassedHand() || !TransferDoneF || f.OppSecond.Strain >= 'h' || ContractLevelChar() >= '3') return false;
    if (f.OppSecond.By == ' ' || AdjPts < 12 || StrainLen(OtherMajor()) < 4 || !RhoHasPassed() || !EnemyRangeIs12To14()) return false;
    if (!LeadDirDbl || !AtMost(LetterToSuit(f.OppSecond.Strain), 3) || !StopsOppSuit(false)) return false;
    Auction.NewLevel = '1';
    f.Strain = OtherMajor();
    f.Done = true;
    f.OwnLevelF = true;
    return true;
}

bool DoubleAfterPartnersPenaltyDouble(SecondCallFrame& f)
{
    if (!PartnerPassedLast(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 5 || !RhoHasPassed()) return false;
    if (ContractLevelChar() != '2' || !EnemyRangeIs12To14() || !PartnerPenaltyDoubled() || !StopsOppSuit(false)) return false;
    return PenaltyDouble(f);
}

bool DoubleWith20AndFirmStopper(SecondCallFrame& f)
{
    if (!PartnerPassedLast(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 20 || !RhoHasPassed()) return false;
    if (ContractLevelChar() < '2' || !EnemyRangeIs12To14() || !HasPenaltyDoubled() || !HasFirmStopper(false)) return false;
    return PenaltyDouble(f);
}

bool LongSuitAfterTransfer(SecondCallFrame& f)
{
    if (!NotPartnersBid() || !TransferDoneF || ContractByLetter() == 'D' || ContractByLetter() == 'Z' || ContractByLetter() == BidLetter || ContractLevelChar() >= '3') return false;
    if (!PartnerPassedLast(f) || AdjPts < 19 || f.LongSuitLen < 6 || LongSuitQL(f) < 9 || ContractStrain() == f.LongSuitCh) return false;
    return BidLongSuit(f);
}

bool CappellettiTakeoutDouble(SecondCallFrame& f)
{
    if (!IsConvOn("CappellettiF") || !NotPartnersBid() || ContractByLetter() == 'D' || TransferDoneF || ContractLevelChar() >= '3') return false;
    if (!PartnerPassedLast(f) || ContractByLetter() == 'Z' || HCP < 20 || f.LongSuitLen != 0 || !StopsOppSuit(true)) return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

bool SevenCardSuit(SecondCallFrame& f)
{
    if (!NotPartnersBid() || ContractByLetter() == 'D' || ContractStrain() >= f.LongSuitCh || TransferDoneF || ContractByLetter() == 'Z') return false;
    if (f.OppSecond.Strain == 't' || ContractLevelChar() >= '3' || TotalPts < 10 || f.LongSuitLen < 7 || LongSuitQL(f) < 10) return false;
    if (!StopsOppSuit(true) || !EnemyRangeIs12To14()) return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    if (ContractLevelChar() == '2' && AdjPts >= 16 && HasVoid()) {
        Auction.NewLevel = '3';
        MarkJumpShift(f.Strain);
    }
    f.Done = true;
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool BrozelRedoubled(SecondCallFrame& f)
{
    if (!IsConvOn("BrozelF") || !PartnerPassedLast(f) || ContractByLetter() != 'Z' || f.LongSuitLen < 7 || LongSuitQL(f) < 9) return false;
    f.Done = true;
    Auction.NewLevel = '3';
    f.Strain = f.LongSuitCh;
    return true;
}

bool LongSuitAfterSidesTakeoutDouble(SecondCallFrame& f)
{
    if (!EnemyRangeIs12To14() || TotalPts < 16 || !OppFirstBidByLHO() || !RhoIsPassedHand() || !PartnerPassedLast(f)) return false;
    if (!SideMadeTakeoutDbl() || f.LongSuitLen < 6) return false;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.LongSuitCh)) || LongSuitQL(f) < 8) return false;
    if (f.OppSecond.Strain == ' ' || f.OppSecond.Strain == 't' || !ShortInTheirSecondSuit(f)) return false;
    BidLongSuit(f);
    ContSuitCheckF = true;
    return true;
}

bool RaisePartnersThreeLevelSuit(SecondCallFrame& f)
{
    if (!EnemyRangeIs12To14() || TotalPts < 9 || !OppFirstBidByLHO() || RhoIsPassedHand() || f.SideLast.Level != '3') return false;
    if (!NotPartnersBid() || ContractByLetter() == 'D' || ContractLevelChar() != '3') return false;
    if (!(f.LenInSideLastSuit >= 4 || (f.LenInSideLastSuit == 3 && HandRank(CurSuit, 2) >= kQueen))) return false;
    if (f.OppSecond.Strain == 't' || !ShortInTheirSecondSuit(f)) return false;
    f.Done = true;
    Auction.NewLevel = '1';
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    SpecialCallF = true;
    return true;
}

bool BrozelLongSuitOverTwoLevel(SecondCallFrame& f)
{
    if (!EnemyRangeIs12To14() || TotalPts < 13 || !PartnerPassedLast(f) || !NotPartnersBid() || ContractByLetter() == 'D') return false;
    if (f.OppSecond.Strain == 't' || f.OppSecond.Strain == ' ' || !ShortInTheirSecondSuit(f)) return false;
    if (f.LongSuitLen < 7 || LongSuitQL(f) < 10 || !RhoHasPassed() || !IsConvOn("BrozelF") || ContractLevelChar() != '2') return false;
    return BidLongSuit(f);
}

bool ModestLongSuitAfterTakeoutDouble(SecondCallFrame& f)
{
    if (!EnemyRangeIs12To14() || TotalPts < 13 || !PartnerPassedLast(f) || !NotPartnersBid() || ContractByLetter() == 'D') return false;
    if (!SideMadeTakeoutDbl() || f.LongSuitLen < 6 || ContractLevelChar() != '2' || f.OppSecond.Strain == 't') return false;
    if (!StopsOppSuit(true) || LongSuitQL(f) != 8 || ContractStrain() >= f.LongSuitCh || RhoHasPassed()) return false;
    return BidLongSuit(f);
}

bool IntervenerRebidsOverRedouble(SecondCallFrame& f)
{
    if (!EnemyRangeIs12To14() || Intervener != BidLetter || !PartnerPassedLast(f) || !NotPartnersBid() || ContractByLetter() == 'D') return false;
    if (f.SideFirst.By != 'D' || f.LongSuitLen < 6 || ContractStrain() == f.LongSuitCh || ContractLevelChar() != '2') return false;
    if (f.OppSecond.By != 'Z' || !StopsOppSuit(true) || LongSuitQL(f) <= 8 || !RhoHasPassed()) return false;
    return BidLongSuit(f);
}

bool DoubleAfterTransferWith20(SecondCallFrame& f)
{
    if (!NotPartnersBid() || !PartnerPassedLast(f) || !TransferDoneF || !OppsContract() || RhoHasPassed()) return false;
    if (ContractLevelChar() < '2' || HCP < 20 || !HasFirmStopper(false)) return false;
    return PenaltyDouble(f);
}

bool ClosingPass(SecondCallFrame& f)
{
    DecidePass(f);
    return true;
}

bool EntryGate(const SecondCallFrame& f)
{
    if (f.Done || f.OppFirst.Level != '1' || f.OppFirst.Strain != 't' || OppOvercaller() != ' ') return false;
    const bool partnerBidOn = ContractLevelChar() >= '3' && ContractByLetter() != BidLetter && ContractByLetter() != PartnerLetter();
    if (!PartnerPassedLast(f) && !partnerBidOn) return false;
    static constexpr ConvName kKeys[] = {"AstroF", "BrozelF",  "RpstraF",      "BeckerF", "CappellettiF",
                                         "LandyF", "D_O_N_TF", "Transf_overF", "NaturalF"};
    for (ConvName key : kKeys)
        if (IsConvOn(key)) return true;
    return false;
}

} // namespace

bool OppNotrumpOwnAction(SecondCallFrame& f)
{
    if (f.SkipOwnActionOverNT || !EntryGate(f)) return f.Ended;
    static const Rule kRules[] = {
        PassAfterLeadDirectingDouble, StrongLongSuit, SixCardSuit, BeckerJump, CappellettiMajorOverDiamonds,
        NoLongSuitAfterPartnersDoubledBid, RunFromPartnersDoubledBid, PartnersThreeLevelSupported,
        CappellettiClubsDoubledPartnerPassed, OtherMajorAfterTransfer, GoodMajorAfterTheirTwoLevelBid,
        BrozelAfterTheirRedouble, LongSuitWithAceDoubletonOfTheirs, DoubleTheirContractWith15, DoubleAboveTwoWith20,
        RipstraLongSuit, DoubleTwoLevelWith19, OtherMajorWithLeadDirectingDouble, DoubleAfterPartnersPenaltyDouble,
        DoubleWith20AndFirmStopper, LongSuitAfterTransfer, CappellettiTakeoutDouble, SevenCardSuit, BrozelRedoubled,
        LongSuitAfterSidesTakeoutDouble, RaisePartnersThreeLevelSuit, BrozelLongSuitOverTwoLevel,
        ModestLongSuitAfterTakeoutDouble, IntervenerRebidsOverRedouble, DoubleAfterTransferWith20, ClosingPass,
    };
    for (Rule rule : kRules)
        if (rule(f)) return f.Ended;
    return f.Ended;
}

} // namespace kestrix
