// The responder's second call after the Jacoby 2NT raise of partner's
// major (or the limit raise at the Advanced level): an ace ask, a control
// cue bid, a direct slam, a sign-off in the agreed strain, or the pass.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/entries.h"
#include "core/conventions.h"

namespace kestrix {

namespace {

struct SlamFrame {
    bool& Done;
    bool& PassWanted;
    WideChar& Strain;
    TCallRec Last{};
    i32 LastLen = -1;
    WideChar Agreed = 'b';
    TCallRec First{};
    i32 PartnerSuit = -1;  // the suit of partner's last call; not a suit after notrump or a pass

    void Bid(WideChar strain)
    {
        Strain = strain;
        Done = true;
    }
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Bid(strain);
    }
    void AceAsk() { StartAceAsk(Done, Strain); }
    void GerberAsk()
    {
        SwitchSideToGerber();
        AceAsk();
    }
    // The next ace cue bid, the agreed strain when there is none.
    void ControlCueBid()
    {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') {
            Strain = Agreed;
        } else {
            Strain = cue;
            MarkSideCueBid();
        }
        Done = true;
    }
    void Pass() { PassWanted = true; }

    // Partner's suit's k-th card; 0 when it is not a suit or the card is missing.
    i32 PartnerCard(i32 k) const { return RankAt(PartnerSuit, k); }
};

bool AceOfMajor(WideChar strain) { return HoldsAce(LetterToSuit(strain)); }
// The first bid's major held with (or without) its ace.
bool FirstMajorWithAce(const SlamFrame& f) { return IsMajorStrain(f.First.Strain) && AceOfMajor(f.First.Strain); }
bool FirstMajorWithoutAce(const SlamFrame& f) { return IsMajorStrain(f.First.Strain) && !AceOfMajor(f.First.Strain); }
bool AcesOrAceAndTrumpKing(i32 aces) { return aces >= 2 || (aces >= 1 && HasTrumpKing()); }
bool MinorAcesBalanced()
{
    return ContractLevelChar() == '4' && !HasVoid() && !HasSingleton() && HoldsAce(kClubs) && HoldsAce(kDiamonds);
}
// The ace of the other major than `major`; the ace of the minor partner did
// not bid.
bool AceOfOtherMajor(WideChar major) { return (major == 'h' && HoldsAce(kSpades)) || (major == 's' && HoldsAce(kHearts)); }
bool AceOfOtherMinor(WideChar partnersMinor)
{
    return (partnersMinor == 'd' && HoldsAce(kClubs)) || (partnersMinor == 'c' && HoldsAce(kDiamonds));
}

// Partner rebid or raised the agreed strain, or bid notrump.
void RaisedOrNotrump(SlamFrame& f)
{
    const i32 aces = CountAces();
    const bool agreedLast = f.Agreed == f.Last.Strain;
    if (f.Last.Level == '3' && agreedLast) {
        if (AdjPts >= 16 && !AceAskUnsuitable()) {
            f.AceAsk();
        } else if ((AdjPts >= 15 && aces >= 3) || (AdjPts >= 16 && aces >= 2) || (aces >= 1 && HasTrumpKing())) {
            Auction.NewLevel = '1';
            f.ControlCueBid();
        } else {
            f.BidAt('1', f.Agreed);
        }
        return;
    }
    if (CallIs(f.Last, '3', 't') && f.Agreed != 'b') {
        if (AdjPts >= 18 && AcesOrAceAndTrumpKing(aces) && (AdjPts >= 20 || !AceAskUnsuitable())) {
            f.GerberAsk();
        } else {
            f.BidAt('1', f.Agreed);
        }
        return;
    }
    const bool atFour = f.Last.Level == '4' && agreedLast;
    if (atFour && AcesOrAceAndTrumpKing(aces) && AdjPts >= 20 && !AceAskUnsuitable()) {
        f.AceAsk();
    } else if (atFour && aces >= 2 && AdjPts >= 20 && MinorAcesBalanced() && FirstDoubletonSuit() >= 'h') {
        f.AceAsk();
    } else if (atFour && aces == 3 && f.PartnerCard(1) == kKing && f.Agreed == f.First.Strain && AdjPts >= 21 &&
               MinorAcesBalanced() && ShortHonourDoubletonPts() == 0) {
        f.BidAt('6', f.Agreed);
    } else if (atFour && aces == 4 && AdjPts >= 19 && ContractLevelChar() == '4' && !HasVoid() && !HasSingleton() &&
               HasDoubleton() && f.LastLen >= 5) {
        f.BidAt('6', f.Agreed);
    } else {
        f.Pass();
    }
}

// A new suit of partner's at the three level or higher.
bool ControlCueWithWeakPartnerSuit(SlamFrame& f, i32 aces)
{
    const bool loneAceOutsideTrumps = aces == 1 && !AceOfMajor(f.Agreed) && HasTrumpKing();
    const i32 top = f.PartnerCard(1);
    if (top == 0 || top >= kJack || AdjPts < 14 || !(aces >= 2 || loneAceOutsideTrumps)) return false;
    Auction.NewLevel = '1';
    f.ControlCueBid();
    return true;
}

bool AceAskWithOwnMajorAce(SlamFrame& f, i32 aces)
{
    if (AdjPts < 16 || !HasTrumpKing() || !FirstMajorWithAce(f) || aces != 1 || ContractLevelChar() >= '4' ||
        HasVoidInUnbidSuit())
        return false;
    const bool doubletonOk = !HasDoubleton() ||
                             (KingDoubletonSuit() != '0' && RankAt(LetterToSuit(FirstDoubletonSuit()), 2) < kQueen);
    if (!doubletonOk) return false;
    f.AceAsk();
    return true;
}

bool AceAskWithOutsideAces(SlamFrame& f, i32 aces)
{
    if (AdjPts < 16 || !FirstMajorWithoutAce(f) || f.PartnerCard(1) == kAce || aces < 2 || AceAskUnsuitable())
        return false;
    f.AceAsk();
    return true;
}

bool AceAskOverPartnersAce(SlamFrame& f, i32 aces)
{
    const i32 top = f.PartnerCard(1);
    if (AdjPts < 20 || !FirstMajorWithoutAce(f) || !(top == kAce || top == 0) || aces < 2 || AceAskUnsuitable())
        return false;
    f.AceAsk();
    return true;
}

bool KeyCardRules(SlamFrame& f, i32 aces)
{
    if (!IsConvOn("RKCF") || ContractLevelChar() != '3') return false;
    const i32 keyCards = aces + (HasTrumpKing() ? 1 : 0);
    if (AdjPts >= 19 && keyCards >= 2) {
        f.AceAsk();
        return true;
    }
    if (keyCards > 2) return false;
    const bool shortAce = HCP >= 13 && f.PartnerCard(1) == kAce && f.PartnerCard(3) == 0;
    f.BidAt(AdjPts >= 15 || shortAce ? '1' : '4', f.First.Strain);
    return true;
}

bool ControlCueWithThreeAces(SlamFrame& f, i32 aces)
{
    const bool otherMajorAceMissing = IsMajorStrain(f.Agreed) && !AceOfOtherMajor(f.Agreed);
    if (!IsConvOn("RKCF") || AdjPts < 18 || aces != 3 || !otherMajorAceMissing || !AceOfOtherMinor(f.Last.Strain))
        return false;
    f.ControlCueBid();
    return true;
}

bool AceAskWithValuesOrOtherAces(SlamFrame& f)
{
    const bool otherAces = AceOfOtherMajor(f.First.Strain) && AceOfOtherMinor(f.Last.Strain);
    if (AdjPts < 16 && !(otherAces && !AceAskUnsuitable())) return false;
    f.AceAsk();
    return true;
}

bool SixCardsInPartnersSuit(SlamFrame& f)
{
    if (f.LastLen < 6) return false;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.Last.Strain);
    f.BidAt(IsMinorStrain(f.Last.Strain) ? '5' : '1', f.Last.Strain);
    return true;
}

bool ControlCueAfterJumpShift(SlamFrame& f, i32 aces)
{
    const bool fit = f.PartnerCard(2) >= kJack || f.PartnerCard(1) == kAce;
    if (!PartnerJumpShifted() || !fit || !(aces >= 2 || (aces == 1 && HasTrumpKing()))) return false;
    f.ControlCueBid();
    return true;
}

void AgreedSuitSignOff(SlamFrame& f)
{
    const i32 top = f.PartnerCard(1);
    const bool noHonourFit = f.PartnerCard(2) < kJack && top != kJack && top != kQueen && top != kKing;
    f.BidAt(noHonourFit ? '1' : '4', f.Agreed);
}

void PartnersNewSuit(SlamFrame& f)
{
    const i32 aces = CountAces();
    if (ControlCueWithWeakPartnerSuit(f, aces) || AceAskWithOwnMajorAce(f, aces) || AceAskWithOutsideAces(f, aces) ||
        AceAskOverPartnersAce(f, aces) || KeyCardRules(f, aces) || ControlCueWithThreeAces(f, aces) ||
        AceAskWithValuesOrOtherAces(f) || SixCardsInPartnersSuit(f) || ControlCueAfterJumpShift(f, aces))
        return;
    AgreedSuitSignOff(f);
}

} // namespace

void MajorRaiseSlamDecider(bool& done, bool& passWanted, WideChar& strain)
{
    done = false;
    passWanted = false;
    SlamFrame f{done, passWanted, strain};
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    f.Agreed = SideAgreedSuit();
    SideFirstBid(f.First);
    CurSuit = PartnerLastCallSuit();
    f.PartnerSuit = CurSuit;

    if (f.Agreed == f.Last.Strain || f.Agreed == 'b' || f.Last.Strain == 't') {
        RaisedOrNotrump(f);
    } else if (f.Last.Level >= '3') {
        PartnersNewSuit(f);
    }
}

} // namespace kestrix
