// The natural long-suit call over an opposing 1NT and the Astro, Becker and
// Brozel calls. Each maker tries its rules in order; a rule that chooses a
// bid names its strain (and writes a level when it wants one other than the
// cheapest), and the maker makes the call with its alert.
#include <initializer_list>

#include "bidding/notrump/entries.h"
#include "bidding/notrump/defence_family.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace nt_defence;

namespace {

bool Tshi(bool flag) { return TwoSuiterHonoursInside(flag); }
bool StrongMajorVsAcol() { return LongLen() >= 5 && HCP >= 16 && IsMajorSuit(Long()) && LongSuitQuality() + LongLen() >= 10 && EnemyAcol(); }
bool SevenCardMajorVsAcol() { return LongLen() >= 7 && AdjPts >= 16 && IsMajorSuit(Long()) && LongSuitQuality() + LongLen() >= 10 && EnemyAcol(); }
bool MajorsWithVoidAndLongMinor()
{
    return SpadeLen >= 4 && HCP >= 13 && HeartLen >= 4 && Tshi(false) && HasVoid() && IsMinorSuit(Long()) && EnemyRangeIs12To14();
}
bool FiveSpadesAfterPassesVsWeak(i32 maxLosers)
{
    return ContractAtOneLevel() && SpadeLen >= 5 && RankAt(kSpades, 2) >= kTen && HasMinorHeadedOf(4, kJack) &&
           Losers() <= maxLosers && EnemyRangeIs12To14() && PartnerIsPassedHand() && LhoIsPassedHand();
}
// The penalty double of the end rules: a strong hand or a long good suit
// against a weak notrump, from a seat that is not balancing.
bool PenaltyDoubleVsWeak()
{
    const bool strong = HCP >= 15 && !IsConvOn("BrozelF") && !IsConvOn("D_O_N_TF");
    const bool longSuit = LongLen() >= 7 && RankAt(Long(), 4) >= kTen && Losers() <= 12;
    return EnemyRangeIs12To14() && Intervener != Auction.Contract.By && !IsBalancingSeat() && (strong || longSuit);
}
WideChar VoidSuitLetter()
{
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (Len(s) == 0) return SuitToLetter(s);
    return 'b';
}

// ---- The natural long-suit call ----

bool LongSuitForThree(i32 len, i32 q) { return (len == 6 && q >= 3) || (len == 7 && q >= 2) || (len >= 8 && q >= 1); }

bool QualifiesForTwo(i32 points)
{
    const i32 len = LongLen(), q = LongSuitQuality();
    const bool natural = points >= 8 && ((len == 5 && q >= 3 && RankAt(Long(), 3) != kNine) || (len == 6 && q >= 2) ||
                                         (len == 7 && q >= 1));
    if (natural) return true;
    return Prefs.Advanced && len >= 5 && TotalPts >= 16 && RankAt(Long(), 2) == kKing;
}

bool TwoLevelLosersFit()
{
    const i32 l = Losers();
    return (!IsSideVul() && l <= 16) || (IsSideVul() && l <= 14);
}

bool FourLevelLosersFit()
{
    const i32 l = Losers();
    const bool side = IsSideVul(), opp = IsOppVul();
    return (!side && l <= 12) || (side && !opp && l <= 9) || (side && opp && l <= 10);
}

} // namespace

void MakeLongSuitOvercall(i32 points, bool& made, WideChar& strain)
{
    const WideChar entry = strain;
    const i32 len = LongLen(), q = LongSuitQuality();
    bool bid = false;
    if (points >= 10 && ((len == 7 && q >= 2) || (len >= 8 && q >= 1)) && FourLevelLosersFit())
        BidLongestSuitAt('4', bid, strain);
    if (!bid && !IsConvOn("BrozelF") && points >= 9 && LongSuitForThree(len, q)) LongSuitThreeLevel(bid, strain);
    if (!bid && LongSuitForThree(len, q) && points >= 9 && RankAt(Long(), 3) >= kJack) LongSuitThreeLevel(bid, strain);
    const bool twoSuitedKeys = IsConvOn("AstroF") || IsConvOn("CappellettiF");
    if (!bid && !IsConvOn("BrozelF") && !twoSuitedKeys && !IsConvOn("D_O_N_TF") && QualifiesForTwo(points) &&
        TwoLevelLosersFit())
        BidLongestSuitAt('2', bid, strain);
    // The two-suited call with a major: the caller's strain names the major.
    if (!bid && (entry == 'h' || entry == 's') && twoSuitedKeys && HasTwoSuiter() && IsMinorSuit(ChosenSuit) &&
        QualifiesForTwo(points) && TwoLevelLosersFit()) {
        BidLongestSuitAt('2', bid, strain);
        if (bid) {
            if (IsConvOn("CappellettiF")) CappellettiAlert = true;
            else AstroAlert = true;
        }
    }
    if (bid) made = true;
}

// ---- Astro ----

namespace {

using Chooser = WideChar (*)();

WideChar AstroHeartsAndClubs()
{
    return ContractAtOneLevel() && Tshi(false) && TwoSuitQualityOK(kHearts, kClubs) && LongHeaded(kHearts, 5, kQueen) &&
                   ClubLen >= 5
               ? 'c'
               : 'b';
}
WideChar AstroHeartsAndDiamonds()
{
    return Tshi(false) && LongHeaded(kHearts, 5, kQueen) && DiamondLen >= 5 && TwoSuitQualityOK(kHearts, kDiamonds)
               ? 'd'
               : 'b';
}
WideChar JumpInStrongMajorAtOne()
{
    if (!(ContractAtOneLevel() && StrongMajorVsAcol())) return 'b';
    Auction.NewLevel = '3';
    MarkJumpShift(LongL());
    return LongL();
}
WideChar AstroBothMajors()
{
    const bool shape = (LongHeaded(kHearts, 5, kQueen) && SpadeLen >= 4) || (HeartLen >= 4 && LongHeaded(kSpades, 5, kQueen));
    return Tshi(false) && TwoSuitQualityOK(kHearts, kSpades) && shape ? 'h' : 'b';
}
WideChar AstroSpadesAndMinor()
{
    return Tshi(false) && (TwoSuitQualityOK(kSpades, kClubs) || TwoSuitQualityOK(kSpades, kDiamonds)) &&
                   LongHeaded(kSpades, 5, kQueen) && HasMinorOf(4)
               ? 's'
               : 'b';
}
WideChar AstroMinors()
{
    if (!(Tshi(true) && TwoSuitQualityOK(kDiamonds, kClubs) && LongHeaded(kClubs, 5, kQueen) &&
          LongHeaded(kDiamonds, 5, kQueen)))
        return 'b';
    if (Prefs.AUnusual2) UnusualNTAlert = true;
    return 't';
}
WideChar AstroFourFourMajorsVsWeak()
{
    return EnemyRangeIs12To14() && Shape4441() && SpadeLen == 4 && HeartLen == 4 && TwoSuitQualityOK(kSpades, kHearts) && Tshi(false)
               ? 'h'
               : 'b';
}
WideChar AstroMajorsWithVoid()
{
    if (ContractAtOneLevel() && MajorsWithVoidAndLongMinor()) return 'h';
    if (SpadeLen >= 5 && HCP >= 9 && HeartLen >= 5 && Tshi(false) && HasVoid() && EnemyRangeIs12To14()) return 'h';
    return 'b';
}
WideChar AstroSolidMajor()
{
    if (!(ContractAtOneLevel() && HCP >= 14 && EnemyRangeIs12To14())) return 'b';
    if (HasFourAces(kHearts)) {
        if (ClubLen >= 4) return 'c';
        if (DiamondLen >= 4) return 'd';
    }
    if (HasFourAces(kSpades) && HasMinorOf(4)) return 's';
    return 'b';
}

const Chooser kAstroBids[] = {AstroHeartsAndClubs, AstroHeartsAndDiamonds, JumpInStrongMajorAtOne, AstroBothMajors,
                              AstroSpadesAndMinor, AstroMinors, AstroFourFourMajorsVsWeak, AstroMajorsWithVoid,
                              AstroSolidMajor};

// The Astro rules for a hand with a long suit of some quality: a preempt,
// the doubles, a plain spade call or the natural long-suit call. Returns
// true when it settled the maker's outcome (a call, or NoBid).
bool AstroLongSuitRules(i32 points, bool& made, bool& noBid, WideChar& strain, WideChar entry)
{
    if (Losers() >= 13 && ((entry == 'd' && HeartLen < 4) || (entry == 'c' && SpadeLen < 4))) {
        if (points >= 10) {
            AstroAlert = true;
            PreemptAtThree(strain, entry, made);
        } else {
            noBid = true;
        }
        return true;
    }
    if (EnemyRangeIs12To14() && HCP >= 15 && Losers() <= 12) {
        PenaltyDouble(made);
        AstroAlert = true;
        return true;
    }
    if (!EnemyRangeIs12To14() && SpadeLen >= 4 && HeartLen >= 4 && Losers() <= 12) {
        CallFlags[1] = true;
        TakeoutDouble(made, false);
        AstroAlert = true;
        return true;
    }
    if (FiveSpadesAfterPassesVsWeak(13)) {
        BidPlain(strain, 's', made);
        return true;
    }
    bool longSuitTried = false;
    if (EnemyRangeIs12To14() && LongLen() >= 5 && IsMajorSuit(Long())) {
        const bool spadeTest = entry == 's' && HCP >= 12 && LhoIsPassedHand() && !RhoHasPassed() && ContractAtOneLevel() &&
                               !IsOppVul();
        if (spadeTest) {
            BidPlain(strain, 's', made);
            return true;
        }
        if (HCP >= 13) {
            MakeLongSuitOvercall(points, made, strain);
            longSuitTried = true;
        }
    }
    if (!longSuitTried && EnemyRangeIs12To14() && AdjPts >= 16 && LongLen() >= 7 && IsMajorSuit(Long()) && LongSuitQuality() + LongLen() >= 10) {
        MakeLongSuitOvercall(points, made, strain);
        longSuitTried = true;
    }
    if (longSuitTried && made) {
        AstroAlert = true;
        return true;
    }
    return false;
}

void AstroEndRules(bool& made, bool& noBid, WideChar& strain)
{
    if (PenaltyDoubleVsWeak()) {
        PenaltyDouble(made);
        noBid = false;
        return;
    }
    if (IsBalancingSeat() && Shape4441() && SpadeLen == 4 && HeartLen == 4 && HeadedBy(kSpades, kJack) &&
        HeadedBy(kHearts, kJack) && TwoSuitQualityOK(kSpades, kHearts) && ContractAtOneLevel() && HCP >= 13) {
        BidWithAlert(AstroAlert, strain, 'h', made);
        return;
    }
    noBid = true;
}

} // namespace

void MakeAstroOvercall(i32 points, bool& made, bool& noBid, WideChar& strain)
{
    noBid = false;
    const WideChar entry = strain;
    Auction.NewLevel = '1';
    if (ContractLevel() > 2) {
        noBid = true;
        AstroEndRules(made, noBid, strain);
        return;
    }
    for (Chooser rule : kAstroBids) {
        const WideChar s = rule();
        if (s != 'b') {
            BidWithAlert(AstroAlert, strain, s, made);
            return;
        }
    }
    if (LongSuitQuality() > 0 && AstroLongSuitRules(points, made, noBid, strain, entry)) return;
    if (!made) AstroEndRules(made, noBid, strain);
}

// ---- Becker ----

namespace {

WideChar SevenCardMajorAtHeldLevel() { return SevenCardMajorVsAcol() ? LongL() : 'b'; }
WideChar BeckerBothMajors()
{
    const bool fiveFour = (SpadeLen >= 5 && HeartLen >= 4) || (SpadeLen >= 4 && HeartLen >= 5);
    if ((HeartLen >= 4 && SpadeLen >= 6) || (SpadeLen >= 5 && HeartLen >= 5) ||
        (fiveFour && HCP >= 16 && Tshi(false) && EnemyRangeIs12To14()) ||
        (Shape4441() && SpadeLen == 4 && HeartLen == 4 && Tshi(false)))
        return 'd';
    return 'b';
}
i32 BeckerPoints = 0;
WideChar BeckerOneMajor()
{
    const bool notStrong = (HCP < 16 && !EnemyRangeIs12To14()) || HCP < 15;
    if (notStrong && IsMajorSuit(Long()) && BeckerPoints >= 8 && LongSuitQuality() > 0) return Long() == kHearts ? 'h' : 's';
    return 'b';
}
WideChar BeckerSpadesAndMinor() { return SpadeLen >= 5 && HasMinorOf(5) ? 's' : 'b'; }
WideChar BeckerMinors() { return ClubLen >= 5 && DiamondLen >= 5 ? 'c' : 'b'; }
WideChar BeckerMajorsWithVoid() { return MajorsWithVoidAndLongMinor() ? 'd' : 'b'; }
WideChar SolidMajorVsWeak()
{
    if (!(ContractAtOneLevel() && HCP >= 14 && EnemyRangeIs12To14())) return 'b';
    if (HasFourAces(kSpades)) return 's';
    if (HasFourAces(kHearts)) return 'h';
    return 'b';
}

} // namespace

void MakeBeckerOvercall(i32 points, bool& made, bool& noBid, WideChar& strain)
{
    noBid = false;
    const WideChar entry = strain;
    Auction.NewLevel = '1';
    BeckerPoints = points;
    WideChar chosen = 'b';
    if (StrongMajorVsAcol()) {
        Auction.NewLevel = '3';
        MarkJumpShift(LongL());
        chosen = LongL();
    }
    for (Chooser rule : {SevenCardMajorAtHeldLevel, BeckerBothMajors, BeckerOneMajor, BeckerSpadesAndMinor, BeckerMinors}) {
        if (chosen != 'b') break;
        chosen = rule();
    }
    if (chosen == 'b' && Losers() >= 13 && LongLen() >= 7 && points >= 10) {
        // The preempt names the strain the caller left; with none there is
        // nothing to preempt in and the rule stands aside.
        if (IsSuitStrain(entry) || entry == 't') {
            Auction.NewLevel = '3';
            PreemptBidder = BidLetter;
            if (Prefs.APreEmpt) PreemptAlert = true;
            chosen = entry;
        }
    }
    if (chosen == 'b' && !IsBalancingSeat() && HCP >= 16 && LongLen() >= 5 && Losers() <= 10) {
        PenaltyDouble(made);
        return;
    }
    for (Chooser rule : {BeckerMajorsWithVoid, SolidMajorVsWeak}) {
        if (chosen != 'b') break;
        chosen = rule();
    }
    if (chosen == 'b') {
        MakeLongSuitOvercall(points, made, strain);
        if (!made) {
            if (PenaltyDoubleVsWeak()) TakeoutDouble(made, true);
            else noBid = true;
            return;
        }
        const bool ours = Auction.Contract.By == BidLetter;
        if (ours && Auction.Contract.Level == '2' && IsMinorStrain(Auction.Contract.Strain)) {
            // A natural minor at the two level would read as Becker: take it back.
            UndoLastBid();
            UndoSideEntry();
            noBid = true;
            return;
        }
        BeckerAlert = true;
        return;
    }
    BidWithAlert(BeckerAlert, strain, chosen, made);
}

// ---- Brozel ----

namespace {

i32 BrozelPoints = 0;

WideChar BrozelThreeSuiter()
{
    if (!(HCP >= 14 || !IsSideVul() || EnemyRangeIs12To14())) return 'b';
    if (!ThreeSuiterShowsShortSuit(BrozelPoints, true)) return 'b';
    const i32 shortSuit = ShortSuitOfThreeSuiter();
    if (!IsSuit(shortSuit)) return 'b';
    Auction.NewLevel = '3';
    MarkJumpShift(SuitToLetter(shortSuit));
    return SuitToLetter(shortSuit);
}
WideChar BrozelHeartsAndClubs()
{
    const bool shape = (LongHeaded(kHearts, 5, kQueen) && ClubLen >= 4) ||
                       (ClubLen >= 5 && RankAt(kClubs, 2) >= kQueen && HeartLen >= 4);
    const bool diamondsBetter = ClubLen == DiamondLen && RankAt(kDiamonds, 2) > RankAt(kClubs, 2);
    return ContractAtOneLevel() && Tshi(false) && shape && !diamondsBetter ? 'c' : 'b';
}
bool SolidHeartsWithMinor(i32 minorLen)
{
    return ContractAtOneLevel() && HCP >= 14 && HasFourAces(kHearts) && minorLen >= 4 && EnemyRangeIs12To14();
}
WideChar BrozelSolidHeartsClubs() { return SolidHeartsWithMinor(ClubLen) ? 'c' : 'b'; }
WideChar BrozelHeartsAndDiamonds()
{
    const bool shape = (LongHeaded(kHearts, 5, kQueen) && DiamondLen >= 4) ||
                       (HeartLen >= 4 && DiamondLen >= 5 && RankAt(kDiamonds, 2) >= kQueen);
    return (ContractAtOneLevel() || Auction.Contract.Strain == 'c') && Tshi(false) && shape ? 'd' : 'b';
}
WideChar BrozelSolidHeartsDiamonds() { return SolidHeartsWithMinor(DiamondLen) ? 'd' : 'b'; }
WideChar BrozelBothMajors()
{
    const bool shape = (LongHeaded(kHearts, 5, kQueen) && SpadeLen >= 4) || (HeartLen >= 4 && LongHeaded(kSpades, 5, kQueen));
    return (ContractAtOneLevel() || Auction.Contract.Strain < 'h') && Tshi(false) && shape ? 'h' : 'b';
}
WideChar BrozelSpadesAndMinor()
{
    return (ContractAtOneLevel() || Auction.Contract.Strain < 's') && Tshi(false) && LongHeaded(kSpades, 5, kQueen) &&
                   HasMinorHeadedOf(4, kQueen)
               ? 's'
               : 'b';
}
WideChar BrozelSolidSpades()
{
    return ContractAtOneLevel() && HCP >= 14 && HasFourAces(kSpades) && HasMinorOf(4) && EnemyRangeIs12To14() ? 's' : 'b';
}
WideChar BrozelMinors()
{
    if (!((ContractAtOneLevel() || Auction.Contract.Strain == 't') && Tshi(true) && LongHeaded(kClubs, 5, kQueen) &&
          LongHeaded(kDiamonds, 5, kQueen)))
        return 'b';
    if (Prefs.AUnusual2) UnusualNTAlert = true;
    return 't';
}
WideChar BrozelFiveSpadesAfterPasses() { return FiveSpadesAfterPassesVsWeak(13) ? 's' : 'b'; }
WideChar BrozelStrongMajors()
{
    return ContractAtOneLevel() && HeartLen >= 4 && RankAt(kHearts, 3) >= kJack && SpadeLen >= 4 &&
                   RankAt(kSpades, 3) >= kJack && HCP >= 20
               ? 'h'
               : 'b';
}
WideChar BrozelMajorsWithVoid()
{
    if (!(ContractAtOneLevel() && SpadeLen >= 4 && HCP >= 13 && HeartLen >= 4 && Tshi(false) && HasVoid() && EnemyRangeIs12To14()))
        return 'b';
    const WideChar v = VoidSuitLetter();
    if (v == 'b') return 'b';
    Auction.NewLevel = '3';
    MarkJumpShift(v);
    return v;
}
WideChar BrozelEntrySpades = 'b';
WideChar BrozelSpadesOverPassedLho()
{
    return EnemyRangeIs12To14() && BrozelEntrySpades == 's' && HCP >= 12 && LhoIsPassedHand() && !RhoHasPassed() &&
                   ContractAtOneLevel() && !IsOppVul() && LongLen() >= 5 && IsMajorSuit(Long())
               ? 's'
               : 'b';
}

const Chooser kBrozelBeforeDouble[] = {BrozelThreeSuiter,         BrozelHeartsAndClubs, BrozelSolidHeartsClubs,
                                       BrozelHeartsAndDiamonds,   BrozelSolidHeartsDiamonds, BrozelBothMajors,
                                       BrozelSpadesAndMinor,      BrozelSolidSpades,    BrozelMinors};
const Chooser kBrozelAfterDouble[] = {BrozelFiveSpadesAfterPasses, BrozelStrongMajors, BrozelMajorsWithVoid,
                                      BrozelSpadesOverPassedLho};

} // namespace

void MakeBrozelOvercall(i32 points, bool& made, WideChar& strain)
{
    Auction.NewLevel = '1';
    BrozelPoints = points;
    BrozelEntrySpades = strain;
    for (Chooser rule : kBrozelBeforeDouble) {
        const WideChar s = rule();
        if (s != 'b') {
            BidWithAlert(BrozelAlert, strain, s, made);
            return;
        }
    }
    if (points >= 8 && LongSuitQuality() > 0 && !TransferPendingF && !TransferDoneF) {
        ConventionalDouble(made);
        BrozelAlert = true;
        return;
    }
    for (Chooser rule : kBrozelAfterDouble) {
        const WideChar s = rule();
        if (s != 'b') {
            BidWithAlert(BrozelAlert, strain, s, made);
            return;
        }
    }
}

} // namespace kestrix
