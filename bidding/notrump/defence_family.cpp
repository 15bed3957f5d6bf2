#include "bidding/notrump/defence_family.h"

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "bidding/common/side_entry.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::nt_defence {

bool HeadedBy(i32 suit, i32 rank) { return RankAt(suit, 1) >= rank; }
bool LongHeaded(i32 suit, i32 len, i32 rank) { return Len(suit) >= len && HeadedBy(suit, rank); }
i32 Len(i32 suit) { return HandSuitLen(suit); }

bool EnemyAcol() { return IsEnemyConvOn("ACOLF"); }
i32 Losers() { return LosingTricksX2(); }
i32 Long() { return LongestSuit(); }
i32 LongLen() { return LongestSuitLen(); }
WideChar LongL() { return Long() == 0 ? 't' : SuitToLetter(Long()); }
bool HasMinorOf(i32 len) { return ClubLen >= len || DiamondLen >= len; }
bool HasMinorHeadedOf(i32 len, i32 rank) { return LongHeaded(kClubs, len, rank) || LongHeaded(kDiamonds, len, rank); }

i32 ShortSuitOfThreeSuiter()
{
    const i32 shortLen = Shape4441() ? 1 : IsFiveFourFourVoid() ? 0 : -1;
    if (shortLen < 0) return 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (Len(s) == shortLen) return s;
    return 0;
}

bool HasFourAces(i32 suit) { return RankAt(suit, 4) == kJack; }

void BidWithAlert(bool& alert, WideChar& strain, WideChar s, bool& made)
{
    strain = s;
    alert = true;
    MakeBid(strain);
    RecordSideOvercaller();
    made = true;
}

void BidPlain(WideChar& strain, WideChar s, bool& made)
{
    strain = s;
    MakeBid(strain);
    RecordSideOvercaller();
    made = true;
}

void PenaltyDouble(bool& made)
{
    RecordSideOvercaller();
    MarkPenaltyDbl();
    MakeDoubleCall();
    IncSideRound();
    made = true;
}

void TakeoutDouble(bool& made, bool finish)
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    if (finish) FinishCall();
    else IncSideRound();
    made = true;
}

void ConventionalDouble(bool& made)
{
    MakeDoubleCall();
    FinishCall();
    made = true;
}

void PreemptAtThree(WideChar& strain, WideChar s, bool& made)
{
    Auction.NewLevel = '3';
    PreemptBidder = BidLetter;
    if (Prefs.APreEmpt) PreemptAlert = true;
    BidPlain(strain, s, made);
}

void BidLongestSuitAt(WideChar level, bool& made, WideChar& strain)
{
    Auction.NewLevel = level;
    strain = LongL();
    // With no strictly longest suit there is no suit to name.
    if (strain == 't' || strain == 'b') return;
    RecordSideOvercaller();
    MakeBid(strain);
    StoreSideFirstBid();
    made = true;
}

void LongSuitThreeLevel(bool& made, WideChar& strain)
{
    const i32 l = Losers();
    const bool side = IsSideVul(), opp = IsOppVul();
    const bool fits = (!side && l <= 13) || (side && opp && l <= 12) || (side && !opp && l <= 11);
    if (fits) BidLongestSuitAt('3', made, strain);
}

bool TwoSuitQualityOK(i32 a, i32 b)
{
    if (!IsSideVul()) return true;
    const auto good = [](i32 s) { return HeadedBy(s, kQueen) && RankAt(s, 2) >= kTen; };
    if (good(a) && good(b)) return true;
    if ((Len(a) >= 6 && HeadedBy(a, kJack) && good(b)) || (Len(b) >= 6 && HeadedBy(b, kJack) && good(a))) return true;
    return Len(b) >= 6 && RankAt(b, 4) >= kNine && HeadedBy(a, kAce);
}

bool HasThreeHonourSuits()
{
    i32 count = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (LongHeaded(s, 3, kQueen)) ++count;
    return count == 3 || (count == 2 && TopOfEqualLongSuits() != '0');
}

bool ThreeSuiterShowsShortSuit(i32 points, bool honourSingletonOkFrom13)
{
    bool qualifies = false;
    if (Shape4441()) {
        const i32 single = ShortSuitOfThreeSuiter();
        const bool honour = RankAt(single, 1) >= kJack;
        qualifies = TotalPts >= 10 && !(honour && (!honourSingletonOkFrom13 || TotalPts < 13));
    } else if (IsFiveFourFourVoid()) {
        qualifies = points >= 8;
    }
    return qualifies && HasThreeHonourSuits();
}

} // namespace kestrix::nt_defence

namespace kestrix {

void UndoSideEntry()
{
    ClearSideFirstBid();
    ClearSideLastSuit();
    TCallRec restored;
    OppFirstBid(restored);
    // When the opponents have bid again since their opening, their later
    // bid is the one standing: putting their opening back would lower the
    // contract under a bid already made.
    TCallRec second;
    OppSecondBid(second);
    if (IsSeat(LetterToSeat(second.By)) && second.Level >= '1' && second.Level <= '7') restored = second;
    Auction.Contract = restored;
    Auction.LastBid = restored;
    if (const i32 seat = LetterToSeat(restored.By)) Auction.LastCaller = seat;
    // The side has not entered after all: its round count goes back to none,
    // or partner's next call would be taken for a later round.
    ResetSideRound();
}

} // namespace kestrix
