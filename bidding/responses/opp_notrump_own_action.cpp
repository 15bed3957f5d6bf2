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

namespace kestrix {

namespace {

using Rule = bool (*)(SecondCallFrame&);

bool Conv(const char* key) { return IsConvOn(key); }
bool PartnerPassed(const SecondCallFrame& f) { return f.SideLast.Strain == 'b'; }
bool EnemyT12() { return IsEnemyConvOn("T12_14"); }
WideChar CL() { return Auction.Contract.Level; }
WideChar CS() { return Auction.Contract.Strain; }
WideChar CB() { return Auction.Contract.By; }
bool NotPartnersBid() { return CB() != PartnerLetter(); }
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
    if (AdjPts < 19 || f.LongSuitLen < 6 || Card(f.LongSuitNo, 1) <= kJack || Card(f.LongSuitNo, 2) < kTen) return false;
    if (CS() >= f.LongSuitCh) return false;
    BidLongSuit(f);
    if (AdjPts >= 22 && (CL() == '2' || CL() == '3')) {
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
                                 PartnerPassed(f) && AdjPts >= 19;
    if (!((sideDoubled && !PartnerIsPassedHand()) || strongAfterPass)) return false;
    if (!(Conv("D_O_N_TF") || Conv("BrozelF") || Conv("CappellettiF") || Conv("NaturalF")) || CL() >= '3') return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    if (HCP >= 19) Auction.NewLevel = '3';
    return true;
}

bool BeckerJump(SecondCallFrame& f)
{
    if (f.LongSuitLen < 6 || !Conv("BeckerF") || PartnerIsPassedHand() || CL() >= '3') return false;
    if (!LongMajorJumpLevel()) return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool CappellettiMajorOverDiamonds(SecondCallFrame& f)
{
    if (HCP < 16 || f.LongSuitLen < 5 || !IsMajorSuit(f.LongSuitNo)) return false;
    if (Card(f.LongSuitNo, 1) <= kJack || Card(f.LongSuitNo, 2) < kTen) return false;
    if (f.SideFirst.Strain != 'c' || f.OppLastSuitCh != 'd' || !Conv("CappellettiF") || !HasFirmStopper(false))
        return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool NoLongSuitAfterPartnersDoubledBid(SecondCallFrame& f)
{
    if (!(Conv("Transf_overF") || Conv("BrozelF")) || f.LongSuitNo != 0 || f.SideLast.Level != '3') return false;
    if (CB() != 'D' || f.SideFirst.By != PartnerLetter()) return false;
    Auction.NewLevel = '1';
    f.Strain = FourCardSuitToBid(false, f.Done);
    if (!f.Done) f.Strain = PickThreeCardSuit(f.Done);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;  // the group ends whether or not a suit was found
}

bool RunFromPartnersDoubledBid(SecondCallFrame& f)
{
    if (!(Conv("Transf_overF") || Conv("BrozelF")) || CB() != 'D' || f.SideFirst.By != PartnerLetter()) return false;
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
    return f.SideFirst.Level == '3' && CL() <= '4' && f.SideFirst.Strain > f.OppLastSuitCh && f.LenInSideLastSuit >= 3;
}

bool CappellettiClubsDoubledPartnerPassed(SecondCallFrame& f)
{
    if (!Conv("CappellettiF") || CB() != 'D' || !PartnerPassed(f) || f.LongSuitLen < 5) return false;
    if (f.SideFirst.Strain != 'c' || f.SideFirst.Level != '2') return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool OtherMajorAfterTransfer(SecondCallFrame& f)
{
    if (!IsPassedHand() || !PartnerIsPassedHand()) return false;
    if (!(CL() <= '3' || (CL() == '4' && CS() == 'h' && CB() != 'D'))) return false;
    if (f.SideLast.Level != '2' || f.SideLast.By != 'D' || f.OppSecond.Strain == 't' || f.OppSecond.By == ' ') return false;
    if (!TransferDoneF || AdjPts < 10) return false;
    const WideChar other = OtherMajor();
    const i32 o = LetterToSuit(other);
    if (!(HandSuitLen(o) >= 4 || (HandSuitLen(o) == 3 && Card(o, 2) >= kQueen))) return false;
    if (LeadDirDbl && f.SideLast.By == 'D' && (other == f.SideLast.Strain || HCP < 13)) return false;
    Auction.NewLevel = AdjPts < 14 ? '1' : '4';
    f.Strain = other;
    f.Done = true;
    f.OwnLevelF = true;
    return true;
}

bool GoodMajorAfterTheirTwoLevelBid(SecondCallFrame& f)
{
    if (!NotPartnersBid() || CL() >= '3' || CS() >= f.LongSuitCh || !PartnerPassed(f) || CB() == BidLetter) return false;
    const bool doubledBefore = (CB() != 'D' && HasPenaltyDoubled()) || (f.SideFirst.By == 'D' && Conv("BrozelF"));
    if (!doubledBefore || CB() == 'Z' || f.LongSuitLen < 5 || !IsMajorSuit(f.LongSuitNo) || LongSuitQL(f) < 8)
        return false;
    return BidLongSuit(f);
}

bool BrozelAfterTheirRedouble(SecondCallFrame& f)
{
    if (f.OppSecond.By != 'Z' || f.OppSecond.Strain != 't' || f.OppSecond.Level != '1' || !PartnerPassed(f)) return false;
    if (RhoLetter() != Doubler || CL() != '1' || f.LongSuitLen < 5 || !Conv("BrozelF")) return false;
    return BidLongSuitAsIntervener(f);
}

bool TheirCappellettiContract(const SecondCallFrame& f)
{
    return NotPartnersBid() && f.OppSecond.By != ' ' && OppsContract() && CL() < '3' && PartnerPassed(f) &&
           RhoHasPassed() && HasPenaltyDoubled() && Conv("CappellettiF") && EnemyT12();
}

bool LongSuitWithAceDoubletonOfTheirs(SecondCallFrame& f)
{
    const i32 second = LetterToSuit(f.OppSecond.Strain);
    if (f.OppSecond.Strain == 't' || f.OppSecond.Strain == ' ') return false;
    if (f.LongSuitLen < 5 || Card(f.LongSuitNo, 2) != kKing || Card(second, 1) != kAce || !AtMost(second, 2)) return false;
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
    if (!PartnerPassed(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 15 || RhoHasPassed()) return false;
    if (CL() <= '2' || !HasPenaltyDoubled() || HCP < 20) return false;
    return PenaltyDouble(f);
}

bool RipstraLongSuit(SecondCallFrame& f)
{
    if (f.OppSecond.Strain == 't' || CL() > '3' || TotalPts < 10 || f.LongSuitLen < 7 || LongSuitQL(f) < 10) return false;
    if (!EnemyT12() || SideAgreedSuit() != 'b' || (CB() == PartnerLetter() && !OppPenaltyDoubled()) ||
        !Conv("RpstraF"))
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
    if (!PartnerPassed(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 19 || !RhoHasPassed()) return false;
    if (CL() != '2' || !HasPenaltyDoubled() || !EnemyT12() || !HasFirmStopper(false)) return false;
    return PenaltyDouble(f);
}

bool OtherMajorWithLeadDirectingDouble(SecondCallFrame& f)
{
    if (!IsPassedHand() || !PartnerIsPassedHand() || !TransferDoneF || f.OppSecond.Strain >= 'h' || CL() >= '3') return false;
    if (f.OppSecond.By == ' ' || AdjPts < 12 || StrainLen(OtherMajor()) < 4 || !RhoHasPassed() || !EnemyT12()) return false;
    if (!LeadDirDbl || !AtMost(LetterToSuit(f.OppSecond.Strain), 3) || !StopsOppSuit(false)) return false;
    Auction.NewLevel = '1';
    f.Strain = OtherMajor();
    f.Done = true;
    f.OwnLevelF = true;
    return true;
}

bool DoubleAfterPartnersPenaltyDouble(SecondCallFrame& f)
{
    if (!PartnerPassed(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 5 || !RhoHasPassed()) return false;
    if (CL() != '2' || !EnemyT12() || !PartnerPenaltyDoubled() || !StopsOppSuit(false)) return false;
    return PenaltyDouble(f);
}

bool DoubleWith20AndFirmStopper(SecondCallFrame& f)
{
    if (!PartnerPassed(f) || f.OppSecond.By == ' ' || !OppsContract() || HCP < 20 || !RhoHasPassed()) return false;
    if (CL() < '2' || !EnemyT12() || !HasPenaltyDoubled() || !HasFirmStopper(false)) return false;
    return PenaltyDouble(f);
}

bool LongSuitAfterTransfer(SecondCallFrame& f)
{
    if (!NotPartnersBid() || !TransferDoneF || CB() == 'D' || CB() == 'Z' || CB() == BidLetter || CL() >= '3') return false;
    if (!PartnerPassed(f) || AdjPts < 19 || f.LongSuitLen < 6 || LongSuitQL(f) < 9 || CS() == f.LongSuitCh) return false;
    return BidLongSuit(f);
}

bool CappellettiTakeoutDouble(SecondCallFrame& f)
{
    if (!Conv("CappellettiF") || !NotPartnersBid() || CB() == 'D' || TransferDoneF || CL() >= '3') return false;
    if (!PartnerPassed(f) || CB() == 'Z' || HCP < 20 || f.LongSuitLen != 0 || !StopsOppSuit(true)) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    f.Done = true;
    FinishCall();
    f.Ended = true;
    return true;
}

bool SevenCardSuit(SecondCallFrame& f)
{
    if (!NotPartnersBid() || CB() == 'D' || CS() >= f.LongSuitCh || TransferDoneF || CB() == 'Z') return false;
    if (f.OppSecond.Strain == 't' || CL() >= '3' || TotalPts < 10 || f.LongSuitLen < 7 || LongSuitQL(f) < 10) return false;
    if (!StopsOppSuit(true) || !EnemyT12()) return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    if (CL() == '2' && AdjPts >= 16 && HasVoid()) {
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
    if (!Conv("BrozelF") || !PartnerPassed(f) || CB() != 'Z' || f.LongSuitLen < 7 || LongSuitQL(f) < 9) return false;
    f.Done = true;
    Auction.NewLevel = '3';
    f.Strain = f.LongSuitCh;
    return true;
}

bool LongSuitAfterSidesTakeoutDouble(SecondCallFrame& f)
{
    if (!EnemyT12() || TotalPts < 16 || !OppFirstBidByLHO() || !RhoIsPassedHand() || !PartnerPassed(f)) return false;
    if (!SideMadeTakeoutDbl() || f.LongSuitLen < 6) return false;
    if (!(CL() <= '2' || (CL() == '3' && CS() < f.LongSuitCh)) || LongSuitQL(f) < 8) return false;
    if (f.OppSecond.Strain == ' ' || f.OppSecond.Strain == 't' || !ShortInTheirSecondSuit(f)) return false;
    BidLongSuit(f);
    ContSuitCheckF = true;
    return true;
}

bool RaisePartnersThreeLevelSuit(SecondCallFrame& f)
{
    if (!EnemyT12() || TotalPts < 9 || !OppFirstBidByLHO() || RhoIsPassedHand() || f.SideLast.Level != '3') return false;
    if (!NotPartnersBid() || CB() == 'D' || CL() != '3') return false;
    if (!(f.LenInSideLastSuit >= 4 || (f.LenInSideLastSuit == 3 && Card(CurSuit, 2) >= kQueen))) return false;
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
    if (!EnemyT12() || TotalPts < 13 || !PartnerPassed(f) || !NotPartnersBid() || CB() == 'D') return false;
    if (f.OppSecond.Strain == 't' || f.OppSecond.Strain == ' ' || !ShortInTheirSecondSuit(f)) return false;
    if (f.LongSuitLen < 7 || LongSuitQL(f) < 10 || !RhoHasPassed() || !Conv("BrozelF") || CL() != '2') return false;
    return BidLongSuit(f);
}

bool ModestLongSuitAfterTakeoutDouble(SecondCallFrame& f)
{
    if (!EnemyT12() || TotalPts < 13 || !PartnerPassed(f) || !NotPartnersBid() || CB() == 'D') return false;
    if (!SideMadeTakeoutDbl() || f.LongSuitLen < 6 || CL() != '2' || f.OppSecond.Strain == 't') return false;
    if (!StopsOppSuit(true) || LongSuitQL(f) != 8 || CS() >= f.LongSuitCh || RhoHasPassed()) return false;
    return BidLongSuit(f);
}

bool IntervenerRebidsOverRedouble(SecondCallFrame& f)
{
    if (!EnemyT12() || Intervener != BidLetter || !PartnerPassed(f) || !NotPartnersBid() || CB() == 'D') return false;
    if (f.SideFirst.By != 'D' || f.LongSuitLen < 6 || CS() == f.LongSuitCh || CL() != '2') return false;
    if (f.OppSecond.By != 'Z' || !StopsOppSuit(true) || LongSuitQL(f) <= 8 || !RhoHasPassed()) return false;
    return BidLongSuit(f);
}

bool DoubleAfterTransferWith20(SecondCallFrame& f)
{
    if (!NotPartnersBid() || !PartnerPassed(f) || !TransferDoneF || !OppsContract() || RhoHasPassed()) return false;
    if (CL() < '2' || HCP < 20 || !HasFirmStopper(false)) return false;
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
    const bool partnerBidOn = CL() >= '3' && CB() != BidLetter && CB() != PartnerLetter();
    if (!PartnerPassed(f) && !partnerBidOn) return false;
    for (const char* key : {"AstroF", "BrozelF", "RpstraF", "BeckerF", "CappellettiF", "LandyF", "D_O_N_TF",
                            "Transf_overF", "NaturalF"})
        if (Conv(key)) return true;
    return false;
}

} // namespace

void OppNotrumpOwnAction(SecondCallFrame& f)
{
    if (f.SkipOwnActionOverNT || !EntryGate(f)) return;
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
        if (rule(f)) return;
}

} // namespace kestrix
