// The asker's call after partner answered 4NT in DOPI over the opponents'
// interference: a double shows no ace, a pass one, the next suit above
// theirs two, two suits up three. By the aces held the asker asks for kings
// with 5NT, bids a slam, or signs off (or passes partner's double).
#include "bidding/common/reads.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/slam_marks.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {

// Partner's answer, as the side's last call records it.
enum class DopiAnswer { Double, Pass, NextSuit, TwoSuitsUp, Other };

// The strain two suits above the opponents' last suit: clubs to hearts,
// diamonds to spades, hearts to clubs, spades to diamonds; 'b' otherwise.
WideChar TwoSuitsAboveOppSuit()
{
    switch (OppLastSuit()) {
    case 'c': return 'h';
    case 'd': return 's';
    case 'h': return 'c';
    case 's': return 'd';
    default: return 'b';
    }
}

WideChar NextSuitAboveOppSuit()
{
    switch (OppLastSuit()) {
    case 'c': return 'd';
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    default: return 'b';
    }
}

DopiAnswer ReadDopiAnswer(const TCallRec& last)
{
    if (last.By == 'D') return DopiAnswer::Double;
    if (last.Strain == 'b') return DopiAnswer::Pass;
    if (IsSuitStrain(last.Strain) && last.Strain == NextSuitAboveOppSuit()) return DopiAnswer::NextSuit;
    if (IsSuitStrain(last.Strain) && last.Strain == TwoSuitsAboveOppSuit()) return DopiAnswer::TwoSuitsUp;
    return DopiAnswer::Other;
}

struct Dopi {
    bool& Done;
    WideChar& Strain;
    WideChar A;
    DopiAnswer Answer;

    bool SuitAnswer() const { return Answer == DopiAnswer::NextSuit || Answer == DopiAnswer::TwoSuitsUp; }

    // 5NT, the king ask: the count recorded, stage '1'.
    void AskKings(i32 record)
    {
        Auction.NewLevel = '5';
        Strain = 't';
        SetSideAcesShown(record);
        Done = true;
        SetSideLevel1();
    }
    // A slam in the agreed strain at `level`, ending the sequence.
    void Slam(WideChar level, i32 record)
    {
        Auction.NewLevel = level;
        Strain = A;
        SetSideAcesShown(record);
        CloseSlamConv(Done);
    }
};

void OneAce(Dopi& d, WideChar oppSuit)
{
    const bool shortSuit = HasVoid() || HasSingleton();
    if (d.Answer == DopiAnswer::TwoSuitsUp && shortSuit) {
        d.AskKings(3);
        return;
    }
    if (d.SuitAnswer() && IsSuitStrain(d.A) && HasTrumpKing() && IsSuitStrain(oppSuit) &&
        LengthOfStrain(oppSuit) <= 1) {
        Auction.NewLevel = '6';
        d.Strain = d.A;
        d.Done = true;
    }
}

void TwoAces(Dopi& d, WideChar oppSuit)
{
    if (d.SuitAnswer()) {
        d.AskKings(4);
        return;
    }
    const bool shortSuit = HasVoid() || HasSingleton();
    const bool lowSingletonInTheirSuit =
        IsSuitStrain(oppSuit) && LengthOfStrain(oppSuit) == 1 && TopRankOfStrain(oppSuit) != kAce;
    if (d.Answer == DopiAnswer::Pass ||
        (d.Answer == DopiAnswer::Double && shortSuit && !lowSingletonInTheirSuit)) {
        d.Slam('6', 3);
        return;
    }
    SetSideAcesShown(2);
}

void ThreeAces(Dopi& d, WideChar oppSuit)
{
    TCallRec first;
    SideFirstBid(first);
    const bool agreedSet = IsSuitStrain(d.A);
    if (d.Answer == DopiAnswer::Pass && MadeByPartner(first) && AdjPts >= 22 && agreedSet && OppsOvercalled() &&
        IsSuitStrain(oppSuit) && LengthOfStrain(oppSuit) <= 1 && HasTrumpKing() && HasTrumpQueen() &&
        LongestSuit() == LetterToSuit(d.A) && LongSuitQuality() >= 4) {
        d.Slam('7', 3);
        return;
    }
    if (d.Answer == DopiAnswer::Pass || HasVoid() || HasSingleton()) {
        d.AskKings(d.Answer == DopiAnswer::Pass ? 4 : 3);
        return;
    }
    if (MadeByPartner(first) && AdjPts >= 20 && agreedSet) d.Slam('6', 3);
}

} // namespace

// The callers come here with a strain agreed; the sign-off reads it.
void DecideAfterDOPIAnswer(bool& done, bool& passNow, WideChar& strain)
{
    passNow = false;
    Dopi d{done, strain, SideAgreedSuit(), ReadDopiAnswer(SideLastCallNow())};
    const WideChar oppSuit = OppLastSuit();
    switch (CountAces()) {
    case 1: OneAce(d, oppSuit); break;
    case 2: TwoAces(d, oppSuit); break;
    case 3: ThreeAces(d, oppSuit); break;
    case 4: d.AskKings(4); break;
    default: break;
    }

    DOPIBidder = ' ';
    if (done) return;
    if (d.Answer == DopiAnswer::Double && IsSuitStrain(oppSuit) && d.A < oppSuit) {
        passNow = true;
        return;
    }
    Auction.NewLevel = '1';
    strain = d.A;
    done = true;
    SetSideLevel1();
}

} // namespace kestrix
