// The opening lead when partner has not bid, third stage, first block: the
// adjustments of a lead already chosen (a short doubleton after Stayman, a
// pattern card in an unbid suit, a singleton two, the ace of a long suit),
// then, while undecided, the opponents' rebid suit, solid trumps, the
// responder's rebid suit and the singletons.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/opening_lead/partner_not_bid_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/opening_lead_rules.h"

namespace kestrix {

namespace {

using namespace notbid;

bool LongSuitWeakSecond(const TNotBidValues& v) { return v.Longest == 0 || X(v.Longest, 2) < kTen; }

// After Stayman, with the trump ace, a short unbid doubleton for a ruff.
void ShortDoubletonAfterStayman(const TNotBidValues& v, bool& Done)
{
    if (!Done || !OppUsedStayman() || !LongSuitWeakSecond(v) || ChosenSuit >= kClubs) return;
    if (v.Switched || v.TopRank == kAce || DealtRankOf(v.Trump, 1) != kAce) return;
    if (FindUnbidShortSuit(v, false, 2, Done)) CurCardIdx = 1;
}

// A weak hand leading its longest suit: the card an honour holding of an
// unbid suit calls for, in the first suit where one fits.
void PatternCardInUnbidSuit(const TNotBidValues& v, bool& Done)
{
    if (!Done || v.Switched || !SideSilent(v) || HCP > 6 || Held(v.Trump) > 1) return;
    if (v.A.Strain == v.Agreed || v.Agreed == 'b' || LevelChar() >= '6') return;
    if (ChosenSuit != v.Longest || v.TopRank >= kQueen || OppUsedStayman()) return;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        if (!Unbid(CurSuit)) continue;
        bool fits = false;
        LeadCardFromHonourHolding(fits);
        if (fits) {
            ChosenSuit = CurSuit;
            return;
        }
    }
}

// A singleton two with weak short trumps is played at once.
void SingletonTwo(TNotBidValues& v, bool& Done)
{
    if (!Done || v.Switched || v.TopRank >= kQueen || OppUsedStayman() || !SideSilent(v) || HCP > 6) return;
    const i32 nt = Held(v.Trump);
    if (nt < 1 || nt > 2 || X(v.Trump, 1) > kNine) return;
    const i32 saved = ChosenSuit;
    if (FindSideSingleton() && X(ChosenSuit, 1) == kTwo) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
        PlayAndStop(v, Done, ChosenSuit, 1);
        return;
    }
    ChosenSuit = saved;
}

// A six-card suit headed by the ace alone: a singleton first when the
// dummy showed a new suit at the two level, else the ace.
void AceOfLongSuit(const TNotBidValues& v, bool& Done)
{
    const i32 l = v.Longest;
    if (Done && X(ChosenSuit, 1) >= kAce) return;
    if (!IsSuit(l) || l == v.Trump || SideAgreedSuit() != 'b') return;
    if (Held(l) < 6 || X(l, 1) != kAce || X(l, 2) >= kTen) return;
    if (HCP < 6 && Held(v.Trump) <= 2 && X(v.Trump, 1) < kQueen && DealState.FinalContract.Strain != v.B0 &&
        v.B.By == DummyLetter && OppTwoOverOne()) {
        for (i32 s = 1; s <= 4; ++s)
            if (s != v.Trump && Held(s) == 1) {
                // The cursor stays on the singleton, so that its recorded
                // lead keeps the ace of the long suit from replacing it.
                CurSuit = s;
                Decide(Done, s, 1);
                RecordChosenLead();
                break;
            }
    }
    if (FirstLeadRankInSuit() != 0) return;
    const bool keepOwnSuit = Done && v.Switched && X(ChosenSuit, 1) < kAce && v.F.By == BidLetter &&
                             SideFirstBidSuit() == l;
    if (!keepOwnSuit) Decide(Done, l, 1);
}

// The opponents repeated a suit the leader holds five times: the card that
// signals the leader's own suit.
void OppRebidSuitSignal(const TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '6' || Held(v.Trump) > 3) return;
    CurSuit = SuitOfStrain(v.B0);
    if (OppsRepeatedSuitLongHeld()) Done = true;
}

void SolidThreeTrumps(const TNotBidValues& v, bool& Done)
{
    if (Done || Held(v.Trump) != 3 || X(v.Trump, 1) < kQueen || !Touch3(v.Trump)) return;
    Decide(Done, v.Trump, 1);
}

// Opener's major or diamond answered one suit below and rebid by the
// responder: lead through it.
void RespondersRebidSuit(const TNotBidValues& v, bool& Done)
{
    if (Done || v.A.Level != '1') return;
    const WideChar a = v.A.Strain, b = v.B0;
    const bool stepDown = (a == 's' && b == 'h') || (a == 'h' && b == 'd') || (a == 'd' && b == 'c');
    if (!stepDown || v.C.Strain != b || Auction.Contract.Strain == b) return;
    if (!LeadOppSecondBidSuit()) return;
    Done = true;
    ChosenSuit = CurSuit;
}

// A singleton the dummy did not show (or one the trumps can still use).
bool SingletonQualifies(const TNotBidValues& v, i32 s)
{
    if (s == v.Trump || Held(s) != 1 || TotalPts > 10) return false;
    return Unbid(s) || !DummyBidSideSuit(s) || HoldsTrumpAceOrKing() || DeclarerBidSideSuit(s);
}

void Singletons(const TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '6') return;
    if (OppUsedStayman() && LongSuitWeakSecond(v) && FindUnbidShortSuit(v, false, 1, Done)) {
        CurCardIdx = 1;
        return;
    }
    for (CurSuit = 1; CurSuit <= 4 && !Done; ++CurSuit) {
        const i32 s = CurSuit;
        if (!SingletonQualifies(v, s)) continue;
        LeadUnbidTopSequence(Done);
        const bool sequenceFound = Done;
        // The singleton replaces a sequence found in the same pass.
        Decide(Done, s, 1);
        RecordChosenLead();
        if (sequenceFound && v.F.By == BidLetter && SuitToLetter(s) != v.F.Strain) {
            SuitToNote = s;
            NoteOwnSuitSlot();
        }
        return;
    }
}

void SlamSingleton(const TNotBidValues& v, bool& Done)
{
    if (!Done && LevelChar() == '6') LeadSingletonInDummySuit(v, Done);
}

// A major singleton against a minor part score, with three small trumps.
void MajorSingletonAgainstMinor(const TNotBidValues& v, bool& Done)
{
    if (Done || LevelChar() >= '4') return;
    const WideChar k = Auction.Contract.Strain;
    if ((k != 'c' && k != 'd') || !FindSideSingleton()) return;
    const i32 s = ChosenSuit;
    if (!IsMajorSuit(s) || !(DummyBidSideSuit(s) || Unbid(s))) return;
    if (Held(v.Trump) != 3 || X(v.Trump, 1) >= kQueen) return;
    CurSuit = s;
    Decide(Done, s, 1);
}

} // namespace

void PartnerNotBidAdjustments(TNotBidValues& v, bool& Done)
{
    ShortDoubletonAfterStayman(v, Done);
    PatternCardInUnbidSuit(v, Done);
    SingletonTwo(v, Done);
    if (v.Stopped) return;
    AceOfLongSuit(v, Done);
    OppRebidSuitSignal(v, Done);
    SolidThreeTrumps(v, Done);
    RespondersRebidSuit(v, Done);
    Singletons(v, Done);
    SlamSingleton(v, Done);
    MajorSingletonAgainstMinor(v, Done);
}

} // namespace kestrix
