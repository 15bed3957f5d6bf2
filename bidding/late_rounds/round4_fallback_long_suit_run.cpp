// The fifth-call fallback's long-suit run: partner holds a game below six
// and the hand has a six-card or longer suit. Once entered, exactly one row
// applies: a pass of partner's game, five or six of the long suit, a Gerber
// ask, or, when no other row applies, the long suit at the cheapest level.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_fallback_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Round4FallbackFrame>;

bool PJS() { return PartnerJumpShifted(); }
bool OwnJS() { return HasJumpShifted(); }
bool SideJB() { return SideJumpBid(); }
bool NoJumps() { return !PJS() && !OwnJS() && !SideJB(); }
bool Last3NT(const Round4FallbackFrame& f) { return CallIs(f.Last, '3', 't'); }
bool ThirdRepeatsFirstMinor(const Round4FallbackFrame& f) { return f.Third.Strain == f.First.Strain && f.First.Strain < 'h'; }

// What the strong-minor rules share: partner's 3NT over a jump, a six-card
// minor and a strong hand.
bool StrongMinorOpposite3NT(const Round4FallbackFrame& f)
{
    return f.LongSuit >= 3 && !f.SideFlag && HCP >= 15 && AdjPts >= 19 && f.LongLen == 6 && Last3NT(f) &&
           (PJS() || (SideJB() && f.LongSuit == 3));
}

bool ClubJumpRebidPass(const Round4FallbackFrame& f)
{
    return !HasVoid() && SideJB() && f.LongSuit == 3 && f.First.Strain == 'c' && f.Third.Strain == 'c' &&
           f.Second.Level == '1' && f.Third.Level == '3' && f.Agreed == 'b' && AdjPts < 22;
}

bool PassThreeNotrumpWithoutVoid(Round4FallbackFrame& f)
{
    if (!StrongMinorOpposite3NT(f) || HasVoid() || (SideJB() && f.LongSuit == 3)) return false;
    f.ChooseExitPass();
    return true;
}

bool PassThreeNotrumpAfterClubJump(Round4FallbackFrame& f)
{
    if (!StrongMinorOpposite3NT(f) || !ClubJumpRebidPass(f)) return false;
    f.ChooseExitPass();
    return true;
}

bool FiveOfMinorOver3NT(Round4FallbackFrame& f)
{
    if (!StrongMinorOpposite3NT(f)) return false;
    Auction.NewLevel = '5';
    f.Decided = true;
    return true;
}

bool ClubJumpStrongEnough(const Round4FallbackFrame& f)
{
    return f.LongSuit == 3 && !f.SideFlag && f.LongLen >= 6 && Last3NT(f) && f.Second.Level == '1' && SideJB();
}
bool ClubsGoodEnoughForGame(const Round4FallbackFrame& f)
{
    return (AdjPts >= 19 && f.LongLen >= 7) || LongSuitScore(f.LongLen) >= 11;
}

bool FiveClubsAfterJump(Round4FallbackFrame& f)
{
    if (!ClubJumpStrongEnough(f) || !ClubsGoodEnoughForGame(f)) return false;
    Auction.NewLevel = '5';
    f.Decided = true;
    return true;
}

bool PassAfterClubJump(Round4FallbackFrame& f)
{
    if (!ClubJumpStrongEnough(f) || ClubsGoodEnoughForGame(f)) return false;
    f.ChooseExitPass();
    return true;
}

bool DiamondOpenerPassesAfterTwoClubs(Round4FallbackFrame& f)
{
    if (f.LongSuit < 3 || f.First.Strain != 'd' || f.SideFlag || f.LongLen >= 7 || !Last3NT(f)) return false;
    if (!CallIs(f.Second, '2', 'c') || HasVoid() || HCP >= 14) return false;
    f.ChooseExitPass();
    return true;
}

bool GameForcePassOfFiveLevel(Round4FallbackFrame& f)
{
    if (!f.SideFlag || f.Agreed != 'b' || f.LongLen >= 7 || f.Last.Strain != f.Second.Strain || f.Last.Level != '5') return false;
    if (f.Second.Level != '1' || HasVoid() || AdjPts < 19 || f.LastLen < 2 || StrainIsBlank(f.OppFirst)) return false;
    f.ChooseExitPass();
    return true;
}

bool ClubsPassWithoutValues(Round4FallbackFrame& f)
{
    if (f.LongSuit != 3 || f.Agreed != 'b' || f.LongLen >= 7 || !Last3NT(f) || f.Second.Level != '1' || AdjPts >= 19) return false;
    if (!StrainIsBlank(f.OppFirst)) return false;
    f.ChooseExitPass();
    return true;
}

bool PassOfPartnersMajorGame(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.LongLen >= 8 || f.Last.Strain != f.Second.Strain || f.Last.Strain < 'h') return false;
    if (f.Last.Level != '4' || f.Second.Level != '2' || HasVoid() || AdjPts < 16 || f.LastLen < 2 || StrainIsBlank(f.OppFirst))
        return false;
    f.ChooseExitPass();
    return true;
}

bool MinorRebidderPassesPartnersJumpShift(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.First.Strain > 'd' || f.Third.Strain != f.First.Strain || f.LongLen >= 7) return false;
    if (!Last3NT(f) || f.Second.Level != '1' || HasVoid() || !IsBetween(HCP, 12, 15) || !CallIsBlank(f.OppFirst) || !PJS())
        return false;
    f.ChooseExitPass();
    return true;
}

bool PassWithVoidInPartnersSuit(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.Last.Strain != f.Second.Strain || f.Third.Strain == f.First.Strain) return false;
    if (f.Last.Level != '4' || f.Second.Level != '1' || f.LongLen >= 7 || f.Last.Strain == 't' || !IsBetween(HCP, 12, 15)) return false;
    if (!CallIsBlank(f.OppFirst) || !NoJumps() || SuitOfLength(0) != f.Last.Strain) return false;
    f.ChooseExitPass();
    return true;
}

bool SlamOverMichaelsWithStoppers(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.Last.Strain >= 'h' || f.Last.Strain != f.Second.Strain) return false;
    if (f.Third.Strain != f.First.Strain || f.Last.Level != '5' || f.Second.Level != '3' || f.LongLen < 7) return false;
    if (LongSuitScore(f.LongLen) < 11 || AdjPts < 22 || f.OppFirst.Strain != f.First.Strain || f.OppFirst.Level != '2') return false;
    if (!IsMajorStrain(f.OppFirst.Strain) || !NoJumps() || !IsEnemyConvOn("MichaelsCueBF")) return false;
    if (!((f.Last.Strain == 'd' && HasStopper(kClubs)) || (f.Last.Strain == 'c' && HasStopper(kDiamonds)))) return false;
    Auction.NewLevel = '6';
    MarkJumpShift(f.First.Strain);
    f.Decided = true;
    return true;
}

bool PassWithStopperAfterOvercall(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.Last.Level != '4' || f.Third.Strain != f.First.Strain || f.Second.Level != '1') return false;
    if (f.LongLen >= 7 || f.Last.Strain == 't' || HCP < 15 || !OppsOvercalled() || !NoJumps() || f.LastLen < 2) return false;
    if (!(StopsOppSuit(true) || SuitOfLength(0) == f.OppFirst.Strain)) return false;
    f.ChooseExitPass();
    return true;
}

bool PassOfThreeNotrumpAfterJumpShift(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || !Last3NT(f) || !ThirdRepeatsFirstMinor(f) || f.LongLen >= 7 || HCP >= 19) return false;
    if (OppsOvercalled() || !PJS() || OwnJS() || SideJB()) return false;
    f.ChooseExitPass();
    return true;
}

bool PassOfFiveMinorWithHonour(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.Last.Level != '5' || f.Last.Strain >= 'h' || !ThirdRepeatsFirstMinor(f)) return false;
    if (f.LongLen > 7 || HCP >= 13 || !OppsOvercalled() || f.LastLen < 3 || RankAt(CurSuit, 1) < kQueen || AdjPts < 16) return false;
    if (!NoJumps()) return false;
    f.ChooseExitPass();
    return true;
}

bool PassAfterWeakOvercall(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.First.Strain >= 'h' || f.Last.Strain != f.Second.Strain) return false;
    if (f.Third.Strain == f.First.Strain || f.Last.Level != '4' || f.Second.Level != '3' || f.LongLen >= 7) return false;
    if (f.Last.Strain == 't' || !IsBetween(HCP, 12, 15) || f.OppFirst.Level != '2' || !IsEnemyConvOn("weak_OvercallF")) return false;
    if (!NoJumps() || f.LastLen < 1 || f.LongSuit < 3) return false;
    f.ChooseExitPass();
    return true;
}

// Partner's 3NT after partner's second bid: what the rules after it share.
bool PartnersThreeNotrumpOverOurMinor(const Round4FallbackFrame& f)
{
    return !f.SideFlag && f.Agreed == 'b' && Last3NT(f) && MadeByPartner(f.Second) && ThirdRepeatsFirstMinor(f) &&
           f.LongLen < 8;
}

bool PassedPartnersThreeNotrump(Round4FallbackFrame& f)
{
    if (!PartnersThreeNotrumpOverOurMinor(f) || HCP >= 18 || OppsOvercalled() || !PartnerIsPassedHand()) return false;
    if (PJS() || OwnJS() || !SideJB() || HasVoid()) return false;
    f.ChooseExitPass();
    return true;
}

bool ThreeNotrumpWithSingletonInPartnersSuit(Round4FallbackFrame& f)
{
    if (!PartnersThreeNotrumpOverOurMinor(f) || f.LongSuit < 3 || TotalPts <= 15 || HCP >= 18 || !OppsOvercalled()) return false;
    if (!SideJB() || HasVoid() || !StopsOppSuit(true) || SuitOfLength(1) != f.Second.Strain) return false;
    f.ChooseExitPass();
    return true;
}

bool ThreeNotrumpAfterJumpShiftInCompetition(Round4FallbackFrame& f)
{
    if (!PartnersThreeNotrumpOverOurMinor(f) || f.LongSuit < 3 || !IsBetween(HCP, 13, 16) || !OppsOvercalled()) return false;
    if (!PJS() || HasVoid()) return false;
    f.ChooseExitPass();
    return true;
}

// The one row that makes its own call: Gerber over partner's 3NT.
bool GerberOverThreeNotrump(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || !Last3NT(f) || !MadeByPartner(f.Second) || f.Third.Strain != 't') return false;
    if (f.LongLen >= 7 || f.LongSuit < 3 || AdjPts < 22 || !IsMajorStrain(f.Second.Strain) || !CallIsBlank(f.OppFirst)) return false;
    SwitchSideToGerber();
    StartAceAsk(f.Decided, f.Strain);
    MakeBid(f.Strain);
    f.Ended = true;
    return true;
}

bool ReverserPassesWithVoid(Round4FallbackFrame& f)
{
    if (f.LongSuit < 3 || !ReverseMade || f.SideFlag || !IsBetween(HCP, 13, 18) || f.LongLen >= 8 || !Last3NT(f)) return false;
    if (!(PJS() || (SideJB() && f.LongSuit == 3)) || !HasVoid() || !CallIsBlank(f.OppFirst)) return false;
    f.ChooseExitPass();
    return true;
}

bool PassOfPartnersMajorGameInCompetition(Round4FallbackFrame& f)
{
    if (f.SideFlag || f.Agreed != 'b' || f.Last.Level != '4' || !IsMajorStrain(f.Last.Strain) || !MadeByPartner(f.Second)) return false;
    if (f.Third.Strain == f.Last.Strain || f.LongLen >= 7 || f.LongSuit < 3 || AdjPts < 18 || f.Second.Strain != f.Last.Strain) return false;
    if (OppAgreedSuit() == 'b' || !OppsOvercalled() || f.LastLen < 1) return false;
    // With their first bid in notrump the hand holds no cards of "their suit".
    const i32 theirs = OppFirstBidSuit();
    if (!(HasFirmStopper(true) || !IsSuit(theirs) || LengthOf(theirs) <= 2)) return false;
    f.ChooseExitPass();
    return true;
}

bool MinorOpenerPassesTwoNotrumpThenThree(Round4FallbackFrame& f)
{
    if (f.LongSuit < 3 || f.First.Strain >= 'h' || f.SideFlag || f.LongLen < 6 || !Last3NT(f) || !CallIs(f.Second, '2', 't')) return false;
    if (HCP >= 13 || !CallIsBlank(f.OppFirst) || RankAt(f.LongSuit, 3) != kQueen) return false;
    f.ChooseExitPass();
    return true;
}

bool AcolPassOfThreeNotrump(Round4FallbackFrame& f)
{
    if (!PartnersThreeNotrumpOverOurMinor(f) || f.LongLen >= 7 || !CallIsBlank(f.OppFirst) || HCP >= 17) return false;
    if (PJS() || OwnJS() || !SideJB() || HasVoid() || !IsConvOn("ACOLF")) return false;
    f.ChooseExitPass();
    return true;
}

bool LongSuitAtCheapestLevel(Round4FallbackFrame& f)
{
    Auction.NewLevel = '1';
    f.Decided = true;
    return true;
}

constexpr Row kLongSuitRows[] = {
    PassThreeNotrumpWithoutVoid,          PassThreeNotrumpAfterClubJump,
    FiveOfMinorOver3NT,                   FiveClubsAfterJump,
    PassAfterClubJump,                    DiamondOpenerPassesAfterTwoClubs,
    GameForcePassOfFiveLevel,             ClubsPassWithoutValues,
    PassOfPartnersMajorGame,              MinorRebidderPassesPartnersJumpShift,
    PassWithVoidInPartnersSuit,           SlamOverMichaelsWithStoppers,
    PassWithStopperAfterOvercall,         PassOfThreeNotrumpAfterJumpShift,
    PassOfFiveMinorWithHonour,            PassAfterWeakOvercall,
    PassedPartnersThreeNotrump,           ThreeNotrumpWithSingletonInPartnersSuit,
    ThreeNotrumpAfterJumpShiftInCompetition, GerberOverThreeNotrump,
    ReverserPassesWithVoid,               PassOfPartnersMajorGameInCompetition,
    MinorOpenerPassesTwoNotrumpThenThree, AcolPassOfThreeNotrump,
    LongSuitAtCheapestLevel,
};
static_assert(std::size(kLongSuitRows) == 25);

} // namespace

bool Round4FallbackLongSuitRun(Round4FallbackFrame& f)
{
    if (ContractLevelChar() >= '6' || !PartnerHoldsContract()) return false;
    if (f.LongLen < 6 || RankAt(f.LongSuit, 4) < kTen) return false;
    if (!(f.Agreed == 'b' || (f.LastLen < 2 && f.Agreed < f.LongLetter))) return false;
    if (!IsGameReached() || (CallIs(CurrentContract(), '3', 't') && f.LongSuit == kClubs)) return false;
    f.Decided = true;
    for (const Row row : kLongSuitRows) {
        if (!row(f)) continue;
        // Every row but the Gerber ask acts in the long suit, passes too.
        if (!f.Ended) f.Strain = f.LongLetter;
        break;
    }
    return true;
}

} // namespace kestrix::late_rounds
