// The defender's third card after the dummy's card, mostly at trick 1:
// whether to win partner's lead with the top honour, play a lower honour,
// overtake for a ruff or a switch, or signal. Two rules end the group
// with only a plan or a mark recorded; the cascade then goes on.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;
using namespace after_dummy;

bool PartnerWinsWithAtLeast(const Facts& f, i32 rank) { return PartnerWinning(f) && WinningCard.Rank >= rank; }
bool LedIsTrumps(const Facts& f) { return f.LedSuit == f.Trumps; }
bool FewerThanThreePlayed(const Facts& f) { return !PlayedAtLeast(f.LedSuit, 3); }

void RecordOwnPlan(i32 suit)
{
    LeadPlan.DefSuit = suit;
    LeadPlan.DefSeat = CurSeat;
}


// Dummy's bare ace fell under partner's lead: the king wins and a side suit
// where the dummy is short is planned for the attack.
bool KingOverDummysBareAce(bool& Done, Facts& f)
{
    if (!SuitContract || f.CardsPlayed != 0 || Mine(f, 1) != kKing || !HoldsExactly(f.Dummy, f.LedSuit, 1) ||
        Dum(f, 1) != kAce || !PlanSuitAgainstDummyShort(3))
        return false;
    return TopFires(Done, f);
}

// Partner's jack lead and A-Q: the ace, planned for a return when short.
bool AceFromAceQueenOverJackLead(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || (!SuitContract && OwnHoldsAtLeast(s, 3))) return false;
    if (!LedIsTrumps(f) && SuitContract && WinningCard.Suit == f.Trumps) return false;
    if (LedCardRank() != kJack || Mine(f, 1) != kAce || Mine(f, 2) != kQueen || WinningCard.Suit != s ||
        WinningCard.Rank >= kAce || AceOverDummyKing())
        return false;
    if (WinningCard.Rank == kKing && !OwnHoldsExactly(s, 2)) return false;
    TopFires(Done, f);
    if (!OwnHoldsAtLeast(s, 3)) RecordOwnPlan(s);
    return true;
}

// ---- Partner's honour wins, CurSeat holds A-J-x-x or better ----

// Notrump after the side's major (or notrump) and the left-hand opponent's
// low notrump rebid: win and switch to the other major.
bool OtherMajorSwitchInNotrump(bool& Done, Facts& f)
{
    if (SuitContract) return false;
    const WideChar ours = f.OwnFirstBid.Strain;
    if (ours != 'h' && ours != 's' && ours != 't') return false;
    TCallRec theirs = kEmptyCall;
    OppFirstBid(theirs);
    if (theirs.Strain == 't') return false;
    OppThirdBid(theirs);
    if (theirs.Strain != 't' || theirs.Level >= '3' || theirs.By != LhoLetter()) return false;
    const bool spadesSwitch = ours == 'h' && DealtCountOf(kSpades) == 3 && !HoldsAtLeast(f.Dummy, kSpades, 3);
    const bool heartsSwitch = ours == 's' && DealtCountOf(kHearts) == 3 && !HoldsAtLeast(f.Dummy, kHearts, 3);
    if (!spadesSwitch && !heartsSwitch) return false;
    TopFires(Done, f);
    RecordOwnPlan(spadesSwitch ? kSpades : kHearts);
    return true;
}

bool ReverseSignalsOverDummyKJNine(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !FewerThanThreePlayed(f) || LedCardRank() < kJack || !AQTenOverDummyKJNine())
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool AceFromLongAceKing(bool& Done, Facts& f)
{
    if (!FewerThanThreePlayed(f) || Mine(f, 2) != kKing || !OwnHoldsAtLeast(f.LedSuit, 5) ||
        !HoldsAtLeast(f.Dummy, f.LedSuit, 1) || LedCardRank() == kQueen)
        return false;
    return TopFires(Done, f);
}

bool ReverseSignalsAceJackUnderKing(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!ReverseSignalsOn() || !SuitContract || LedIsTrumps(f) || !PartnerWinning(f) || WinningCard.Rank != kKing ||
        Mine(f, 1) != kAce || Mine(f, 2) != kJack || Mine(f, 4) < kEight)
        return false;
    if (HoldsAtLeast(f.Dummy, s, 3) && !HoldsAtLeast(f.Dummy, s, 5)) return false;
    if (OwnHoldsAtLeast(f.Trumps, 3)) return false;
    return TopFires(Done, f);
}

bool AceInAgreedSuitUnderKing(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (s != SideAgreedSuitNum() || WinningCard.Rank != kKing || !HoldsAtLeast(f.Dummy, s, 2) ||
        DealtRankOf(s, 1) != kAce || DealtRankOf(s, 3) == kTen)
        return false;
    return TopFires(Done, f);
}

bool AceOverPartnersJackKingSecond(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!FewerThanThreePlayed(f) || !HoldsAtLeast(f.Dummy, s, 2) || DealtRankOf(s, 2) != kKing ||
        WinningCard.Rank != kJack || LhoShowedOutOfSuit())
        return false;
    return TopFires(Done, f);
}

bool ReverseSignalsCheapest(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn()) return false;
    return Cheapest(Done, f);
}

// A-J long against the dummy's ten: a card that asks for another suit.
bool SuitPreferenceWithAceJackLong(bool& Done, Facts& f)
{
    if (!SuitContract || LedIsTrumps(f) || WinningCard.Rank < kQueen || !AceJackLongVsDummyTen()) return false;
    AvoidSuit = f.LedSuit;
    f.SignalFound = false;
    if (SuitPreferenceSignal(f.SignalFound, Done, f.SignalFlag2)) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
        CurCardIdx = ChosenCardIdx == 2 ? 3 : ChosenCardIdx;
    } else {
        HandTo(Done, f, SignalOrWinCheaply);
    }
    AvoidSuit = 0;
    return true;
}

// A-K over partner's queen and the ace of trumps: overtake and return the
// side singleton for a ruff.
bool OvertakeForRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || WinningCard.Rank != kQueen || !Prefs.Advanced || Mine(f, 1) != kAce || Mine(f, 2) != kKing ||
        OwnRank(t, 1) != kAce || !OwnHoldsAtLeast(t, 2) || LedIsTrumps(f) || !LowWinnerFoundF || !FindSideSingleton())
        return false;
    return OvertakeForSingletonRuff(Done, f);
}

bool UnblockKingOverDummysSingleton(bool& Done, Facts& f)
{
    if (LedIsTrumps(f) || WinningCard.Rank < kTen || Mine(f, 2) != kKing || !HoldsExactly(f.Dummy, f.LedSuit, 1))
        return false;
    return AfterDummySecondCard(Done, f);
}

bool CheapestWithAceJackPlan(bool& Done, Facts& f)
{
    if (LedIsTrumps(f) || WinningCard.Rank != kKing || Mine(f, 1) != kAce || Mine(f, 2) != kJack ||
        !PlanAceHonourSuitVsDummy())
        return false;
    return Cheapest(Done, f);
}

// Notrump, CurSeat's own bid suit of five or more headed A-Q-10 or better
// over the dummy's honour: keep it going.
bool KeepOwnBidSuitInNotrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || f.OwnFirstBid.By != BidLetter || SideFirstBidSuit() != s || WinningCard.Rank < kQueen ||
        Mine(f, 1) != kAce || Mine(f, 2) < kQueen || Mine(f, 3) < kTen || !OwnHoldsAtLeast(s, 5) || Dum(f, 1) < kJack)
        return false;
    Follow(Done, f);
    RecordOwnPlan(s);
    return true;
}

bool KeepLongFitUnderQueen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract) return false;
    const bool dummyIn = HoldsAtLeast(f.Dummy, s, 1);
    const bool dummyBare = !dummyIn && !HoldsAtLeast(f.Dummy, f.Trumps, 1);
    if ((!dummyIn && !dummyBare) || CountedSuitLen(false) + OwnHeldCount(s) < 8 || WinningCard.Rank != kQueen ||
        Mine(f, 2) != kKing)
        return false;
    Follow(Done, f);
    RecordOwnPlan(s);
    return true;
}

// The dummy's shortest side suit led and CurSeat's top card the master
// with a short low trump holding: win and plan a trump switch.
bool TrumpSwitchFromShortTrumps(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!SuitContract || !BelowSixLevel() || s != CountedShortestSideSuit() || Dum(f, 1) >= Mine(f, 2) ||
        RankOf(f.Dummy, t, 1) > kJack || WinningCard.Rank < kQueen || !OwnHoldsAtLeast(t, 1) ||
        OwnHoldsAtLeast(t, 3) || OwnRank(t, 1) > kTen)
        return false;
    CurSuit = s;
    if (!HasMasterCard()) return false;
    AfterDummyCardAsWinner(Done, f, 1);
    RecordOwnPlan(t);
    return true;
}

bool SignalOtherwise(bool& Done, Facts& f) { return HandTo(Done, f, SignalOrWinCheaply); }

constexpr RuleFn<Facts> kAceLongUnderHonourRules[] = {
    OtherMajorSwitchInNotrump,      ReverseSignalsOverDummyKJNine, AceFromLongAceKing,
    ReverseSignalsAceJackUnderKing, AceInAgreedSuitUnderKing,      AceOverPartnersJackKingSecond,
    ReverseSignalsCheapest,         SuitPreferenceWithAceJackLong, OvertakeForRuff,
    UnblockKingOverDummysSingleton, CheapestWithAceJackPlan,       KeepOwnBidSuitInNotrump,
    KeepLongFitUnderQueen,          TrumpSwitchFromShortTrumps,    SignalOtherwise,
};

// Partner's jack or higher wins trick 1 and CurSeat holds the ace with the
// jack or higher second and four or more cards: one of the branches above
// always chooses.
bool AceLongUnderPartnersHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || !PartnerWinsWithAtLeast(f, kJack) || !LowWinnerFoundF) return false;
    if (SuitContract && !HoldsAtLeast(f.Dummy, s, 1) && HoldsAtLeast(f.Dummy, f.Trumps, 1)) return false;
    if (!OwnHoldsAtLeast(s, 4) || Mine(f, 1) != kAce || Mine(f, 2) < kJack) return false;
    FirstThatFires(kAceLongUnderHonourRules, Done, f);
    return true;
}

// Notrump, a strong hand with A-Q-x over the dummy's short low cards and
// partner's low lead: the queen.
bool QueenFromAceQueenInNotrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || SuitContract || f.CardsPlayed != 0 || HCP < 13 || LedCardRank() > kFive ||
        !OwnHoldsExactly(s, 3) || Mine(f, 1) != kAce || Mine(f, 2) != kQueen || HoldsAtLeast(f.Dummy, s, 3) ||
        Dum(f, 1) > kJack)
        return false;
    return AfterDummySecondCard(Done, f);
}

// After a notrump opening the suit's count is known: partner is marked
// short of it, the master wins when a gap lies around the dummy's top card,
// and a plan for the later lead is made. The group ends here.
bool LengthCountAgainstNotrumpOpener(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (f.CardsPlayed != 0) return false;
    TCallRec theirs = kEmptyCall;
    OppFirstBid(theirs);
    if (theirs.Strain != 't' || !LongFitCountOrDeuceLead()) return false;
    CurSeat = f.Partner;
    MarkShowedOutLedSuit();
    CurSeat = BidSeat;
    CurSuit = s;
    if (SuitContract && HasMasterCard() &&
        (!AreRanksEquivalentWithDummy(Mine(f, 1), Dum(f, 1)) || !AreRanksEquivalentWithDummy(Dum(f, 1), Mine(f, 2))))
        AfterDummyCardAsWinner(Done, f, 1);
    const auto shortLowIn = [&](i32 suit) {
        return !HoldsAtLeast(f.Dummy, suit, 3) && RankOf(f.Dummy, suit, 1) <= kJack;
    };
    const bool majorPlan =
        SuitContract && OppUsedStayman() && !HoldsAtLeast(f.Dummy, t, 5) && !OwnHoldsAtLeast(t, 4) &&
        OwnRank(t, 1) == kAce &&
        ((t == kSpades && OwnHoldsAtLeast(kHearts, 4) && shortLowIn(kHearts)) ||
         (t == kHearts && OwnHoldsAtLeast(kSpades, 4) && shortLowIn(kSpades)));
    if (majorPlan) {
        const i32 otherMajor = Auction.Contract.Strain == 's' ? kHearts : kSpades;
        RecordOwnPlan(OwnHoldsAtLeast(s, 3) ? otherMajor : s);
        LeadPlan.DefMark = true;
        return true;
    }
    if ((!SuitContract || OwnRank(t, 1) == kAce) && DummyShortHonourInShortWeakSuit()) RecordOwnPlan(ShortWeakSuit);
    return true;
}

// A singleton trump and partner's winning card in a suit where the dummy's
// long suit can be attacked: win and plan a trump lead.
bool OvertakeWithSingletonTrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!SuitContract || f.CardsPlayed != 0 || DummyShape.LongSuit == 0 || HoldsAtLeast(f.Dummy, t, 3) ||
        RankOf(f.Dummy, t, 1) > kNine || !OwnHoldsExactly(t, 1) || OwnRank(t, 1) >= kAce || TopTwoTouch(CurSeat, s) ||
        !PartnerWinning(f))
        return false;
    CurSuit = s;
    if (!CanAttackDummyLongSuit()) return false;
    AfterDummyCardAsWinner(Done, f, 1);
    RecordOwnPlan(t);
    return true;
}

// Partner's high lead covered by the dummy's honour: a short jack or queen
// goes, not to block the suit.
bool UnblockUnderDummysCover(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || !BelowSixLevel() || LedCardRank() < kTen || PartnerWinning(f) ||
        WinningCard.Rank < kJack || OwnHoldsAtLeast(s, 3) || (Mine(f, 1) != kJack && Mine(f, 1) != kQueen))
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

bool JackFromJackTenInAgreedSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || !SuitContract || f.CardsPlayed != 0 || !PartnerWinning(f) || WinningCard.Rank != kAce ||
        !OwnHoldsAtLeast(s, 4) || Mine(f, 1) != kJack || Mine(f, 2) != kTen || !HoldsAtLeast(f.Dummy, s, 1) ||
        s != SideAgreedSuitNum())
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

// Trick 2, partner's opening suit continued and kept out of the next lead:
// a card that points partner to the next suit. It decides only when the
// signal chose the card; the group ends either way.
bool SuitPreferenceAtTrickTwo(bool& Done, Facts& f)
{
    const i32 opening = OpeningLd.Suit;
    if (f.CardsPlayed != 1 || f.LedSuit != opening || AvoidSuit != opening || !PartnerLedFirst()) return false;
    if (!SuitPreferenceSignal(f.SignalFound, Done, f.SignalFlag2)) return false;
    SuitToNote = ChosenSuit;
    NotePartnerSuitSlot();
    return true;
}

bool UnblockOverPartnersTopHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || f.CardsPlayed != 0 || !PartnerWinsWithAtLeast(f, kKing) ||
        (Mine(f, 1) != kAce && Mine(f, 1) != kQueen) || Mine(f, 2) != kJack || !HoldsAtLeast(f.Dummy, f.Trumps, 1) ||
        HoldsAtLeast(f.Dummy, s, 2))
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

bool AceInSlamForSwitch(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || BelowSixLevel() || f.CardsPlayed != 0 || !PartnerWinsWithAtLeast(f, kQueen) ||
        !OwnHoldsAtLeast(s, 4) || Mine(f, 1) != kAce || !HoldsAtLeast(f.Dummy, f.Trumps, 1) ||
        !PlanHonourSuitOverDummyShort())
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

constexpr RuleFn<Facts> kTrickOneHonourRules[] = {
    KingOverDummysBareAce,          AceFromAceQueenOverJackLead, AceLongUnderPartnersHonour,
    QueenFromAceQueenInNotrump,     LengthCountAgainstNotrumpOpener, OvertakeWithSingletonTrump,
    UnblockUnderDummysCover,        JackFromJackTenInAgreedSuit, SuitPreferenceAtTrickTwo,
    UnblockOverPartnersTopHonour,   AceInSlamForSwitch,
};

} // namespace

bool AfterDummyTrickOneHonourRules(bool& Done, DefAfterDummyFacts& f)
{
    FirstThatFires(kTrickOneHonourRules, Done, f);
    return Done;
}

} // namespace kestrix
