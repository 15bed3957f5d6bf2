// The choice between a four-card major and notrump: the call of the
// notrump opener's later rounds (a major the auction has not excluded, else
// notrump with the opponents' suits stopped and the points for the range,
// else diamonds over partner's bid), and the major or 3NT game after
// responder's second-round bid.
#include "bidding/competitive/entries.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

namespace {

struct TMajorOrNT {
    TCallRec OppFirst, OppSecond, SideThird;
    WideChar OppLast = ' ';
};
TMajorOrNT M;

bool PartnersBid() { return Auction.LastBid.By == PartnerLetter(); }
bool ThreeHeadedByQueen(i32 suit) { return HandSuitLen(suit) == 3 && HandRank(suit, 1) >= kQueen; }

bool OppSuitStopped()
{
    const bool second = M.OppSecond.By != ' ' && M.OppSecond.By != 0;
    return second ? StopsOppSuit(true) && StopsOppSuit(false) : StopsOppSuit(true);
}

bool RangePoints(i32 a, i32 b, i32 c)
{
    return TotalPts >= a || (IsConvOn("T15_17") && TotalPts >= b) || (IsConvOn("T16_18") && TotalPts >= c);
}

WideChar BothMajors()
{
    const bool spadesQ = SpadeLen >= 4 && HandRank(kSpades, 1) >= kQueen;
    const bool heartsQ = HeartLen >= 4 && HandRank(kHearts, 1) >= kQueen;
    if (SpadeLen == 4 && HeartLen == 4 && spadesQ && heartsQ)
        return Prefs.Advanced && M.OppFirst.Strain != 'h' && M.OppLast != 'h' ? 'h' : 's';
    if (SpadeLen == 4 && HandRank(kSpades, 1) < kQueen && HeartLen == 4 && heartsQ) return 'h';
    return 'b';
}

WideChar SpadesCall()
{
    const bool four = SpadeLen >= 4 && !(M.OppSecond.Strain == 's' && !TransferDoneF);
    const bool three = M.SideThird.Strain == 's' && TransferDoneF && ThreeHeadedByQueen(kSpades);
    return HeartLen < 4 && M.OppLast != 's' && (four || three) ? 's' : 'b';
}

WideChar HeartsCall()
{
    const bool four = HeartLen >= 4 && (M.OppSecond.Strain != 'h' || TransferDoneF) &&
                      (OppOvercaller() != ' ' || M.OppFirst.Strain != 'h');
    const bool three = M.SideThird.Strain == 'h' && TransferDoneF && ThreeHeadedByQueen(kHearts);
    return M.OppLast != 'h' && (four || three) ? 'h' : 'b';
}

// The stoppers a notrump call needs over the contract's strain, by defence.
bool DefenceStoppers(bool brozel)
{
    switch (ContractStrain()) {
    case 'c': return HasStopper(kClubs) && (!brozel || HasStopper(kHearts));
    case 'd': return HasStopper(kDiamonds) && (!brozel || HasStopper(kHearts));
    case 'h': return HasStopper(kSpades) && HasStopper(kHearts);
    case 's': return HasStopper(kSpades);
    default: return false;
    }
}

bool NotrumpOverDefence(ConvName key, bool brozel)
{
    return M.OppFirst.Level == '2' && ContractLevelChar() == '3' && IsEnemyConvOn(key) && RangePoints(20, 17, 16) &&
           DefenceStoppers(brozel);
}

bool NotrumpOnStoppers()
{
    if (!(!PartnersBid() && !TransferDoneF && !ContractDoubled() && ContractLevelChar() <= '3' && OppSuitStopped())) return false;
    const bool lowPoints = (IsConvOn("T12_14") && HCP < 14) || (IsConvOn("T16_18") && HCP < 18) ||
                           (IsConvOn("T15_17") && HCP < 17);
    if (!lowPoints) return true;
    const bool repeated = M.OppSecond.By == M.OppFirst.By && M.OppSecond.Strain == M.OppFirst.Strain;
    return !repeated || HasFirmStopper(true);
}

WideChar ChooseMajorOrNT()
{
    WideChar s = BothMajors();
    if (s == 'b') s = SpadesCall();
    if (s == 'b') s = HeartsCall();
    if (s != 'b') return s;
    if (ContractLevelChar() == '3' && ContractStrain() >= 'd') return 't';
    if (NotrumpOverDefence("BrozelF", true) || NotrumpOverDefence("D_O_N_TF", false)) return 't';
    if (PartnersBid()) return 'd';
    if (!PartnersBid() && !TransferDoneF && !ContractDoubled() && ContractLevelChar() == '2' && OppSuitStopped()) return 't';
    if (ContractDoubled() && ContractLevelChar() == '2' && LeadDirDbl && SpadeLen < 4 && HeartLen < 4 && StopsOppSuit(true) &&
        IsBalanced())
        return 't';
    if (NotrumpOnStoppers()) return 't';
    return 'b';
}

} // namespace

void PickMajorOrNTCall(bool& done, WideChar& strain)
{
    M = TMajorOrNT{};
    OppFirstBid(M.OppFirst);
    OppSecondBid(M.OppSecond);
    SideThirdBid(M.SideThird);
    M.OppLast = OppLastSuit();
    const WideChar s = ChooseMajorOrNT();
    if (s != 'b') {
        strain = s;
        done = true;
    }
    if (done) Auction.NewLevel = '1';
}

void PickMajorGameAfterResponse(bool& done, WideChar& strain)
{
    TCallRec second;
    SideSecondBid(second);
    const WideChar sb = second.Strain, cl = Auction.Contract.Level;
    const auto bid = [&](WideChar level, WideChar s) {
        Auction.NewLevel = level;
        strain = s;
        done = true;
    };
    if (sb < 'h' && HeartLen >= 4 && SpadeLen >= 4 && cl < '4') bid('3', 'h');
    else if (sb == 'h' && SpadeLen >= 4 && cl <= '4') bid('4', 's');
    else if (sb == 's' && HeartLen >= 4 && cl <= '4') bid('4', 'h');
    else if (sb < 'h' && (HeartLen >= 4 || SpadeLen >= 4) && cl <= '3') bid('1', HeartLen >= 4 ? 'h' : 's');
    else if (cl <= '3') bid('3', 't');
}

} // namespace kestrix
