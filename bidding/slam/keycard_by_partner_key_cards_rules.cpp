// The key-card decider after partner's answer in clubs or diamonds (or
// partner's pass) when the answer, read at its low value, and the key cards
// held add up to neither four nor five: the seat counts the key cards
// partner's answer showed with its own and chooses the king ask, a small or
// grand slam, the six-club force, its own long suit, a pass or the
// five-level sign-off. The rules are tried in order; the last always
// decides.
#include <algorithm>

#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/resolve_key_card_answer.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/turn_reads.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/first_bid_tests.h"

namespace kestrix::keycard {

namespace {

// Partner's answer at its low value, read afresh (the reading also records
// the answer's step). A pass shows nothing; it counts as the lowest step,
// as the step it records.
i32 AnswerRead() { return std::max(ReadKeycardAnswer(), 0); }
i32 AnswerPlusOwn(const KeycardFrame& f) { return AnswerRead() + f.KC; }
// The key cards partner showed, with the step's ambiguity resolved, plus
// the hand's own.
i32 ShownPlusOwn(const KeycardFrame& f) { return PartnerKeyCards() + f.KC; }
bool AllFiveKeyCards(const KeycardFrame& f) { return ShownPlusOwn(f) == 5; }

bool TheyHaveNotBid() { return CallIsBlank(OppFirstBidNow()); }
bool TheyNamedNoSuit() { return OppLastSuit() == ' '; }

// The strain of a call "in the agreed strain". With no strain agreed the
// call goes in notrump: a bid in strain 'b' would be no call at all.
WideChar AgreedOrNotrump(const KeycardFrame& f) { return IsSuitStrain(f.T) ? f.T : 't'; }

// A rule that needs the agreed suit short does not fire without
// an agreed strain: there is no trump holding to weigh.
bool TrumpHeld(const KeycardFrame& f, i32 k) { return Trump(f, k) != 0; }
bool TrumpEmpty(const KeycardFrame& f, i32 k) { return IsSuitStrain(f.T) && Trump(f, k) == 0; }
// The k-th card of the strictly longest suit (0 when none is strictly longest).
i32 LongCard(const KeycardFrame& f, i32 k) { return RankAt(f.M, k); }

bool SeatMadeFirstBid(const KeycardFrame& f) { return MadeByBidder(f.F); }
bool PartnerMadeFirstBid(const KeycardFrame& f) { return MadeByPartner(f.F); }
bool AskerMadeFirstBid(const KeycardFrame& f) { return BlackwoodAsker == f.F.By; }
bool AskerMadeSecondBid(const KeycardFrame& f) { return BlackwoodAsker == f.S2.By; }
bool MajorAgreed(const KeycardFrame& f) { return IsMajorStrain(f.T); }
bool FirstBidOneOfAgreed(const KeycardFrame& f) { return CallIs(f.F, '1', f.T); }
bool IsSeatLetter(WideChar letter) { return letter == BidLetter; }

// The top card of the first doubleton.
i32 FirstDoubletonTop() { return CardOfStrain(FirstDoubletonSuit(), 1); }
// A singleton in some suit other than `strain`.
bool SingletonOutside(WideChar strain)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && SuitToLetter(s) != strain) return true;
    return false;
}
// The first doubleton as the play counts it: no card has been played in
// the auction, so it is the first doubleton of the dealt hand (the held
// lengths of the play are not yet this deal's).
i32 FirstCountedDoubleton() { return SuitOfStrain(FirstDoubletonSuit()); }

i32 Kings() { return CountKings(); }
bool TK() { return HasTrumpKing(); }
bool TQ() { return HasTrumpQueen(); }
i32 LongScore(const KeycardFrame& f) { return LongSuitScore(f.N); }

// A call at `level` in the agreed strain (notrump with none agreed).
void BidAgreed(KeycardFrame& f, WideChar level) { f.Call(level, AgreedOrNotrump(f)); }
// A new agreed strain: the old one is cleared first, as the agreed strain
// otherwise only moves up.
void AgreeAnew(WideChar strain)
{
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(strain);
}
// Done, with the side's stage and used mark left as they are.
void DoneOnly(KeycardFrame& f) { f.Done = true; }

// ---- All five key cards: the king ask, the grand slam, the six-club force.

bool KingAskAfterJumpRebid(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain != f.T && SeatMadeFirstBid(f) && SideJumpBid() &&
          SideFourthBidNow().Strain == f.F.Strain))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool SixClubForceOverPartnersOpening(KeycardFrame& f)
{
    if (!(f.F.Strain != f.T && PartnerMadeFirstBid(f) && AllFiveKeyCards(f) && f.T > 'c' && !SeatMadeFirstBid(f) &&
          AdjPts > 18 && HasShortSuit() && (PartnerSplintered() || (f.S2.Strain == f.T && SideJumpBid())) &&
          Trump(f, 1) >= kQueen && Trump(f, 2) < kQueen && (Kings() >= 3 || (Kings() == 2 && !TK()))))
        return false;
    // Six of the cheaper minor that partner did not open.
    f.Call('6', f.F.Strain == 'c' ? 'd' : 'c');
    f.Continue();
    MalowanBidder = BidLetter;
    return true;
}

bool GrandWithShortnessAndQueenAsResponder(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain != f.T && !SeatMadeFirstBid(f) && AdjPts > 23 &&
          (Kings() >= 3 || (Kings() >= 2 && !TK())) && HasShortSuit() && TQ()))
        return false;
    BidAgreed(f, '7');
    f.ContinueUsed();
    return true;
}

bool GrandAfterOwnSplinterOverTransfer(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && TransferDoneF && BidderSplintered() && KingsHeld() > 2 &&
          ShortInStrain(SplinterBid.Strain) && TQ()))
        return false;
    BidAgreed(f, '7');
    f.ContinueUsed();
    return true;
}

bool GrandWithTwoSingletons(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && f.F.Strain != f.T && !SeatMadeFirstBid(f) && AdjPts > 21 && TwoOrMoreSingletons() &&
          (AdjPts > 23 || !HasSingletonKQJ()) && TQ()))
        return false;
    BidAgreed(f, '7');
    f.ContinueUsed();
    return true;
}

bool KingAskWithShortnessAsResponder(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain != f.T && !SeatMadeFirstBid(f) && AdjPts > 18 &&
          HasShortSuit()))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool KingAskAfterTwoOverOne(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain != f.T && SeatMadeFirstBid(f) && AdjPts > 18 && f.TOO &&
          f.S2.Level == '2'))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool GrandAfterForcingRaiseWithAceDoubleton(KeycardFrame& f)
{
    if (!(SideMadeForcingRaise() && AllFiveKeyCards(f) && MajorAgreed(f) && FirstBidOneOfAgreed(f) &&
          SeatMadeFirstBid(f) && TheyNamedNoSuit() && (HasVoid() || (HasSingleton() && SingletonTop() != kAce)) &&
          FirstDoubletonTop() == kAce))
        return false;
    BidAgreed(f, '7');
    f.Close();
    return true;
}

bool GrandWithVoidOverPartnersOpening(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && AdjPts > 18 && FirstBidOneOfAgreed(f) && PartnerMadeFirstBid(f) && TheyNamedNoSuit() &&
          HasVoid() && TQ() && Kings() >= 2 && !TK()))
        return false;
    BidAgreed(f, '7');
    f.Close();
    return true;
}

bool KingAskAfterForcingRaise(KeycardFrame& f)
{
    if (!(SideMadeForcingRaise() && AllFiveKeyCards(f) && MajorAgreed(f) && FirstBidOneOfAgreed(f) &&
          SeatMadeFirstBid(f) && TheyNamedNoSuit() && (HasShortSuit() || AdjPts > 18)))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

// The weak-two opener asked after partner's 2NT enquiry.
bool WeakTwoOpenerWithShortness(KeycardFrame& f)
{
    if (!(SideOpenedWeakTwo() && f.F.Strain != 'c' && IsTwoNotrump(f.S2) && SeatMadeFirstBid(f) &&
          AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain == f.T && TheyNamedNoSuit() &&
          ((HasShortSuit() && AdjPts > 11) || AdjPts > 15) && (!BenjaminTwosOn() || f.F.Strain != 'd')))
        return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

bool KingAskAfterPartnersForcingRaiseAndThreeLevelRebid(KeycardFrame& f)
{
    if (!(SideMadeForcingRaise() && AllFiveKeyCards(f) && MajorAgreed(f) && FirstBidOneOfAgreed(f) &&
          PartnerMadeFirstBid(f)))
        return false;
    const TCallRec s3 = SideThirdBidNow();
    if (!(s3.Level == '3' && TheyNamedNoSuit())) return false;
    const bool longTrumps = TrumpHeld(f, 5);
    const bool strongEnough = (s3.Strain == f.T && (HCP >= 16 || (HCP >= 15 && longTrumps))) ||
                              (s3.Strain == 't' && (HCP >= 18 || (HCP >= 17 && longTrumps)));
    if (!strongEnough) return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool KingAskAfterTwoOverOneRaise(KeycardFrame& f)
{
    if (!(f.TOO && AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain == f.T && SeatMadeFirstBid(f) &&
          TheyNamedNoSuit() &&
          (HasVoid() || HasSingleton() || AdjPts > 18 || (AdjPts > 14 && PartnerJumpShifted()))))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool WeakTwoOpenerWithValues(KeycardFrame& f)
{
    if (!(SideOpenedWeakTwo() && f.F.Strain != 'c' && IsTwoNotrump(f.S2) && SeatMadeFirstBid(f) &&
          AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain == f.T && TheyNamedNoSuit() &&
          (HasShortSuit() || AdjPts > 17 || (AdjPts > 14 && !RangeIs12To14()) || AdjPts > 15)))
        return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

bool QueenAskAfterStaymanClubs(KeycardFrame& f)
{
    if (!(SideUsedStayman() && StaymanClubsF && AllFiveKeyCards(f) && (Kings() == 4 || (!TK() && Kings() == 3))))
        return false;
    AskQueenOrBidSix(f.Done, f.Strain, f.T);
    return true;
}

bool SmallSlamOverPartnersNotrump(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && f.F.Strain == 't' && AllFiveKeyCards(f))) return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

bool SixNotrumpBalancedWithOneAce(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && f.L.Strain == 'c' && f.TOO && !TQ() && AllFiveKeyCards(f) && f.T < 'h' &&
          IsBalanced() && CountAces() == 1))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

// A long minor after partner's weak two: seven of it, or 7NT with it
// running at seven cards.
bool GrandInLongMinorAfterWeakTwo(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && AllFiveKeyCards(f) && IsConvOn("BlackWoodF") && f.T != 'b' && f.m != f.T &&
          ContractBelow('6') && f.N > 6 && IsMinorStrain(f.m) && LongScore(f) > 11 && !HasVoid() &&
          SideOpenedWeakTwo()))
        return false;
    f.Call('7', f.N < 8 ? 't' : f.m);
    f.Continue();
    return true;
}

bool SmallSlamWithSingletonInRaisedSuit(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && AllFiveKeyCards(f) && AdjPts < 19 && f.S2.Strain == f.T && f.F.Strain != f.T &&
          TrumpEmpty(f, 5) && HasSingleton() && SingletonTop() < kAce))
        return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

bool AgreedMinorAtCheapestLevel(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && AllFiveKeyCards(f) && f.KC == 2 && AnswerRead() == 0 && IsBetween(AdjPts, 20, 23) &&
          f.T == f.m && f.F.Strain != f.T && f.S2.Strain == f.T && MadeByBidder(f.S2)))
        return false;
    f.Strain = f.T;
    f.Continue();
    return true;
}

bool NotrumpSlamBalancedAfterTwoOverOne(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && AllFiveKeyCards(f) && HCP > 18 && TrumpEmpty(f, 3) && Trump(f, 2) >= kQueen &&
          f.TOO && f.L.Strain == 'c' && IsBalanced()))
        return false;
    f.Call(HCP >= 22 && CountJacks() == 0 ? '7' : '6', 't');
    f.Continue();
    return true;
}

bool GrandWithSecondFiveCardSuit(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && PartnerMadeFirstBid(f) && !TransferDoneF && AdjPts > 19 && HasSingleton() && TK() &&
          TQ()))
        return false;
    const bool forcingAuction = (f.TOO && ForcingNotrumpOn()) ||
                                (IsConvOn("Jacoby2NT") && f.S2.Strain == 't' && HasJumpShifted() &&
                                 SideThirdBidNow().Strain == 'c');
    if (!forcingAuction) return false;
    const WideChar second = SecondFiveCardSuit();
    if (!(second != '0' && CardOfStrain(second, 3) == kQueen && CardOfStrain(second, 4) >= kTen)) return false;
    if (!(KingsHeld() > 1 && (AdjPts > 19 || !HasSingletonKQJ()))) return false;
    BidAgreed(f, '7');
    f.ContinueUsed();
    return true;
}

bool KingAskOverPartnersOpening(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && AllFiveKeyCards(f) && (AdjPts > 19 || (AdjPts > 15 && HasShortSuit())) &&
          (f.T != 'c' || Kings() >= 3)))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

// The strong or weak two opener with shortness.
bool TwoOpenerWithShortness(KeycardFrame& f)
{
    if (!(SeatMadeFirstBid(f) && f.F.Level == '2')) return false;
    const bool twoBid = (IsConvOn("TwoStrongBidF") && f.S2.Strain != 't') ||
                        (SideOpenedWeakTwo() && f.F.Strain == 'c' && f.S2.Strain != 'd') ||
                        (BenjaminTwosOn() && f.F.Strain == 'd' && !CallIs(f.S2, '2', 'h'));
    if (!(twoBid && AllFiveKeyCards(f) && HasShortSuit())) return false;
    if (TQ() && TK() && TwoOrMoreSingletons() && Kings() >= 2 && !HasSingletonKQJ() && !HasTwoSingletonKQJ()) {
        BidAgreed(f, '7');
        f.ContinueUsed();
    } else if (SideFourthBidNow().Strain == f.S2.Strain && f.T < 'h' && TotalPts > 23 && f.N == 5 && IsMajorStrain(f.m) &&
               ShortInStrain(f.S2.Strain)) {
        f.Call('6', 't');
        f.Continue();
    } else if (!TQ()) {
        BidAgreed(f, '6');
        f.ContinueUsed();
    } else {
        f.Call('5', 't');
        f.Continue();
    }
    return true;
}

// ---- Four key cards or more, and the long-suit rules.

bool SmallSlamWithTwoSuiterAfterTransfer(KeycardFrame& f)
{
    if (!(TransferDoneF && PartnerMadeFirstBid(f) && HasTwoLongSuits() && ShownPlusOwn(f) == 4)) return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

bool NotrumpSlamAfterPartnersJumpShift(KeycardFrame& f)
{
    if (!(ShownPlusOwn(f) > 3 && ContractStrain() == f.T && ContractBelow('6') && f.F.Strain != f.L.Strain &&
          PartnerJumpShifted()))
        return false;
    const TCallRec s4 = SideFourthBidNow();
    if (!(SideThirdBidNow().Strain == f.T && SideFifthBidNow().Strain == f.T && s4.Strain != f.S2.Strain && s4.Strain != 't' &&
          f.S2.Strain != 't' && HasSingleton()))
        return false;
    f.Call('6', 't');
    f.ContinueUsed();
    return true;
}

bool SlamAfterPartnersJumpShiftRaised(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && PartnerMadeFirstBid(f) && ContractStrain() == f.T && ContractBelow('6') &&
          f.S2.Strain != f.T))
        return false;
    const TCallRec s3 = SideThirdBidNow();
    if (!(s3.Strain != f.F.Strain && s3.Strain == f.T && PartnerJumpShifted())) return false;
    BidAgreed(f, AdjPts >= 14 && TQ() ? '7' : '6');
    f.Continue();
    return true;
}

bool MinorSlamAfterMajorResponseAndFourLevelRebid(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && ContractStrain() == f.T && ContractAt('5') && f.T < 'h' && f.F.Strain == f.T &&
          IsMajorStrain(f.S2.Strain) && f.S2.Level == '1' && AskerMadeSecondBid(f) && SideThirdBidNow().Level == '4' &&
          TheyHaveNotBid()))
        return false;
    BidAgreed(f, '6');
    f.Continue();
    return true;
}

// A strong two opener with a long running suit of its own, short of key
// cards: its suit instead of the agreed one.
bool LongSuitExitAfterStrongTwo(KeycardFrame& f)
{
    if (!(AnswerPlusOwn(f) <= 3 && ContractStrain() == f.T && IsGameReached() && f.T != f.m && SideOpenedWeakTwo() &&
          SideFirstBidStrongTwo() && !SideStrongTwoAuction() && f.N >= 7 && LongScore(f) >= 11))
        return false;
    if (CountAces() >= 3 && (Kings() == 4 || LongScore(f) >= 12)) Auction.NewLevel = '6';
    f.Strain = f.m;
    f.Close();
    return true;
}

bool NotrumpSlamAfterJumpRebidOfMinor(KeycardFrame& f)
{
    if (!(f.KC == 2 && AnswerRead() == 0 && ContractStrain() == f.T && ContractAt('5') && f.T < 'h' &&
          f.F.Strain == f.T && f.S2.Level == '1' && SideThirdBidNow().Strain == f.F.Strain && AskerMadeSecondBid(f) &&
          SideJumpBid() && TheyHaveNotBid()))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

bool OwnLongSuitAfterFourthSuit(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && f.N > 6 && LongCard(f, 4) == kJack && f.m != f.T && PartnerBidFourthSuit() &&
          f.F.Strain != f.T && AskerMadeFirstBid(f) && TheyHaveNotBid() && TrumpEmpty(f, 3)))
        return false;
    f.Call('6', f.m);
    AgreeAnew(f.m);
    f.Continue();
    return true;
}

bool SlamInLongOpenedSuitAfterJumpShift(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && ContractStrain() == f.T && f.m == f.T && f.F.Strain == f.T && AskerMadeFirstBid(f) &&
          TheyHaveNotBid() && TrumpHeld(f, 6) && AdjPts > 19 && PartnerJumpShifted()))
        return false;
    BidAgreed(f, '6');
    f.Continue();
    return true;
}

bool SlamInOpenedLongSuitAfterTwoOverOne(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && ContractStrain() == f.T && f.m != f.T && f.F.Strain == f.m && AskerMadeFirstBid(f) &&
          TheyHaveNotBid() && f.N > 5 && LongCard(f, 4) == kJack && f.TOO && HCP > 18 && SideJumpBid() &&
          SideFourthBidNow().Level == '4'))
        return false;
    f.Call('6', f.m);
    f.Continue();
    return true;
}

bool KingAskWithSingletonInPartnersSuit(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && ContractStrain() == f.T && f.m != f.T && f.F.Strain != f.m && !AskerMadeFirstBid(f) &&
          TheyHaveNotBid() && f.N == 6 && !f.TOO && HCP > 18 && f.S2.Level == '1' && SingletonIn(f.F.Strain) &&
          Kings() >= 2))
        return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

bool NotrumpSlamWithAceDoubletonInPartnersSuit(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && ContractStrain() == f.T && IsSeatLetter(FourthSuitBidder) && f.m != f.T &&
          f.F.Strain != f.m && !AskerMadeFirstBid(f) && TheyHaveNotBid() && f.N == 6 && IsMinorStrain(f.m) && !f.TOO &&
          HCP > 17 && f.S2.Level == '1' && !HasSingleton() && Kings() >= 2))
        return false;
    // The ace doubleton found is recorded in ChosenSuit.
    if (!(FindAceDoubletonSideSuit() && SideFirstBidSuit() == ChosenSuit && FirstCountedDoubleton() != ChosenSuit))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

bool PassInGameShortOfKeyCards(KeycardFrame& f)
{
    if (!(AnswerPlusOwn(f) < 4 && ContractStrain() == f.T && IsGameReached())) return false;
    f.Pass();
    return true;
}

bool SmallSlamOverPartnersSplinter(KeycardFrame& f)
{
    if (!(PartnerMadeFirstBid(f) && f.T != 'b' && PartnerSplintered() && AllFiveKeyCards(f) &&
          (AdjPts > 12 || (AdjPts > 8 && HasSingleton()))))
        return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

// Partner's five-level call in a new suit below the agreed one: the next
// suit the side has not shown, as a cue bid.
bool CueOverPartnersFiveLevelSuit(KeycardFrame& f)
{
    const WideChar c = ContractStrain();
    if (!(ContractAt('5') && f.T != 'b' && c != f.T && c != 't' && PartnerHoldsContract() && f.T < c)) return false;
    const WideChar cue = NextUnshownSuitUp();
    if (cue == '0') return false;
    f.Cheapest(cue);
    KeycardFrame::Consult();
    f.Continue();
    return true;
}

bool BackToOpenedSuitAfterJumpShiftAndThreeNotrump(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && AskerMadeSecondBid(f) && f.S2.Strain == f.T && f.F.Strain != f.S2.Strain)) return false;
    const TCallRec s3 = SideThirdBidNow();
    if (!(s3.Level == '2' && s3.Strain != f.T && SideFifthBidNow().Strain == f.T && HasJumpShifted() &&
          CallIs(SideFourthBidNow(), '3', 't') && SideRound() == 7))
        return false;
    // Notrump or no first bid: no suit of it to hold four cards in.
    if (RankAt(SideFirstBidSuit(), 4) == 0) return false;
    f.Call('6', f.F.Strain);
    AgreeAnew(f.F.Strain);
    DoneOnly(f);
    return true;
}

bool SlamWithThreeAcesAndSingletonInTheirSuit(KeycardFrame& f)
{
    if (!(CountAces() >= 3 && SingletonIn(OppFirstStrain()) && HCP > 17)) return false;
    BidAgreed(f, '6');
    DoneOnly(f);
    return true;
}

bool LongSuitAfterClubWeakTwo(KeycardFrame& f)
{
    if (!(SideOpenedWeakTwo() && f.F.Strain == 'c' && f.N > 5 && LongCard(f, 3) >= kJack && f.S2.Strain == 't' &&
          TrumpEmpty(f, 3)))
        return false;
    f.Cheapest(f.m);
    DoneOnly(f);
    return true;
}

bool SlamWithAceKingTrumpsAsResponder(KeycardFrame& f)
{
    if (!(AnswerPlusOwn(f) > 2 && f.T == f.m && AdjPts > 21 && !SeatMadeFirstBid(f) && HasSingleton() &&
          !HasSingletonKQJ() && CountAces() >= 2 && HasDoubleton() && FirstDoubletonTop() == kKing &&
          Trump(f, 1) == kAce))
        return false;
    BidAgreed(f, '6');
    DoneOnly(f);
    return true;
}

bool SlamInSecondSuitAfterStrongTwo(KeycardFrame& f)
{
    const WideChar s2 = f.S2.Strain;
    if (!(CountAces() >= 3 && AdjPts > 22 && SideFirstBidStrongTwo() && !SideStrongTwoAuction() && TrumpEmpty(f, 2) &&
          s2 != f.T && s2 != 't'))
        return false;
    // A blank second bid has no suit whose cards could be held.
    const bool suitHeld = CardOfStrain(s2, 3) != 0 || (CardOfStrain(s2, 2) != 0 && CardOfStrain(s2, 1) >= kQueen);
    if (!(suitHeld && HasSingleton())) return false;
    f.Call('6', s2);
    f.ContinueUsed();
    return true;
}

bool OwnLongSuitWithShortTrumps(KeycardFrame& f)
{
    if (!(f.m != f.T && f.N > 6 && CountAces() >= 2 && Kings() < 3)) return false;
    if (LongCard(f, 5) == kTen && PartnerKeyCards() > 2 && TrumpEmpty(f, 4)) {
        f.Call('6', f.m);
        f.ContinueUsed();
        return true;
    }
    if (IsMajorStrain(f.m) && TrumpEmpty(f, 2) && LongScore(f) > 10) {
        f.Strain = f.m;
        f.Close();
        return true;
    }
    return false;
}

bool LongMinorAfterStrongTwoAndWeakTwo(KeycardFrame& f)
{
    if (!(SideFirstBidStrongTwo() && SideOpenedWeakTwo() && f.N > 6 && IsMinorStrain(f.m) && LongScore(f) > 10 &&
          f.m < f.T && PartnerKeyCards() > 3))
        return false;
    f.Strain = f.m;
    SetSideAgreedSuit('b');
    f.ContinueUsed();
    return true;
}

bool SlamAfterOwnSplinterOverTheirSuit(KeycardFrame& f)
{
    if (!(AnswerPlusOwn(f) > 2 && HasVoid() && BidderSplintered() && f.T == f.S2.Strain &&
          OppFirstStrain() == SplinterBid.Strain && AdjPts > 22 && NegDoubler == ' ' &&
          SideOvercaller() == BidLetter))
        return false;
    BidAgreed(f, '6');
    f.ContinueUsed();
    return true;
}

bool NotrumpWithLongMinorAfterStrongTwo(KeycardFrame& f)
{
    if (!(SideFirstBidStrongTwo() && f.N > 6 && IsMinorStrain(f.m) && LongScore(f) > 11 && f.m < f.T &&
          ShownPlusOwn(f) > 3 && LongCard(f, 3) == kQueen))
        return false;
    f.Strain = 't';
    AgreeAnew(f.m);
    f.Continue();
    return true;
}

bool NotrumpSlamBalancedAfterJumpShift(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && PartnerJumpShifted() && HCP > 14 && TrumpEmpty(f, 3) && f.F.Strain < 'h' &&
          Kings() >= 3 && !HasVoid() && !HasSingleton()))
        return false;
    f.Call(HCP > 17 && CountQueens() > 0 ? '7' : '6', 't');
    f.Continue();
    return true;
}

bool SlamAfterForcingNotrumpWithShortness(KeycardFrame& f)
{
    if (!(ShownPlusOwn(f) > 3 && f.F.Strain != f.T && f.TOO && ForcingNotrumpOn() && SeatMadeFirstBid(f) &&
          AdjPts > 17 && Kings() >= 3 && Trump(f, 2) >= kJack && HasShortSuit()))
        return false;
    BidAgreed(f, '6');
    f.Continue();
    return true;
}

bool SlamOverPartnersSplinterWithOtherSingleton(KeycardFrame& f)
{
    if (!(ShownPlusOwn(f) > 3 && f.F.Strain != f.T && !f.TOO && PartnerSplintered() && !SeatMadeFirstBid(f) &&
          AdjPts > 13 && Kings() >= 3 && Trump(f, 2) >= kTen && SingletonOutside(SplinterBid.Strain)))
        return false;
    BidAgreed(f, '6');
    f.Continue();
    return true;
}

bool SlamAfterOneLevelRaiseAndGameRaise(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && MajorAgreed(f) && f.F.Strain != f.T && PartnerMadeFirstBid(f) &&
          CallIs(f.S2, '1', f.T) && CallIs(SideThirdBidNow(), '4', f.T) && TheyHaveNotBid()))
        return false;
    BidAgreed(f, '6');
    f.Continue();
    return true;
}

bool AgreedMajorAfterJacobyWithSingletonInTheirSuit(KeycardFrame& f)
{
    if (!(AllFiveKeyCards(f) && ContractStrain() == 'c' && MajorAgreed(f) && f.F.Strain == f.T && SeatMadeFirstBid(f) &&
          IsTwoNotrump(f.S2) && PartnerJumpShifted() && IsConvOn("Jacoby2NT") && AdjPts > 15 &&
          SingletonIn(OppFirstStrain())))
        return false;
    f.Strain = f.T;
    f.Continue();
    return true;
}

bool SlamOverPartnersSplinterWithHonoursThere(KeycardFrame& f)
{
    const WideChar splinter = SplinterBid.Strain;
    if (!(AllFiveKeyCards(f) && !TransferDoneF && PartnerSplintered() && KingsHeld() > 1 && HasSingleton() &&
          (!HasSingletonKQJ() || AdjPts > 18) && CardOfStrain(splinter, 4) >= kTen && CardOfStrain(splinter, 5) != 0))
        return false;
    const bool grand = TQ() && CardOfStrain(splinter, 3) == kQueen && AdjPts >= 20;
    BidAgreed(f, grand ? '7' : '6');
    f.Continue();
    return true;
}

bool SignOffAtFiveLevel(KeycardFrame& f)
{
    BidAgreed(f, '5');
    f.ContinueUsed();
    return true;
}

constexpr RuleOf<KeycardFrame> kRules[] = {
    KingAskAfterJumpRebid,
    SixClubForceOverPartnersOpening,
    GrandWithShortnessAndQueenAsResponder,
    GrandAfterOwnSplinterOverTransfer,
    GrandWithTwoSingletons,
    KingAskWithShortnessAsResponder,
    KingAskAfterTwoOverOne,
    GrandAfterForcingRaiseWithAceDoubleton,
    GrandWithVoidOverPartnersOpening,
    KingAskAfterForcingRaise,
    WeakTwoOpenerWithShortness,
    KingAskAfterPartnersForcingRaiseAndThreeLevelRebid,
    KingAskAfterTwoOverOneRaise,
    WeakTwoOpenerWithValues,
    QueenAskAfterStaymanClubs,
    SmallSlamOverPartnersNotrump,
    SixNotrumpBalancedWithOneAce,
    GrandInLongMinorAfterWeakTwo,
    SmallSlamWithSingletonInRaisedSuit,
    AgreedMinorAtCheapestLevel,
    NotrumpSlamBalancedAfterTwoOverOne,
    GrandWithSecondFiveCardSuit,
    KingAskOverPartnersOpening,
    TwoOpenerWithShortness,
    SmallSlamWithTwoSuiterAfterTransfer,
    NotrumpSlamAfterPartnersJumpShift,
    SlamAfterPartnersJumpShiftRaised,
    MinorSlamAfterMajorResponseAndFourLevelRebid,
    LongSuitExitAfterStrongTwo,
    NotrumpSlamAfterJumpRebidOfMinor,
    OwnLongSuitAfterFourthSuit,
    SlamInLongOpenedSuitAfterJumpShift,
    SlamInOpenedLongSuitAfterTwoOverOne,
    KingAskWithSingletonInPartnersSuit,
    NotrumpSlamWithAceDoubletonInPartnersSuit,
    PassInGameShortOfKeyCards,
    SmallSlamOverPartnersSplinter,
    CueOverPartnersFiveLevelSuit,
    BackToOpenedSuitAfterJumpShiftAndThreeNotrump,
    SlamWithThreeAcesAndSingletonInTheirSuit,
    LongSuitAfterClubWeakTwo,
    SlamWithAceKingTrumpsAsResponder,
    SlamInSecondSuitAfterStrongTwo,
    OwnLongSuitWithShortTrumps,
    LongMinorAfterStrongTwoAndWeakTwo,
    SlamAfterOwnSplinterOverTheirSuit,
    NotrumpWithLongMinorAfterStrongTwo,
    NotrumpSlamBalancedAfterJumpShift,
    SlamAfterForcingNotrumpWithShortness,
    SlamOverPartnersSplinterWithOtherSingleton,
    SlamAfterOneLevelRaiseAndGameRaise,
    AgreedMajorAfterJacobyWithSingletonInTheirSuit,
    SlamOverPartnersSplinterWithHonoursThere,
    SignOffAtFiveLevel,
};

} // namespace

bool KeycardByPartnerKeyCardsRules(KeycardFrame& f) { return TryUntilOneFires(f, kRules); }

} // namespace kestrix::keycard
